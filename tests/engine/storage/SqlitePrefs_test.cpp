/*
 * Tests the preference store on real files. Sets and deletes change the values in memory at once
 * and reach prefs.db only through Commit, so a test typically writes with one SqlitePrefs and
 * opens another on the same folder to see what was stored. Two tests fork a child, so that a kill
 * or a file size limit strikes that process and not the test runner. The last test covers the lock
 * that keeps a second copy out of a save folder.
 */
#include "engine/storage/SqlitePrefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/storage/SaveFolderLock.h"

namespace fs = std::filesystem;
using Engine::Prefs;
using Engine::SqlitePrefs;

namespace {

// Declare it before any store that uses the folder: locals are destroyed in reverse order, so the
// database is closed before the folder is removed.
struct TempFolder {
    fs::path path;
    TempFolder() {
        // mkdtemp writes the generated name over the X characters, so this must be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/varrolin-prefs-XXXXXX";
        path = ::mkdtemp(pattern);
    }
    ~TempFolder() { fs::remove_all(path); }
    std::string str() const { return path.string(); }
};

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// The SQLite type of a stored value, read by a connection of its own.
std::string StoredType(const std::string& folder, const char* key) {
    sqlite3* db = nullptr;
    // Opened read-only, so the check itself can neither create nor change the database.
    sqlite3_open_v2((folder + "/prefs.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT typeof(value) FROM prefs WHERE key = ?1", -1, &s, nullptr);
    sqlite3_bind_text(s, 1, key, -1, SQLITE_STATIC);
    // The text belongs to the statement and is gone once that is finalized, so it is copied into a
    // string first.
    std::string type = sqlite3_step(s) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(s, 0)) : "";
    // The statement goes before the connection: sqlite3_close refuses to close while one is still
    // open.
    sqlite3_finalize(s);
    sqlite3_close(db);
    return type;
}

}  // namespace

TEST(SqlitePrefs, EachKindSurvivesReopeningWithItsSqliteType) {
    TempFolder dir;
    {
        SqlitePrefs prefs(dir.str());
        EXPECT_TRUE(prefs.damagedFile().empty());
        // The smallest int, spelled as a subtraction because 2147483648 alone does not fit an int.
        prefs.SetInt("Coins", -2147483647 - 1);
        // 0.25 is exact in binary, so it can be compared for equality after its trip through
        // SQLite's 8-byte real.
        prefs.SetFloat("Volume", 0.25f);
        prefs.SetString("Name", "小恐龙 dino");
        prefs.SetString("Empty", "");
        prefs.SetInt("Gone", 1);
        EXPECT_TRUE(prefs.Commit());
        prefs.DeleteKey("Gone");
        prefs.SetInt("Coins", 42);  // rewriting a key in a later frame
        EXPECT_TRUE(prefs.Commit());
        EXPECT_FALSE(prefs.HasChanges());
    }
    SqlitePrefs prefs(dir.str());
    EXPECT_EQ(prefs.GetInt("Coins"), 42);
    EXPECT_EQ(prefs.GetFloat("Volume"), 0.25f);
    EXPECT_EQ(prefs.GetString("Name"), "小恐龙 dino");
    // An empty string is a stored value, distinct from a missing key.
    EXPECT_TRUE(prefs.HasKey("Empty"));
    EXPECT_FALSE(prefs.HasKey("Gone"));
    EXPECT_EQ(prefs.KindOf("Coins"), Prefs::Kind::Int);
    EXPECT_EQ(prefs.KindOf("Volume"), Prefs::Kind::Float);
    EXPECT_EQ(prefs.KindOf("Name"), Prefs::Kind::String);
    EXPECT_EQ(prefs.KindOf("Gone"), Prefs::Kind::None);
    // A value read as another kind gives the default, as does a missing key.
    EXPECT_EQ(prefs.GetInt("Volume", 7), 7);
    EXPECT_EQ(prefs.GetString("Coins", "x"), "x");
    EXPECT_EQ(prefs.GetFloat("Missing", 1.5f), 1.5f);
    EXPECT_EQ(StoredType(dir.str(), "Coins"), "integer");
    EXPECT_EQ(StoredType(dir.str(), "Volume"), "real");
    EXPECT_EQ(StoredType(dir.str(), "Name"), "text");
}

