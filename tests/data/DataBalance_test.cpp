#include "data/config/DataBalance.h"

#include "data/consts/GlobalLongConst.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace CustomGame {
namespace {

/// The shared source replays: after Seed(s) the same ranges give the same values, so a test draws what the
/// code is about to draw, seeds again and checks the code against it.
constexpr std::uint64_t kSeed = 20261229;

class DataBalanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_config.PopularityLevelPara1 = 100;
        m_config.PopularityLevelParaValueList = {0, 10, 20};
        m_config.UfoSpaceMinDistance = 400;
        m_config.UfoSpaceMaxDistance = 1200;
        m_config.BigBoxMinDistance = 300;
        m_config.FirstStartCharacter = 350;
        m_config.FirstFindCharacter = 50;
        m_config.ThemePara1 = 250;
        m_config.ThemePara2 = 250;
        m_config.ThemePara3 = 1;
        m_config.ThemePara4 = 0.0123f;
        m_config.ThemePara5 = 0.1f;
        m_config.PartyParaMinTime = 30;
        m_config.PartyParaTimeAdd = 30;
        m_config.PartyParaMaxTime = 100;
    }

    BalanceConfig m_config;
};

TEST_F(DataBalanceTest, PopularityLevelsUnderBothTables) {
    DataBalance balance(m_config);
    struct Case {
        int version, points, level;
    };
    for (const Case& c : {Case{1, 0, 0}, Case{1, 9, 0}, Case{1, 10, 1}, Case{1, 29, 1}, Case{1, 30, 2},
                          Case{1, 100000, 2}, Case{0, 0, 1}, Case{0, 250, 3}}) {
        EXPECT_EQ(balance.PupularityLevelByVersion(c.version, c.points), c.level) << c.version << "/" << c.points;
    }
    EXPECT_EQ(balance.MaxPopularityLevelByVersion(0), -1);
    EXPECT_EQ(balance.MaxPopularityLevelByVersion(1), 2);
    // A level carried over from the old table stays, but never above the current top.
    EXPECT_EQ(balance.PopularityLevel(0, 1, 7), 2);
    EXPECT_EQ(balance.PopularityLevel(0, 1, 1), 1);
    EXPECT_EQ(balance.PopularityLevel(30, 1, 0), 2);
    // At the top there is nothing more to reach.
    EXPECT_EQ(balance.NextPopularityLevelGoal(30, 1, 1, 0), 1);
    EXPECT_EQ(balance.NextPopularityLevelGoal(12, 1, 1, 0), 20);
    EXPECT_EQ(balance.NextPopularityLevelCur(12, 1, 1, 0), 12 - 10);
    EXPECT_EQ(balance.NextPopularityLevelGlobalGoalByVersion(0, 3), 200);
    EXPECT_EQ(balance.NextPopularityLevelGlobalGoalByVersion(1, 5), 21);
}

TEST_F(DataBalanceTest, PricesOutputsAndRewardsTruncateAsTuned) {
    DataBalance balance(m_config);
    EXPECT_EQ(balance.ThemeLevelUpPrice(1, 1), 750);
    EXPECT_EQ(balance.ThemeLevelUpPrice(0, 3), 1500);
    // 500 x 0.0123 = 6.15 -> 6, then 6 x 1.2 = 7.2 -> 7 (not 500 x 0.0123 x 1.2 = 7.38).
    EXPECT_EQ(balance.ThemeGainSpeed(0, 1), 7);
    // 500 x 0.1 = 50, then 50 x 1.1 = 55.
    EXPECT_EQ(balance.ThemeMaxStore(0, 1), 55);
    EXPECT_EQ(balance.PartyGuessPrice(0), 100);
    EXPECT_EQ(balance.PartyGuessPrice(2), 150);
    EXPECT_EQ(balance.PartyGuessPrice(3), 166);
    EXPECT_EQ(balance.PartyWinAchieve(0), 0);
    EXPECT_EQ(balance.PartyWinAchieve(1), 600);
    EXPECT_EQ(balance.PartyWinAchieve(2), 900);
    EXPECT_EQ(balance.PartyWinAchieve(3), 1000);
    EXPECT_EQ(balance.ThemeUnlockAddPopularity(0), 133);
    EXPECT_EQ(balance.CharacterFindedAddPopularity(2, 0), 67);
    // The wait grows by party and stops at the maximum; minutes become ticks in 64 bits.
    EXPECT_EQ(balance.NextPartyTime(0, 5), 5 + 30 * GlobalLongConst::TimeTransParaMin);
    EXPECT_EQ(balance.NextPartyTime(10, 0), 100 * GlobalLongConst::TimeTransParaMin);
}

