// The party's finishing order, sponsors, timing and bet.
#include "hub/PartyData.h"

#include "../data/DataTestWorld.h"
#include "data/config/DataBalance.h"
#include "data/consts/GlobalLongConst.h"
#include "engine/core/Random.h"
#include "frame/time/CustomTimeManager.h"

#include <gtest/gtest.h>

#include <set>

namespace CustomGame {
namespace {

// Gives each test a new data world and a default party configuration; the test builds its own
// PartyData from that configuration.
class PartyDataTest : public ::testing::Test {
protected:
    // Declared first, so it is constructed before the configuration and destroyed after it.
    Testing::DataWorld m_data;
    PartyDataConfig m_config;
};

TEST_F(PartyDataTest, TheWinnerFinishesFirst) {
    PartyData party(m_config);
    struct Case {
        int win, first, second, third;
    };
    // With WinOrder 1 the places read 1, 0, 2. The undrawn value -1 gives the same order as 2: 2,
    // 1, 0.
    for (const Case& c : {Case{0, 0, 2, 1}, Case{1, 1, 0, 2}, Case{2, 2, 1, 0}, Case{-1, 2, 1, 0}}) {
        party.WinOrder = c.win;
        EXPECT_EQ(party.GetResultIndex(0), c.first) << c.win;
        EXPECT_EQ(party.GetResultIndex(1), c.second) << c.win;
        EXPECT_EQ(party.GetResultIndex(2), c.third) << c.win;
    }
    // A place beyond the three runners comes back unchanged.
    EXPECT_EQ(party.GetResultIndex(5), 5);
}

TEST_F(PartyDataTest, ADrawnPartyHasDistinctSponsorsAWinnerAndAWait) {
    PartyData party(m_config);
    // One party object goes through all fifty draws, so its party count builds up; the 49 and 50
    // expected below depend on this loop bound.
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        Engine::Random::Seed(seed);
        party.ChangeToNextParty({120, 70, 350}, false);
        std::set<int> ids;
        for (int i = 0; i < 6; ++i) {
            const int id = party.GetAdId(i);
            EXPECT_GE(id, 0);
            EXPECT_LT(id, m_config.MaxAdIdNumber);
            ids.insert(id);
        }
        // The set drops duplicates, so a size of six proves that no sponsor was drawn twice.
        EXPECT_EQ(ids.size(), 6u);
        EXPECT_GE(party.WinOrder, 0);
        EXPECT_LE(party.WinOrder, 2);
    }
    EXPECT_EQ(party.GetCurDayPartyNumber(), 49);  // all on one day: counted from the day's first
    EXPECT_FALSE(party.CanRunParty());
    EXPECT_EQ(party.GetGuessAchieveCoin(), DataBalance::Instance().PartyWinAchieve(50));
    // Less than two minutes left still schedules the notice two minutes ahead.
    const std::int64_t due = DataBalance::Instance().NextPartyTime(50, CustomTimeManager::GetCurTime());
    EXPECT_EQ(party.GetPartyLastSecond(due - 30 * GlobalLongConst::TimeTransParaSec), 120);
}

TEST_F(PartyDataTest, OpenSponsorRanksCountFromTheFirst) {
    PartyData party(m_config);
    const int second = party.GetAdElementUnlockPopularityLevel(2);
    // Keeps second - 1, used as a level below, from going negative.
    ASSERT_GT(second, 0);
    EXPECT_EQ(party.GetAllUnlockAdElementNumber(second - 1), 1);
    EXPECT_EQ(party.GetAdElementUnlockNumber(second - 1), 1);
    EXPECT_EQ(party.GetAllUnlockAdElementNumber(second), 2);
    // The special sponsor adds the ordinary income again, but at least 100: an income of 40 would
    // total 140, one of 150 would total 300.
    party.HasSpecialAd = true;
    const int level = second - 1;
    EXPECT_EQ(party.GetAllAdAchieve(level),
              party.GetAdElementAchieve(level) + std::max(party.GetAdElementAchieve(level), 100));
}

}  // namespace
}  // namespace CustomGame