TEST(SqlitePrefs, DeleteAllThenWritesInTheSameFrameKeepOnlyTheWrites) {
    TempFolder dir;
    {
        SqlitePrefs prefs(dir.str());
        prefs.SetInt("A", 1);
        prefs.SetInt("B", 2);
        prefs.Commit();
        prefs.DeleteAll();
        EXPECT_FALSE(prefs.HasKey("A"));
        // The order within a commit matters: clearing after the writes would lose B, and
        // forgetting the clear would bring A back with its old value 1.
        prefs.SetInt("B", 3);
        prefs.Commit();
    }
    SqlitePrefs prefs(dir.str());
    EXPECT_FALSE(prefs.HasKey("A"));
    EXPECT_EQ(prefs.GetInt("B"), 3);
}

TEST(SqlitePrefs, WritesNotCommittedNeverReachTheFile) {
    TempFolder dir;
    {
        SqlitePrefs prefs(dir.str());
        prefs.SetInt("Kept", 1);
        prefs.Commit();
        // Both changes are still pending when the store is destroyed; the destructor must drop
        // them, not commit them.
        prefs.SetInt("Kept", 2);
        prefs.SetInt("Lost", 1);
    }
    SqlitePrefs prefs(dir.str());
    EXPECT_EQ(prefs.GetInt("Kept"), 1);
    EXPECT_FALSE(prefs.HasKey("Lost"));
}

