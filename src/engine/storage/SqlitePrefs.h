#pragma once
/// The player's preferences stored in `prefs.db` in the save folder, on SQLite: table
/// `prefs(key TEXT PRIMARY KEY, value)` whose value keeps its type (INTEGER, REAL or TEXT), WAL journal,
/// synchronous=FULL. Reads come from memory (the whole table is loaded at open); writes are collected and
/// Commit() stores them as one transaction, so one frame's changes are on disk whole or not at all.
///
/// A damaged file is set aside under a new name (never overwritten) and the store starts empty; a save folder
/// that cannot be opened or written leaves the store in memory, and every commit tries again.
#include <memory>
#include <string>

#include "engine/storage/Prefs.h"

namespace Engine {

class SqlitePrefs final : public Prefs {
public:
    static constexpr const char* kFileName = "prefs.db";

    /// Opens or creates folder/prefs.db. Never fails: see damagedFile() and saving().
    explicit SqlitePrefs(std::string folder);
    ~SqlitePrefs() override;  ///< Does not commit: what was not committed is lost, as in a crash.

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    Kind KindOf(std::string_view key) const override;
    bool Commit() override;

    /// Something was written since the last successful commit.
    bool HasChanges() const;
    /// Where a damaged prefs.db was moved at open, for the game to tell the player; empty when none was.
    const std::string& damagedFile() const;
    /// False while the last commit (or the open) failed; the changes are kept for the next commit.
    bool saving() const;
    const std::string& file() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

}  // namespace Engine
