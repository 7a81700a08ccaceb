#pragma once
/// The player's persistent key-value preferences: ints, floats and strings by key. Writes are kept in memory
/// and committed together at the end of the frame by the engine (one transaction per frame), so a frame's
/// changes are stored whole or not at all. The game never flushes by hand.
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Prefs {
public:
    virtual ~Prefs() = default;

    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    /// Which kind a stored value has; None when absent.
    enum class Kind { None, Int, Float, String };
    virtual Kind KindOf(std::string_view key) const = 0;

    /// Stores what changed since the last commit as one transaction. False when it failed; the changes are
    /// then kept and tried again at the next commit.
    virtual bool Commit() = 0;

    /// The process-wide store (set by the host at start-up). Never null after start-up.
    static Prefs& Current();
    static void SetCurrent(Prefs* prefs);
};

/// A store in memory only, for tests and for a save that could not be opened.
std::unique_ptr<Prefs> MakeMemoryPrefs();

}  // namespace Engine