// A process killed at any moment leaves the last whole frame: every key of one commit carries the same value.
TEST(SqlitePrefs, KilledWhileCommittingLeavesTheLastWholeFrame) {
    // Different delays let the kill land at different points, from opening the database to
    // somewhere in a run of commits.
    for (int delayMs : {15, 40, 90}) {
        TempFolder dir;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child opens its own store after the fork, since an SQLite connection must not be
            // carried across one.
            SqlitePrefs prefs(dir.str());
            // The loop has no exit, so the child never falls through into the checks below; only
            // the kill ends it.
            for (int frame = 1;; ++frame) {
                for (int k = 0; k < 250; ++k) prefs.SetInt("Key" + std::to_string(k), frame);
                // The length changes from frame to frame and starts over at 5000 (frame 5001
                // stores one character), so a text left from another frame would not match Key0.
                prefs.SetString("Frame", std::string(std::size_t(frame % 5000), 'x'));
                prefs.Commit();
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        // The child has been waited for by now, so its file handles and locks are gone and this
        // open has to recover from whatever it left.
        SqlitePrefs prefs(dir.str());
        EXPECT_TRUE(prefs.damagedFile().empty());
        const int frame = prefs.GetInt("Key0", -1);
        if (frame == -1) continue;  // killed before the first commit: nothing stored, which is whole too
        for (int k = 0; k < 250; ++k) ASSERT_EQ(prefs.GetInt("Key" + std::to_string(k)), frame) << "key " << k;
        EXPECT_EQ(prefs.GetString("Frame").size(), std::size_t(frame % 5000));
    }
}

TEST(SqlitePrefs, ADamagedFileIsSetAsideAndNeverOverwritten) {
    TempFolder dir;
    // A run of one repeated byte lacks the fixed header that an SQLite file starts with.
    const std::string garbage(4096, '\x5a');
    std::string first;
    for (int round = 0; round < 2; ++round) {
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before the store opens it. In the second round they replace the database made in the
        // first.
        std::ofstream(dir.path / "prefs.db", std::ios::binary) << garbage;
        SqlitePrefs prefs(dir.str());
        ASSERT_FALSE(prefs.damagedFile().empty());
        EXPECT_EQ(ReadFile(prefs.damagedFile()), garbage);
        EXPECT_NE(prefs.damagedFile(), first);  // the second damaged file does not replace the first
        if (round == 0) first = prefs.damagedFile();
        EXPECT_FALSE(prefs.HasKey("Anything"));
        prefs.SetInt("Fresh", 1);
        EXPECT_TRUE(prefs.Commit());
    }
    EXPECT_EQ(ReadFile(first), garbage);
    SqlitePrefs prefs(dir.str());
    EXPECT_TRUE(prefs.damagedFile().empty());
    EXPECT_EQ(prefs.GetInt("Fresh"), 1);
}

TEST(SqlitePrefs, AFolderThatCannotBeWrittenKeepsTheChangesAndRetries) {
    TempFolder dir;
    const fs::path folder = dir.path / "save";
    std::ofstream(folder) << "not a folder";  // no file can be made inside it: as good as read-only, even for root
    // The count is shared by the whole process, so the test compares against its starting value
    // instead of zero.
    const int errors = Engine::Log::ErrorCount();
    SqlitePrefs prefs(folder.string());
    EXPECT_FALSE(prefs.saving());
    prefs.SetInt("Coins", 5);
    EXPECT_FALSE(prefs.Commit());
    EXPECT_FALSE(prefs.Commit());
    EXPECT_EQ(Engine::Log::ErrorCount(), errors + 1);  // reported once, not once a frame
    EXPECT_EQ(prefs.GetInt("Coins"), 5);

    fs::remove(folder);
    fs::create_directory(folder);
    // Nothing is set again before this call: the value 5 kept from the failed commits is what gets
    // written, by the same store object.
    EXPECT_TRUE(prefs.Commit());
    EXPECT_TRUE(prefs.saving());
    EXPECT_EQ(SqlitePrefs(folder.string()).GetInt("Coins"), 5);
    // Clears the error provoked here so that it does not show in later counts.
    Engine::Log::ResetCounts();
}

// A full disk: the commit fails, the earlier save stays whole, and the next commit with room stores it all.
TEST(SqlitePrefs, AFullDiskKeepsTheEarlierSaveWhole) {
    TempFolder dir;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit, which skips the test framework's own shutdown, and its code
    // tells what went wrong: 10 the first commit, 11 a commit that succeeded despite the limit, 13
    // the earlier save, 12 the retry or the reopened data.
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        int failures = 0;
        {
            SqlitePrefs prefs(dir.str());
            prefs.SetString("Small", "before");
            if (!prefs.Commit()) ::_exit(10);
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            // Files may now grow to 64 KiB, far less than the 512 KiB text below. With SIGXFSZ
            // ignored, a write past that fails with an error instead of ending the process. The
            // hard limit is left alone so that the soft one can be raised again.
            const rlimit tight{64 * 1024, limit.rlim_max};
            ::setrlimit(RLIMIT_FSIZE, &tight);
            prefs.SetString("Small", "after");
            prefs.SetString("Big", std::string(512 * 1024, 'b'));
            if (prefs.Commit()) ::_exit(11);
            // A second store reads the file while the first still holds its failed changes, so it
            // sees only what was really saved.
            if (SqlitePrefs(dir.str()).GetString("Small") != "before") ::_exit(13);
            ::setrlimit(RLIMIT_FSIZE, &limit);
            failures += prefs.Commit() ? 0 : 1;
        }
        SqlitePrefs reopened(dir.str());
        const bool whole = reopened.GetString("Small") == "after" && reopened.GetString("Big").size() == 512 * 1024;
        ::_exit(failures == 0 && whole ? 0 : 12);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The exit code means something only if the child ended by itself, so that is checked first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(SaveFolderLock, ASecondCopyOnTheSameFolderIsRefused) {
    TempFolder dir;
    {
        Engine::SaveFolderLock first(dir.str());
        ASSERT_TRUE(first.ok());
        // Both locks are held by one process, so the refusal cannot rest on classic POSIX record
        // locks, which do not conflict within a process.
        Engine::SaveFolderLock second(dir.str());
        EXPECT_FALSE(second.ok());
        EXPECT_NE(second.error().find("Another copy"), std::string::npos);
    }
    EXPECT_TRUE(Engine::SaveFolderLock(dir.str()).ok());  // free again once the first copy is gone
}
