/*
 * Serves preferences from an in-memory map and touches SQLite only at open and at commit. Opening
 * checks the file, loads its rows and prepares the two write statements; setters and deletions
 * then only change map entries and mark them dirty. A commit writes the dirty entries in one
 * transaction and clears the marks after COMMIT succeeds, so a failed attempt loses nothing and
 * the next one repeats it. When the file could not be opened, the commit opens it first and merges
 * its rows beneath the pending changes.
 */
#include "engine/storage/SqlitePrefs.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <map>
#include <variant>

#include "engine/core/Log.h"

namespace Engine {
namespace {

using Value = std::variant<int, float, std::string>;

/// One key. A deleted key stays as an absent entry until its deletion is committed, so that a frame that
/// rewrites an existing key reuses its node and allocates nothing.
struct Entry {
    Value value;
    bool present = true;
    bool dirty = false;
};

/// Result codes that say the file is not a sound preferences database, rather than that it cannot be
/// reached just now.
bool IsDamage(int code) {
    // Extended result codes are switched on in TryOpen, so the low byte is taken to get back the
    // primary code: 267 (a kind of SQLITE_CORRUPT) & 0xff gives 11, SQLITE_CORRUPT itself.
    switch (code & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT:
        case SQLITE_ERROR:  // e.g. a "prefs" table without key/value columns
        case SQLITE_MISMATCH:
            return true;
        default:
            return false;
    }
}

/// Moves file to file + suffix without ever replacing an existing file. False when nothing was there.
bool MoveAside(const std::string& from, const std::string& to) {
    // link() fails with EEXIST when the target exists, where rename() would replace it. SetAside
    // reads errno after a false return, so nothing may run between the failure and the return.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    ::unlink(from.c_str());
    return true;
}

}  // namespace

struct SqlitePrefs::Impl {
    std::string folder, file, damaged, lastError;
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    // The transparent comparator lets a string_view be looked up without building a std::string.
    std::map<std::string, Entry, std::less<>> entries;
    bool clearAll = false;  ///< DeleteAll since the last commit: the table is emptied first.
    bool dirty = false;
    // True from a failed open or commit until the next commit that succeeds. It also limits the
    // error log to one line per run of failures.
    bool failing = false;

    ~Impl() { Close(); }

    // Statements go first because sqlite3_close refuses a connection that still has unfinalized
    // ones. Finalizing null does nothing, so this also serves a half-finished open and a repeated
    // call, and the null db afterwards is what makes Commit reopen the file.
    void Close() {
        sqlite3_finalize(upsert);
        sqlite3_finalize(erase);
        upsert = erase = nullptr;
        if (db) sqlite3_close(db);
        db = nullptr;
    }

    bool Exec(const char* sql, int& code) {
        char* message = nullptr;
        code = sqlite3_exec(db, sql, nullptr, nullptr, &message);
        if (code != SQLITE_OK) lastError = message ? message : sqlite3_errstr(code);
        sqlite3_free(message);
        return code == SQLITE_OK;
    }

    /// Opens the file and loads it under the keys already written in memory. Returns SQLITE_OK or the code
    /// that stopped it (the connection is then closed).
    int TryOpen() {
        int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (code != SQLITE_OK) {
            // Even a failed open usually yields a handle, which holds the message and must still
            // be closed. The text is copied before Close() frees it.
            lastError = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
            Close();
            return code;
        }
        sqlite3_extended_result_codes(db, 1);
        // Each step stores its result in code and the chain stops at the first failure, so code
        // names the step that failed. The check comes before the table is created or read, and
        // Prepare comes last because its statements need the table.
        const bool ok =
            Exec("PRAGMA journal_mode=WAL", code) && Exec("PRAGMA synchronous=FULL", code) && QuickCheck(code) &&
            Exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)", code) && Load(code) && Prepare(code);
        if (!ok) Close();
        return ok ? SQLITE_OK : code;
    }

