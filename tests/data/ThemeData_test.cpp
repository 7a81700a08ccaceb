// Island levels, the unlock of the next rank, and the coin machines.
#include "data/ThemeData.h"

#include "DataTestWorld.h"
#include "data/config/DataBalance.h"
#include "data/config/JsonFields.h"
#include "data/consts/GlobalLongConst.h"

#include <gtest/gtest.h>

namespace CustomGame {
namespace {

class ThemeDataTest : public ::testing::Test {
protected:
    Testing::DataWorld m_data;
};

TEST_F(ThemeDataTest, UnlockingTheLastIslandOfARankShowsTheNextRank) {
    ThemeDataConfig config = LoadConfig<ThemeDataConfig>("DataConfig/Theme Data Config");
    // Two islands of rank 1 and hidden ones of rank 2: the next rank shows only when both are open.
    for (ThemeDataConfigElement& e : config.ConfigElementList) {
        if (e.Type == ThemeType::ThemeTiffany) e.Rank = 1;
    }
    m_data.Store().SetInt("Theme2Level", -1);  // China, made rank 2 and hidden
    for (ThemeDataConfigElement& e : config.ConfigElementList) {
        if (e.Type == ThemeType::ThemeChina) e.Rank = 2;
    }
    ThemeData themes(config);
    EXPECT_EQ(themes.GetCurLevel(ThemeType::ThemeChina), -1);
    themes.UnlockTheme(ThemeType::ThemeNight);
    EXPECT_EQ(themes.GetCurLevel(ThemeType::ThemeNight), 1);
    EXPECT_EQ(themes.GetCurLevel(ThemeType::ThemeChina), -1);
    EXPECT_EQ(themes.GetCurStore(ThemeType::ThemeNight), 0);  // its machine starts empty
    themes.UnlockTheme(ThemeType::ThemeTiffany);
    EXPECT_EQ(themes.GetCurLevel(ThemeType::ThemeChina), 0);
    EXPECT_EQ(m_data.Store().GetInt("Theme2Level"), 0);  // saved at once
    // A hidden or open island is not unlocked again.
    themes.UnlockTheme(ThemeType::ThemeNight);
    EXPECT_EQ(themes.GetCurLevel(ThemeType::ThemeNight), 1);

    EXPECT_EQ(themes.GetRankTheme(42), ThemeType::ThemeSeaSide);
    EXPECT_EQ(themes.GetOrderTheme(42), ThemeType::ThemeSeaSide);
    for (int i = 0; i < 20; ++i) {
        const ThemeType drawn = themes.GetUnLockThemeRandom();
        EXPECT_GT(themes.GetCurLevel(drawn), 0);
        EXPECT_NE(drawn, ThemeType::ThemeSubside);
    }
}

TEST_F(ThemeDataTest, MachinesFillToTheirCapAndNeverOweCoins) {
    ThemeData themes(LoadConfig<ThemeDataConfig>("DataConfig/Theme Data Config"));
    ThemeElementData& island = themes.GetThemeElementData(ThemeType::ThemeSeaSide);
    const std::int64_t minute = GlobalLongConst::TimeTransParaMin;
    const std::int64_t t0 = 638400000000000000LL;
    island.LastCollectCoinTime = t0;
    const int speed = island.GetCurGainSpeed();
    const int cap = island.GetCurMaxStore();
    ASSERT_GT(speed, 0);
    ASSERT_GT(cap, speed);
    EXPECT_EQ(island.GetCurStore(t0 + minute), speed);
    EXPECT_EQ(island.GetCurStore(t0 + minute - 1), speed * (minute - 1) / minute);
    EXPECT_EQ(island.GetCurStore(t0 + 1000 * minute), cap);
    // A clock set back before the last collection holds nothing, never a debt.
    EXPECT_EQ(island.GetCurStore(t0 - 90 * minute), 0);
    // Even a collect time of 0 (a wiped clock) stays within the cap instead of overflowing.
    island.LastCollectCoinTime = 0;
    EXPECT_EQ(island.GetCurStore(t0), cap);
}

TEST_F(ThemeDataTest, PicturesFollowTheLevelFraction) {
    ThemeData themes(LoadConfig<ThemeDataConfig>("DataConfig/Theme Data Config"));
    ThemeElementData& desert = themes.GetThemeElementData(ThemeType::ThemeDesert);
    ASSERT_EQ(desert.MaxLevel, 3);
    struct Case {
        int level, icon, machine;
    };
    for (const Case& c : {Case{0, 31, 0}, Case{1, 31, 0}, Case{2, 32, 1}, Case{3, 33, 2}}) {
        desert.Level = c.level;
        EXPECT_EQ(desert.GetThemeIconNum(), c.icon) << c.level;
        EXPECT_EQ(desert.GetThemeVendingMachineId(), c.machine) << c.level;
    }
}

}  // namespace
}  // namespace CustomGame