TEST_F(DataBalanceTest, ItemBoxDraw) {
    DataBalance balance(m_config);
    // Far past the last UFO: a UFO without drawing.
    Engine::Random::Seed(kSeed);
    const int next = Engine::Random::Exclusive(0, 1000);
    Engine::Random::Seed(kSeed);
    EXPECT_EQ(balance.GetRandomItemType(1300, 100), ItemType::Ufo);
    EXPECT_EQ(Engine::Random::Exclusive(0, 1000), next);
    // Rates 0 | 20 | 26 | 30 | 100: gold, big box, UFO, nothing; the big box and the UFO need their distance.
    const int top = m_config.ItemRateArray.back();
    ASSERT_GT(top, 0);
    for (int distance : {0, 299, 300, 399, 400}) {
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            Engine::Random::Seed(seed);
            const int roll = Engine::Random::Exclusive(0, top);
            ItemType expected = ItemType::NoItem;
            if (roll < 20)
                expected = ItemType::GoldBox;
            else if (roll < 26)
                expected = distance >= 300 ? ItemType::BigBox : ItemType::GoldBox;
            else if (roll < 30)
                expected = distance >= 400 ? ItemType::Ufo : ItemType::GoldBox;
            Engine::Random::Seed(seed);
            ASSERT_EQ(balance.GetRandomItemType(distance, 0), expected) << roll << " at " << distance;
        }
    }
}

TEST_F(DataBalanceTest, CharacterShowAlwaysEndsWithARealCharacter) {
    DataBalance balance(m_config);
    const std::vector<int> none;
    const std::vector<int> lock{61};
    const std::vector<int> here{350};
    const std::vector<int> other{120, 130};
    const auto within = [](const std::vector<int>& shown, std::initializer_list<int> allowed) {
        for (int id : shown) {
            if (std::find(allowed.begin(), allowed.end(), id) == allowed.end()) return false;
        }
        return true;
    };
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        Engine::Random::Seed(seed);
        const std::vector<int> all = balance.GetRandomCharacterShow(lock, here, other, 3);
        ASSERT_EQ(all.size(), 3u);
        EXPECT_TRUE(within(all, {61, 350, 120, 130}));
        // A chosen list that is empty falls back to one that has characters.
        EXPECT_TRUE(within(balance.GetRandomCharacterShow(lock, none, none, 2), {61}));
        EXPECT_TRUE(within(balance.GetRandomCharacterShow(none, here, other, 2), {350, 120, 130}));
        EXPECT_TRUE(within(balance.GetRandomCharacterShow(none, none, other, 1), {120, 130}));
        // No candidates at all: the start character, which every save owns.
        EXPECT_EQ(balance.GetRandomCharacterShow(none, none, none, 2), (std::vector<int>{350, 350}));
    }
    EXPECT_EQ(balance.GetRandomCharacterShowInFirstTime(3), (std::vector<int>{50, 50, 50}));
    EXPECT_TRUE(balance.GetRandomCharacterShowInFirstTime(-1).empty());
}

TEST_F(DataBalanceTest, SpecialBoxRemembersItsDraws) {
    m_config.SpecialBoxItem1Min = 100;
    m_config.SpecialBoxItem1Max = 301;
    m_config.SpecialBoxItem2Min = 20;
    m_config.SpecialBoxItem2Max = 20;  // an empty range yields its minimum without a draw
    DataBalance balance(m_config);
    EXPECT_EQ(balance.GetLastSpecialBoxItem(1), 0);
    Engine::Random::Seed(kSeed);
    const int expected = Engine::Random::Exclusive(100, 301);
    Engine::Random::Seed(kSeed);
    EXPECT_EQ(balance.GetSpecialBoxItem(1), expected);
    EXPECT_EQ(balance.GetSpecialBoxItem(2), 20);
    EXPECT_EQ(balance.GetLastSpecialBoxItem(1), expected);
    EXPECT_EQ(balance.GetLastSpecialBoxItem(7), 20);
}

}  // namespace
}  // namespace CustomGame
