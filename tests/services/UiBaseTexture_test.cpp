#include "services/textures/UiBaseTexture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "../data/DataTestWorld.h"
#include "../frame/FrameWorld.h"
#include "data/CharacterData.h"
#include "data/GameData.h"
#include "data/ThemeData.h"
#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "services/textures/TextureCache.h"

namespace CustomGame {
namespace {

/// Picture i of each kind is 2 x 2 pixels with red = i / 255, so what was written tells which picture it was.
struct BaseTexture : ::testing::Test {
    Testing::DataWorld data;
    Testing::FrameWorld w;
    std::filesystem::path pictures =
        std::filesystem::temp_directory_path() / ("varrolin-base-texture-" + std::to_string(::getpid()));
    Engine::AtlasPtr atlas;

    void SetUp() override {
        data.Start();
        const std::string assets = Engine::Resources::Root();
        for (auto [kind, count] : {std::pair{"Character", 51}, {"Vending", 27}, {"Ability", 9}}) {
            std::filesystem::create_directories(pictures / kind);
            for (int i = 0; i < count; ++i)
                Engine::Texture(2, 2, {float(i) / 255, 0, 0, 1})
                    .SavePng((pictures / kind / (std::to_string(i) + ".png")).string());
        }
        // The pictures are read from their own folder; the player's data was read from the shipped assets.
        Engine::Resources::SetRoot(pictures.string());
        TextureCache& cache = w.world.CreateObject("TextureCache").AddComponent<TextureCache>();
        cache.CacheConfig.CharacterPath = "Character";
        cache.CacheConfig.CharacterNum = 51;
        cache.CacheConfig.VendingPath = "Vending";
        cache.CacheConfig.VendingNum = 27;
        cache.CacheConfig.AbilityPath = "Ability";
        cache.CacheConfig.AbilityNum = 9;
        while (!cache.FirstInit()) {
        }
        Engine::Resources::SetRoot(assets);
        std::vector<Engine::Atlas::Source> sources;
        for (const char* name : {"character_icon", "ability_icon", "vending_icon"})
            sources.push_back({name, std::make_shared<Engine::Texture>(2, 2, Engine::Color{1, 1, 1, 1})});
        atlas = Engine::Atlas::Build("main", sources);
    }
    void TearDown() override {
        TextureCache::ReleaseInstance();
        std::filesystem::remove_all(pictures);
    }
    /// Which picture the sprite shows; 255 while it still shows the atlas's own white.
    int Shown(const char* sprite) {
        const Engine::AtlasSprite& s = *atlas->FindSprite(sprite);
        return int(std::lround(atlas->texture()->GetPixel(s.x + 1, s.y + 1).r * 255));
    }
};

TEST_F(BaseTexture, ShowsTheChosenDinosaurItsAbilityAndTheIslandsMachineOnlyWhenTheIslandIsOpen) {
    GameData& game = *DataManager::Instance().GameData();
    CharacterData& characters = *DataManager::Instance().CharacterData();
    ThemeData& themes = *DataManager::Instance().ThemeData();
    game.SelectThemeId = 1;
    themes.GetThemeElementData(1).Level = 0;  // locked
    UiBaseTexture base(atlas);
    base.Update();
    EXPECT_EQ(Shown("character_icon"), characters.GetCharacterType(game.StartCharacterId));
    EXPECT_EQ(Shown("ability_icon"), int(characters.GetCharacterAbilityType(game.SelectCharacterId)) - 1);
    EXPECT_EQ(Shown("vending_icon"), 255);

    themes.GetThemeElementData(1).Level = 2;
    const unsigned version = atlas->texture()->version();
    base.Update();
    EXPECT_EQ(Shown("vending_icon"), 1 * 3 + 2 - 1);
    EXPECT_EQ(atlas->texture()->version(), version + 1);  // uploaded once
    base.Update();
    EXPECT_EQ(atlas->texture()->version(), version + 1);  // nothing changed, nothing uploaded

    game.SelectThemeId = 9;  // no machine beyond the ninth island
    base.Update();
    EXPECT_EQ(Shown("vending_icon"), 4);

    // A dinosaur with the god ability shows the shield, which sits in the slot that no dinosaur's ability
    // takes (picture type - 1 would be -1).
    int god = 0;
    while (!characters.HasCharacter(god) || characters.GetCharacterAbilityType(god) != BuffType::GlobalGodBuff) ++god;
    game.SelectCharacterId = god;
    base.Update();
    EXPECT_EQ(Shown("ability_icon"), int(BuffType::SpeedDownBuff) - 1);

    // A negative start character (each run a random found one) shows the starting dinosaur's type, as the
    // hub's selection falls back to it, instead of stopping the hub's opening on an unknown id.
    game.StartCharacterId = -2147483647 - 1;
    EXPECT_NO_THROW(base.Update());
    EXPECT_EQ(Shown("character_icon"), characters.GetCharacterType(350));
}

}  // namespace
}  // namespace CustomGame
