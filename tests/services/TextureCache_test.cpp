/*
 * Runs the picture cache's staged loading against small PNG files written to a temporary folder,
 * then patches one cached picture into an atlas. Because a picture's width is its index plus one,
 * the tests check widths to learn which file ended up in which slot. The fixture redirects the
 * global resource root and fills CacheConfig, and each test then calls FirstInit until it returns
 * true before it reads anything from the cache. Error counts are compared with a reading taken
 * beforehand, so errors logged earlier do not matter.
 */
#include "services/textures/TextureCache.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "../frame/FrameWorld.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "services/textures/AtlasPatch.h"
#include "services/textures/UiPosterTexture.h"

namespace CustomGame {
namespace {

/// Numbered fixture pictures in a folder of their own: picture i of "Texture/<kind>" is i + 1 pixels wide.
struct Cache : ::testing::Test {
    Testing::FrameWorld w;
    // The process id keeps test processes that run at the same time out of each other's folders.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("varrolin-texture-cache-" + std::to_string(::getpid()));
    // Read during member initialisation, before SetUp changes the root, so that TearDown can put
    // the old one back.
    std::string oldRoot = Engine::Resources::Root();
    TextureCache* cache = nullptr;

    void SetUp() override {
        Engine::Resources::SetRoot(root.string());
        // ThemeFornotice and Vending get no folder: their counts in the configuration below are 0.
        for (const char* kind : {"Theme", "Character", "Ability", "Share"}) {
            std::filesystem::create_directories(root / "Texture" / kind);
            for (int i = 0; i < 3; ++i)
                Engine::Texture(i + 1, 4, {0.2f * float(i), 0.5f, 1, 1})
                    .SavePng((root / "Texture" / kind / (std::to_string(i) + ".png")).string());
        }
        cache = &w.world.CreateObject("TextureCache").AddComponent<TextureCache>();
        TextureCacheConfig& c = cache->CacheConfig;
        // The values are positional, so the path and count pairs must stay in the order of the
        // config's members.
        c = {"Texture/Theme",   2, "Texture/ThemeFornotice", 0, "Texture/Character", 1, "Texture/Vending", 0,
             "Texture/Ability", 1, "Texture/Share",          3, "Texture/Share",     5, "Texture/Share",   5};
    }
    void TearDown() override {
        // Released here, while the world that holds the component still exists: w is destroyed
        // after TearDown.
        TextureCache::ReleaseInstance();
        Engine::Resources::SetRoot(oldRoot);
        std::filesystem::remove_all(root);
    }
};

TEST_F(Cache, LoadsOnePicturePerCallInStageOrderAndPassesOverEmptyStages) {
    const int errors = Engine::Log::ErrorCount();
    // Stages of 2, 0, 1, 0, 1 and 3 pictures: n + 1 calls each, one for an empty stage.
    const int calls = 3 + 1 + 2 + 1 + 2 + 4;
    for (int i = 0; i < calls; ++i) ASSERT_FALSE(cache->FirstInit()) << "call " << i;
    EXPECT_TRUE(cache->FirstInit());
    EXPECT_TRUE(cache->FirstInit());
    EXPECT_EQ(Engine::Log::ErrorCount(), errors);
    EXPECT_EQ(cache->GetThemeTextureCache(0)->width(), 1);
    EXPECT_EQ(cache->GetThemeTextureCache(1)->width(), 2);
    EXPECT_EQ(cache->GetCharacterCache(0)->width(), 1);
    // Compares the two results themselves, not widths, so both getters must hand out the same
    // picture.
    EXPECT_EQ(cache->GetAbilityCache(0), cache->GetAbilityTextureCache(0));
    EXPECT_EQ(cache->GetUrl()->width(), 1);
    EXPECT_EQ(cache->GetLogo()->width(), 2);  // English
    cache->InitPosterCache(2);
    EXPECT_EQ(cache->GetPoster()->width(), 3);
    EXPECT_EQ(cache->GetPosterViewCache()->width(), 3);
}

TEST_F(Cache, AMissingPictureIsADataError) {
    cache->CacheConfig.ThemePathNum = 4;  // only three exist
    const int errors = Engine::Log::ErrorCount();
    // The loop ends only if loading goes on past the missing file: indices 0 to 2 load, index 3
    // logs one error and its slot stays null.
    while (!cache->FirstInit()) {
    }
    EXPECT_EQ(Engine::Log::ErrorCount(), errors + 1);
    EXPECT_EQ(cache->GetThemeTextureCache(3), nullptr);
}

TEST_F(Cache, APictureOfTheWrongSizeForItsRectangleIsAnErrorAndWritesNothing) {
    while (!cache->FirstInit()) {
    }
    std::vector<Engine::Atlas::Source> sources{
        {"000", std::make_shared<Engine::Texture>(1, 4, Engine::Color{0, 0, 0, 1})},
        {"other", std::make_shared<Engine::Texture>(3, 4, Engine::Color{0, 1, 0, 1})}};
    const auto atlas = Engine::Atlas::Build("poster", sources);
    ASSERT_TRUE(atlas);
    const auto before = std::vector<std::uint8_t>(
        atlas->texture()->data(),
        atlas->texture()->data() + atlas->texture()->width() * atlas->texture()->height() * 4);
    // Source "000" is 1 x 4, the same size as character picture 0, so ReplaceTexture(0) is
    // accepted and raises the texture's version.
    UiPosterTexture poster(atlas);
    const unsigned version = atlas->texture()->version();
    EXPECT_TRUE(poster.ReplaceTexture(0));
    EXPECT_GT(atlas->texture()->version(), version);
    const Engine::AtlasSprite& sprite = *atlas->FindSprite("000");
    EXPECT_EQ(atlas->texture()->GetPixel(sprite.x, sprite.y), cache->GetCharacterCache(0)->GetPixel(0, 0));

    // A 2-pixel-wide picture into the 1-pixel rectangle: refused, the neighbours untouched.
    const auto written = std::vector<std::uint8_t>(
        atlas->texture()->data(),
        atlas->texture()->data() + atlas->texture()->width() * atlas->texture()->height() * 4);
    const int errors = Engine::Log::ErrorCount();
    EXPECT_FALSE(PatchAtlasSprite(*atlas, sprite, cache->GetThemeTextureCache(1).get()));
    EXPECT_EQ(Engine::Log::ErrorCount(), errors + 1);
    EXPECT_EQ(std::vector<std::uint8_t>(atlas->texture()->data(), atlas->texture()->data() + written.size()), written);
    // Shows that the accepted write did change pixels; otherwise the comparison above could pass
    // on an atlas that is never written.
    EXPECT_NE(written, before);
}

}  // namespace
}  // namespace CustomGame