    bool QuickCheck(int& code) {
        sqlite3_stmt* s = nullptr;
        code = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &s, nullptr);
        if (code == SQLITE_OK) {
            // A sound database answers with the single row "ok"; otherwise the first row describes
            // a problem and is kept as lastError. That row is reported as SQLITE_CORRUPT, so that
            // Open treats it as damage.
            code = sqlite3_step(s);
            if (code == SQLITE_ROW) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
                code = text && std::string_view(text) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
                if (code != SQLITE_OK) lastError = text ? text : "quick_check failed";
            } else {
                lastError = sqlite3_errmsg(db);
            }
        }
        sqlite3_finalize(s);
        return code == SQLITE_OK;
    }

    // Merges the rows into entries without overriding what the game changed while the file was out
    // of reach. A row that cannot be used is skipped and the rest still load.
    bool Load(int& code) {
        sqlite3_stmt* s = nullptr;
        code = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &s, nullptr);
        while (code == SQLITE_OK && (code = sqlite3_step(s)) == SQLITE_ROW) {
            // Back to SQLITE_OK so that the loop condition lets the next step run; every continue
            // below relies on it.
            code = SQLITE_OK;
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            // SQLite allows NULL in a TEXT PRIMARY KEY, hence the test.
            if (!key || clearAll) continue;  // clearAll: emptied before the file could be read
            // A pending deletion is a dirty entry too, so the old row does not bring the key back.
            auto found = entries.find(std::string_view(key));
            if (found != entries.end() && found->second.dirty) continue;  // written before the file opened
            Value value;
            switch (sqlite3_column_type(s, 1)) {
                case SQLITE_INTEGER: {
                    const sqlite3_int64 v = sqlite3_column_int64(s, 1);
                    // Clamped rather than truncated: a stored 3000000000 reads as 2147483647.
                    value = int(v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : v);
                    break;
                }
                case SQLITE_FLOAT:
                    value = float(sqlite3_column_double(s, 1));
                    break;
                case SQLITE_TEXT:
                    value = std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)),
                                        std::size_t(sqlite3_column_bytes(s, 1)));
                    break;
                default:
                    // A NULL or a blob lands here. The row itself stays in the table until the key
                    // is set or deleted.
                    Log::Warning("{}: key \"{}\" holds neither a number nor a text; it reads as absent", file, key);
                    continue;
            }
            entries.insert_or_assign(std::string(key), Entry{std::move(value)});
        }
        if (code == SQLITE_DONE) code = SQLITE_OK;
        if (code != SQLITE_OK) lastError = sqlite3_errmsg(db);
        sqlite3_finalize(s);
        return code == SQLITE_OK;
    }

    bool Prepare(int& code) {
        code = sqlite3_prepare_v3(db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", -1,
                                  SQLITE_PREPARE_PERSISTENT, &upsert, nullptr);
        if (code == SQLITE_OK)
            code = sqlite3_prepare_v3(db, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &erase,
                                      nullptr);
        if (code != SQLITE_OK) lastError = sqlite3_errmsg(db);
        return code == SQLITE_OK;
    }

    // Picks the first free number: with prefs.damaged-1.db present, the file becomes
    // prefs.damaged-2.db. A leftover "-wal" under a number also rules it out, so that a database
    // is never paired with another's journal. The damaged member is set only once the main file
    // has moved, and Open retries only then.
    void SetAside() {
        for (int n = 1; n < 1000; ++n) {
            const std::string to = folder + "/prefs.damaged-" + std::to_string(n) + ".db";
            if (::access(to.c_str(), F_OK) == 0 || ::access((to + "-wal").c_str(), F_OK) == 0) continue;
            if (!MoveAside(file, to)) {
                if (errno == EEXIST) continue;
                Log::Error("The preferences file {} is damaged ({}) and could not be moved aside: {}", file, lastError,
                           std::strerror(errno));
                return;
            }
            // The WAL can hold committed changes that are not yet in the main file, and SQLite
            // finds it by the database's name plus "-wal", so it takes the same number.
            MoveAside(file + "-wal", to + "-wal");
            ::unlink((file + "-shm").c_str());  // only an index of the WAL, rebuilt from it
            damaged = to;
            Log::Warning("The saved preferences were damaged ({}). They were kept as {} and the game starts afresh.",
                         lastError, to);
            return;
        }
    }

    void Open() {
        int code = TryOpen();
        if (code != SQLITE_OK && IsDamage(code)) {
            SetAside();
            if (!damaged.empty()) code = TryOpen();
        }
        if (code != SQLITE_OK) {
            failing = true;
            Log::Error(
                "Cannot open the preferences {} ({}); the game keeps them in memory and tries again when it "
                "saves.",
                file, lastError);
        }
    }

    bool Bind(const std::string& key, const Value& value) {
        // SQLite rejects binding to a statement that has been stepped and not reset. SQLITE_STATIC
        // makes it read the strings in place, so key and value must stay unchanged until the step
        // below is done.
        sqlite3_reset(upsert);
        sqlite3_bind_text(upsert, 1, key.data(), int(key.size()), SQLITE_STATIC);
        if (const int* i = std::get_if<int>(&value)) {
            sqlite3_bind_int64(upsert, 2, *i);
        } else if (const float* f = std::get_if<float>(&value)) {
            // Every float is exact as a double, so Load gets the same float back.
            sqlite3_bind_double(upsert, 2, double(*f));
        } else {
            const auto& s = std::get<std::string>(value);
            sqlite3_bind_text(upsert, 2, s.data(), int(s.size()), SQLITE_STATIC);
        }
        return sqlite3_step(upsert) == SQLITE_DONE;
    }

    bool Erase(const std::string& key) {
        sqlite3_reset(erase);
        sqlite3_bind_text(erase, 1, key.data(), int(key.size()), SQLITE_STATIC);
        return sqlite3_step(erase) == SQLITE_DONE;
    }

    // Writes the pending changes as one transaction and leaves the dirty marks alone; Commit
    // clears them when this returns true.
    bool WriteAll() {
        int code = 0;
        // IMMEDIATE takes the write lock at once, so a busy database fails here, before any row is
        // written.
        if (!Exec("BEGIN IMMEDIATE", code)) return false;
        // The table is emptied before the entries are written, so keys set after a DeleteAll
        // survive it. It also removes rows that were never loaded and so have no entry to erase.
        bool ok = !clearAll || Exec("DELETE FROM prefs", code);
        for (auto it = entries.begin(); ok && it != entries.end(); ++it) {
            if (!it->second.dirty) continue;
            ok = it->second.present ? Bind(it->first, it->second.value) : Erase(it->first);
            if (!ok) lastError = sqlite3_errmsg(db);
        }
        if (upsert) sqlite3_reset(upsert);
        if (erase) sqlite3_reset(erase);
        if (ok) ok = Exec("COMMIT", code);
        // Some errors make SQLite roll back by itself. A second ROLLBACK would then fail and
        // replace the useful lastError with its own message.
        if (!ok && !sqlite3_get_autocommit(db)) Exec("ROLLBACK", code);
        return ok;
    }

    bool Commit() {
        if (!dirty) return true;
        if (!db && TryOpen() != SQLITE_OK) return Failed();
        if (!WriteAll()) return Failed();
        // The changes are on disk now, so deleted entries have served their purpose and can leave
        // the map.
        for (auto it = entries.begin(); it != entries.end();) {
            it->second.dirty = false;
            it = it->second.present ? std::next(it) : entries.erase(it);
        }
        clearAll = dirty = false;
        if (failing) Log::Info("The preferences are saved again in {}", file);
        failing = false;
        return true;
    }

    bool Failed() {
        if (!failing)
            Log::Error("Could not save the preferences in {} ({}); the changes are kept and saved at the next try.",
                       file, lastError);
        failing = true;
        return false;
    }

    const Entry* Find(std::string_view key) const {
        auto it = entries.find(key);
        return it != entries.end() && it->second.present ? &it->second : nullptr;
    }

    // Marks the key dirty even when the value is unchanged. A key deleted since the last commit is
    // revived in its old node, and text reuses the old string's buffer if the entry still holds
    // text.
    template <typename T>
    void Set(std::string_view key, T&& value) {
        auto it = entries.find(key);
        if (it == entries.end()) it = entries.emplace(std::string(key), Entry{}).first;
        Entry& e = it->second;
        if constexpr (std::is_same_v<std::decay_t<T>, std::string_view>) {
            if (auto* s = std::get_if<std::string>(&e.value))
                s->assign(value.data(), value.size());  // keeps its capacity
            else
                e.value = std::string(value);
        } else {
            e.value = value;
        }
        e.present = e.dirty = dirty = true;
    }
};

