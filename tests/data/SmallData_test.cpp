// The settings, the profile's posters and the data manager's scene entry.
#include "DataTestWorld.h"
#include "data/GameData.h"
#include "data/RegisterDataComponents.h"
#include "data/SettingData.h"
#include "data/config/JsonFields.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Fields.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace CustomGame {
namespace {

class SmallDataTest : public ::testing::Test {
protected:
    Testing::DataWorld m_data;
};

TEST_F(SmallDataTest, SettingsStoreOnlyOnSaveAndSetTheSteeringUnit) {
    const SettingDataConfig config = LoadConfig<SettingDataConfig>("DataConfig/Setting Data Config");
    // The store holds 1 under this key before the settings are built and 0 afterwards, so building
    // them also writes to the store.
    m_data.Store().SetInt("SettingParameter2", 1);
    {
        SettingData settings(config);
        EXPECT_EQ(settings.QualityType(), CustomQualityType::LowQuality);
        EXPECT_EQ(m_data.Store().GetInt("SettingParameter2"), 0);
        settings.SetHandleType(HandleType::High);
        // Stronger steering means a smaller unit: High gives 200, Middle 250 and Low 300. The
        // setter changes the global config at once, without a save.
        EXPECT_EQ(GameGlobalConfig::Instance().XInputUnit, 200);
        settings.SetHandleType(HandleType::Low);
        EXPECT_EQ(GameGlobalConfig::Instance().XInputUnit, 300);
        settings.SetOpenMusic(false);  // not saved
        settings.Reset();
        EXPECT_EQ(GameGlobalConfig::Instance().XInputUnit, 250);  // the stored Middle, by the reset's table
    }
    // A second instance sees only what reached the store, so the music switched off above is on
    // again.
    SettingData again(config);
    EXPECT_TRUE(again.OpenMusic());

    // A stored steering that is none of the three starts again at the configured one (Middle), and is stored.
    for (const int stored : {3, -1, 2147483647}) {
        m_data.Store().SetInt("SettingParameter3", stored);
        SettingData damaged(config);
        EXPECT_EQ(damaged.HandleType(), HandleType::Middle) << stored;
        EXPECT_EQ(m_data.Store().GetInt("SettingParameter3"), 1) << stored;
    }
}

TEST_F(SmallDataTest, PostersAndThePendingShare) {
    // Poster n is bit n, so 0b11011 leaves bit 2 clear and poster 2 is the one right answer to the
    // draw.
    m_data.Store().SetInt("SharePosterCode", 0b11011);  // 0, 1, 3 and 4 shared
    m_data.Store().SetInt("HasScoreGame", 0);
    GameData game({});
    EXPECT_TRUE(game.HasScoreGame);
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        // Twenty seeds keep a lucky draw from hiding a shared poster among the candidates.
        Engine::Random::Seed(seed);
        EXPECT_EQ(game.GetUnSharePoster(), 2);
    }
    // 1000 names no poster, so finishing the share leaves nothing pending and poster 2 still
    // unshared.
    game.PreSharePoster(1000);
    game.FinishSharePoster();
    EXPECT_FALSE(game.HasPreSharePoster());
    EXPECT_TRUE(game.HasUnsharePoster());
    game.PreSharePoster(2);
    game.FinishSharePoster();
    EXPECT_FALSE(game.HasUnsharePoster());
    // With nothing left to share the answer is 0, which is also a poster's number, so only
    // HasUnsharePoster tells the two cases apart.
    EXPECT_EQ(game.GetUnSharePoster(), 0);
    game.Save();
    EXPECT_EQ(m_data.Store().GetInt("SharePosterCode"), 0b11111);
}

TEST_F(SmallDataTest, TheDataManagerIsNamedInTheComponentTableWithItsConfigArray) {
    Engine::ComponentRegistry registry;
    RegisterDataComponents(registry);
    std::unique_ptr<Engine::Component> component = registry.Create("DataManager");
    auto* manager = dynamic_cast<DataManager*>(component.get());
    // The assert ends the test here, because the lines below use the pointer.
    ASSERT_NE(manager, nullptr);
    nlohmann::json entry = {{"Config", {{"ConfigArray", Testing::ShippedConfigArray()}}}};
    manager->LoadFields(Engine::Fields(entry, "Scenes/Start", "/objects/0"));
    EXPECT_EQ(manager->Config.ConfigArray, Testing::ShippedConfigArray());
}

}  // namespace
}  // namespace CustomGame
