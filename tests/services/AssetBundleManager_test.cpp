/*
 * Checks the name hash, the asset map and the loading of bundles from a temporary folder. An asset
 * path leads through the map to a bundle name, and the hash of that name gives the file to
 * decipher; only after loading can the asset itself be found. Loading is a routine that advances
 * with the frames and answers through a callback. The manager's state is static, so the fixture
 * resets it around each test.
 */
#include "services/bundles/AssetBundleManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "../frame/FrameWorld.h"
#include "data/store/DataStoreProcessor.h"
#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"

namespace CustomGame {
namespace {

// Covers both the text and the byte overload. File names on disk are built from this text, so a
// change in its form would point at other files.
TEST(AssetBundle, Md5IsLowerCaseHex) {
    EXPECT_EQ(AssetBundleManager::GetMd5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(AssetBundleManager::GetMd5(std::vector<std::uint8_t>{'a', 'b', 'c'}), "900150983cd24fb0d6963f7d28e17f72");
}

struct Bundles : ::testing::Test {
    Testing::FrameWorld w;
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("varrolin-bundles-" + std::to_string(::getpid()));
    // Read while the fixture is being constructed, before SetUp changes the root, so that TearDown
    // can put it back.
    std::string oldRoot = Engine::Resources::Root();

    void SetUp() override {
        std::filesystem::create_directories(root / "StreamingAssets");
        Engine::Resources::SetRoot(root.string());
        AssetBundleManager::Reset();
        AssetBundleManager::SetAssetBundlesPath({});
        // The map is one JSON object from asset path to bundle name, enciphered and stored in the
        // root under the hash of its own name. Bundles go one level down, into StreamingAssets.
        const auto map = DataStoreProcessor::EncryptData(R"({"Prefab/Hat/redhat.json": "hats"})");
        std::ofstream(root / (AssetBundleManager::GetMd5("AssetMap") + ".txt")) << *map;
    }
    void TearDown() override {
        AssetBundleManager::Reset();
        Engine::Resources::SetRoot(oldRoot);
        std::filesystem::remove_all(root);
    }
    void WriteBundle(const std::string& name, std::string bytes) {
        std::ofstream(root / "StreamingAssets" / (AssetBundleManager::GetMd5(name) + ".vqp"), std::ios::binary)
            << bytes;
    }
    /// Runs the loading routine on a component until it calls back.
    std::pair<std::shared_ptr<AssetBundle>, std::string> Load(const std::string& name) {
        std::pair<std::shared_ptr<AssetBundle>, std::string> result;
        bool called = false;
        auto& owner = w.world.CreateObject("Loader").AddComponent<Engine::Component>();
        // The callback writes to locals of this function, so it has to run before the return. The
        // loop below allows five frames, and the check after it fails the test if no answer came.
        owner.StartRoutine(AssetBundleManager::LoadBundle(name, [&](auto bundle, const std::string& error) {
            result = {bundle, error};
            called = true;
        }));
        for (int i = 0; i < 5 && !called; ++i) w.Frame();
        EXPECT_TRUE(called);
        return result;
    }
};

TEST_F(Bundles, AnEncipheredBundleAndMapLoadAndTheAssetIsFoundByFileName) {
    // Inside the bundle the asset is keyed by its bare name, redhat, while the map holds the full
    // path with its extension.
    WriteBundle("hats", *DataStoreProcessor::EncryptBytes(R"({"assets": {"redhat": {"colour": "#ff0000"}}})"));
    EXPECT_EQ(AssetBundleManager::GetBundleNameFromAssetPath("Prefab/Hat/redhat.json"), "hats");
    EXPECT_EQ(AssetBundleManager::GetBundleNameFromAssetPath("Prefab/Hat/none.json"), std::nullopt);
    EXPECT_EQ(AssetBundleManager::LoadAsset("Prefab/Hat/redhat.json"), nullptr);  // not loaded yet
    const auto [bundle, error] = Load("hats");
    ASSERT_TRUE(bundle) << error;
    EXPECT_TRUE(error.empty());
    const auto asset = AssetBundleManager::LoadAsset("Prefab/Hat/redhat.json");
    ASSERT_TRUE(asset);
    EXPECT_EQ((*asset)["colour"], "#ff0000");
    EXPECT_EQ(Load("hats").first, bundle);  // already loaded: the same bundle
    AssetBundleManager::UnloadBundle("hats");
    EXPECT_EQ(AssetBundleManager::GetBundle("hats"), nullptr);
}

TEST_F(Bundles, ADamagedOrMissingBundleAnswersWithAnError) {
    std::string damaged = *DataStoreProcessor::EncryptBytes(R"({"assets": {}})");
    // Three bytes short, the file is found but cannot be turned into a bundle, and the error names
    // it.
    damaged.resize(damaged.size() - 3);
    WriteBundle("broken", damaged);
    const auto [bundle, error] = Load("broken");
    EXPECT_FALSE(bundle);
    EXPECT_EQ(error, "create assetbundle error:broken");
    const auto [none, missing] = Load("absent");
    EXPECT_FALSE(none);
    EXPECT_FALSE(missing.empty());
}

}  // namespace
}  // namespace CustomGame