SqlitePrefs::SqlitePrefs(std::string folder) : m(std::make_unique<Impl>()) {
    m->folder = std::move(folder);
    m->file = m->folder + "/" + kFileName;
    m->Open();
}
SqlitePrefs::~SqlitePrefs() = default;

int SqlitePrefs::GetInt(std::string_view key, int defaultValue) const {
    const Entry* e = m->Find(key);
    // No conversion between types: a key holding the float 2.5 gives GetInt the default, just like
    // a missing key.
    const int* v = e ? std::get_if<int>(&e->value) : nullptr;
    return v ? *v : defaultValue;
}
float SqlitePrefs::GetFloat(std::string_view key, float defaultValue) const {
    const Entry* e = m->Find(key);
    const float* v = e ? std::get_if<float>(&e->value) : nullptr;
    return v ? *v : defaultValue;
}
std::string SqlitePrefs::GetString(std::string_view key, std::string_view defaultValue) const {
    const Entry* e = m->Find(key);
    const std::string* v = e ? std::get_if<std::string>(&e->value) : nullptr;
    return v ? *v : std::string(defaultValue);
}
void SqlitePrefs::SetInt(std::string_view key, int value) {
    m->Set(key, value);
}
void SqlitePrefs::SetFloat(std::string_view key, float value) {
    m->Set(key, value);
}
void SqlitePrefs::SetString(std::string_view key, std::string_view value) {
    m->Set(key, value);
}
bool SqlitePrefs::HasKey(std::string_view key) const {
    return m->Find(key) != nullptr;
}
void SqlitePrefs::DeleteKey(std::string_view key) {
    auto it = m->entries.find(key);
    // Deleting an unknown key changes nothing and so causes no transaction.
    if (it == m->entries.end() || !it->second.present) return;
    it->second.present = false;
    it->second.dirty = m->dirty = true;
}
// Entries stay in the map as absent and dirty until the commit; clearAll covers rows the map does
// not know.
void SqlitePrefs::DeleteAll() {
    for (auto& [key, e] : m->entries) {
        e.present = false;
        e.dirty = true;
    }
    m->clearAll = m->dirty = true;
}
Prefs::Kind SqlitePrefs::KindOf(std::string_view key) const {
    const Entry* e = m->Find(key);
    if (!e) return Kind::None;
    // Indexed by the variant's alternative, so the order must match that of Value: int, float,
    // std::string.
    static constexpr Kind kKinds[] = {Kind::Int, Kind::Float, Kind::String};
    return kKinds[e->value.index()];
}
bool SqlitePrefs::Commit() {
    return m->Commit();
}
bool SqlitePrefs::HasChanges() const {
    return m->dirty;
}
const std::string& SqlitePrefs::damagedFile() const {
    return m->damaged;
}
bool SqlitePrefs::saving() const {
    return !m->failing;
}
const std::string& SqlitePrefs::file() const {
    return m->file;
}

}  // namespace Engine
