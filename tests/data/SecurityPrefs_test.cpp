/*
 * Checks the preference store that lives in one enciphered file, and the processor that enciphers,
 * deciphers and loads such data. Setters change a copy in memory, Save writes the file, and
 * UseFileStore(true) drops the copy so that the next read loads from disk again. The store is
 * reached through static calls and so is shared by the whole process, which is why the fixture
 * switches it on before each test and off afterwards.
 */
#include "data/store/SecurityPrefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "data/store/DataStoreProcessor.h"
#include "engine/storage/Crypto.h"
#include "engine/storage/SaveFolder.h"

namespace CustomGame {
namespace {

struct FileStore : ::testing::Test {
    std::filesystem::path dir;
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folder.
        // Clearing the folder first removes leftovers of an earlier process that had the same id.
        dir = std::filesystem::temp_directory_path() / ("varrolin-store-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Engine::SaveFolder::Set(dir.string());
        SecurityPrefs::UseFileStore(true);
    }
    void TearDown() override {
        SecurityPrefs::UseFileStore(false);
        std::filesystem::remove_all(dir);
    }
};

TEST_F(FileStore, ValuesRoundTripThroughTheEncipheredFileOnlyAfterSave) {
    EXPECT_EQ(SecurityPrefs::GetInt("Missing", 7), 7);
    SecurityPrefs::SetInt("Coins", 120);
    SecurityPrefs::SetFloat("Volume", 2.5f);
    SecurityPrefs::SetString("Name", "小恐龙");
    EXPECT_FALSE(std::filesystem::exists(SecurityPrefs::FilePath()));  // sets stay in memory
    SecurityPrefs::Save();
    ASSERT_TRUE(std::filesystem::exists(SecurityPrefs::FilePath()));
    EXPECT_EQ(std::filesystem::path(SecurityPrefs::FilePath()).filename().string().size(), 32u + 4u);

    SecurityPrefs::UseFileStore(true);  // forget the memory copy: load the file again
    EXPECT_EQ(SecurityPrefs::GetInt("Coins", 0), 120);
    EXPECT_FLOAT_EQ(SecurityPrefs::GetFloat("Volume", 0), 2.5f);
    EXPECT_EQ(SecurityPrefs::GetString("Name"), "小恐龙");
    // A deletion shows in memory at once, with no Save in between.
    SecurityPrefs::DeleteKey("Coins");
    EXPECT_FALSE(SecurityPrefs::HasKey("Coins"));

    // The file is Base64 of whole cipher blocks.
    std::ifstream in(SecurityPrefs::FilePath());
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(Engine::Crypto::Base64Decode(text)->size() % 16, 0u);
}

TEST_F(FileStore, ADamagedFileIsSetAsideNotOverwritten) {
    { std::ofstream(SecurityPrefs::FilePath()) << "this is not the store"; }
    // The first read triggers the load; when that fails the caller gets its fallback, 3.
    EXPECT_EQ(SecurityPrefs::GetInt("Coins", 3), 3);  // logged, empty store
    SecurityPrefs::SetInt("Coins", 5);
    SecurityPrefs::Save();
    std::ifstream aside(SecurityPrefs::FilePath() + ".damaged");
    std::string kept((std::istreambuf_iterator<char>(aside)), {});
    EXPECT_EQ(kept, "this is not the store");
    // Dropping the copy proves that the 5 comes from the new file, which took the place of the
    // damaged one.
    SecurityPrefs::UseFileStore(true);
    EXPECT_EQ(SecurityPrefs::GetInt("Coins", 0), 5);
}

TEST(DataStoreProcessor, MissingOrEmptyFilesLoadAsNothing) {
    // A missing file is no failure: the result holds a value, and that value is JSON null.
    EXPECT_TRUE(DataStoreProcessor::Load("/nonexistent/file", true)->is_null());
    const auto text = DataStoreProcessor::EncryptData("{\"a\":1}");
    ASSERT_TRUE(text);
    EXPECT_EQ(*DataStoreProcessor::DecryptData(*text), "{\"a\":1}");
    // "@" is outside the Base64 alphabet, so the result is empty and nothing is thrown.
    EXPECT_FALSE(DataStoreProcessor::DecryptData("@@@@"));
}

}  // namespace
}  // namespace CustomGame
