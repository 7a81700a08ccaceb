#include "data/config/DataBalance.h"

#include "data/DataRandom.h"
#include "data/GlobalLongConst.h"

#include <gtest/gtest.h>

#include <deque>

namespace CustomGame {
namespace {

/// Scripted draws: each call takes the next value (relative to a), and records the range asked for.
std::deque<int> g_script;
int g_calls = 0;
int Scripted(int a, int b) {
    ++g_calls;
    EXPECT_FALSE(g_script.empty()) << "unexpected draw in [" << a << ", " << b << ")";
    if (g_script.empty()) return a;
    const int value = g_script.front();
    g_script.pop_front();
    EXPECT_GE(value, a);
    EXPECT_LT(value, b);
    return value;
}

class DataBalanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_script.clear();
        g_calls = 0;
        DataRandom::SetSource(&Scripted);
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
    void TearDown() override { DataRandom::SetSource(nullptr); }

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
    EXPECT_EQ(balance.GetRandomItemType(1300, 100), ItemType::Ufo);
    EXPECT_EQ(g_calls, 0);
    struct Case {
        int roll, distance, lastUfo;
        ItemType expected;
    };
    for (const Case& c :
         {Case{0, 0, 0, ItemType::GoldBox}, Case{19, 0, 0, ItemType::GoldBox}, Case{20, 299, 0, ItemType::GoldBox},
          Case{20, 300, 0, ItemType::BigBox}, Case{26, 399, 0, ItemType::GoldBox}, Case{29, 400, 0, ItemType::Ufo},
          Case{30, 400, 0, ItemType::NoItem}, Case{99, 400, 0, ItemType::NoItem}}) {
        g_script = {c.roll};
        EXPECT_EQ(balance.GetRandomItemType(c.distance, c.lastUfo), c.expected) << c.roll << " at " << c.distance;
    }
}

TEST_F(DataBalanceTest, CharacterShowAlwaysEndsWithARealCharacter) {
    DataBalance balance(m_config);
    const std::vector<int> none;
    const std::vector<int> lock{61};
    const std::vector<int> here{350};
    const std::vector<int> other{120, 130};

    // Roll, then the element index in the chosen list.
    g_script = {10, 0, 70, 1, 90, 0};
    EXPECT_EQ(balance.GetRandomCharacterShow(lock, here, other, 3), (std::vector<int>{350, 130, 61}));
    // A chosen found list that is empty falls back to the not-found list.
    g_script = {10, 0, 70, 0};
    EXPECT_EQ(balance.GetRandomCharacterShow(lock, none, none, 2), (std::vector<int>{61, 61}));
    // Nothing not-found: other islands from 65 on, else this island; an empty island takes the others.
    g_script = {65, 0, 64, 0};
    EXPECT_EQ(balance.GetRandomCharacterShow(none, here, other, 2), (std::vector<int>{120, 350}));
    g_script = {10, 1};
    EXPECT_EQ(balance.GetRandomCharacterShow(none, none, other, 1), (std::vector<int>{130}));
    // No candidates at all: the start character, which every save owns.
    g_script = {10, 90};
    EXPECT_EQ(balance.GetRandomCharacterShow(none, none, none, 2), (std::vector<int>{350, 350}));
    EXPECT_TRUE(g_script.empty());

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
    g_script = {250};
    EXPECT_EQ(balance.GetSpecialBoxItem(1), 250);
    EXPECT_EQ(balance.GetSpecialBoxItem(2), 20);
    EXPECT_EQ(balance.GetLastSpecialBoxItem(1), 250);
    EXPECT_EQ(balance.GetLastSpecialBoxItem(7), 20);
}

}  // namespace
}  // namespace CustomGame
