// Mission goals, the end-of-run scoring, and the finished flags across a restart.
#include "data/MissionData.h"

#include "DataTestWorld.h"
#include "data/config/DataBalance.h"
#include "data/record/RecordData.h"
#include "engine/core/Random.h"
#include "frame/startup/ClassFactory.h"

#include <gtest/gtest.h>

namespace CustomGame {
namespace {

// The default record is the running distance, which the tests can set directly through
// SetDistance().
MissionDataGoalConfig Goal(MissionGoalCondition condition, int goal, std::string record = "GlobalDistance") {
    MissionDataGoalConfig config;
    config.DataType = std::move(record);
    config.Condition = condition;
    config.Goal = goal;
    config.ShowInDes = true;
    return config;
}

// Ids run from 0 without gaps, so an id is also its place in the list. Ranks repeat 1, 2, 3 (id 0
// has rank 1, id 2 rank 3, id 3 rank 1 again), and each mission wants 3 more distance than at its
// snapshot.
MissionDataConfig Missions(int count, MissionLifeCycle lifeCycle = MissionLifeCycle::QuickGame) {
    MissionDataConfig config;
    for (int id = 0; id < count; ++id) {
        MissionDataConfigElement element;
        element.Id = id;
        element.Rank = 1 + id % 3;
        element.LifeCycle = lifeCycle;
        element.DataGoalList.push_back(Goal(MissionGoalCondition::More, 3));
        config.ConfigElementList.push_back(std::move(element));
    }
    return config;
}

class MissionDataTest : public ::testing::Test {
protected:
    // The records are made here and not by a DataManager, which these tests do not start. m_data
    // must stay declared before m_records: it sets the asset root that Load() reads from, and it
    // must outlive the records that use its store.
    void SetUp() override { m_records = std::make_unique<RecordData>(RecordDataConfig::Load(), m_data.Store()); }
    RecordData& Records() { return *m_records; }
    void SetDistance(int value) { Records().SetValue(RecordDataType::GlobalDistance, value); }

    Testing::DataWorld m_data;
    std::unique_ptr<RecordData> m_records;
};

TEST_F(MissionDataTest, GoalsCountFromTheirSnapshot) {
    SetDistance(5);
    // Both goals take their snapshot at 5. At 7 the gain is 2, too little for More 3 and too much
    // for Less 0. At 9 the gain is 4, but the shown value stops at the goal, 3.
    MissionIntDataGoal more(Goal(MissionGoalCondition::More, 3), 12, 0, Records());
    MissionIntDataGoal less(Goal(MissionGoalCondition::Less, 0), 12, 1, Records());
    EXPECT_EQ(more.SaveKey(), "Mission12Goal0");
    EXPECT_TRUE(less.CheckFinish());
    EXPECT_EQ(less.GetCurValue(), 0);
    SetDistance(7);
    EXPECT_FALSE(more.CheckFinish());
    EXPECT_EQ(more.GetCurValue(), 2);
    EXPECT_FALSE(less.CheckFinish());
    SetDistance(9);
    EXPECT_TRUE(more.CheckFinish());
    EXPECT_EQ(more.GetCurValue(), 3);
    // Registering takes a new snapshot at 9, so the same goal starts over from zero.
    more.RegisterListen();
    EXPECT_FALSE(more.CheckFinish());

    // A list record's goal reads its element (or its sum).
    MissionDataGoalConfig listGoal = Goal(MissionGoalCondition::More, 10, "GlobalThemeRunDistanceList");
    listGoal.DataValueType = RecordDataValueType::IntArrayValue;
    // Offset -1 stands for the sum over the list: 6 and 4 together reach 10, while neither element
    // would do so alone.
    listGoal.Offset = -1;
    auto goal = ClassFactory::CreateMissionGoalFactory(listGoal, 3, 0, Records());
    ASSERT_NE(dynamic_cast<MissionIntArrayDataGoal*>(goal.get()), nullptr);
    Records().AddValue(RecordDataType::GlobalThemeRunDistanceList, 2, 6);
    Records().AddValue(RecordDataType::GlobalThemeRunDistanceList, 4, 4);
    EXPECT_TRUE(goal->CheckFinish());

    listGoal.DataValueType = static_cast<RecordDataValueType>(7);
    EXPECT_EQ(ClassFactory::CreateMissionGoalFactory(listGoal, 3, 0, Records()), nullptr);
}

// With three missions, all active, the pool has nothing to refill from. Missions 0 and 2 are met
// at distance 3 and scored, and the list shrinks to mission 1. The three calls go in this order:
// mark the met missions, collect them for scoring, then finish them and free their slots.
TEST_F(MissionDataTest, ScoredMissionsWithAnEmptyPoolLeaveTheirSlots) {
    SetDistance(0);
    MissionData missions(Missions(3), Records(), 3, {0, 1, 2});
    EXPECT_TRUE(missions.UnShowPool().empty());
    SetDistance(3);
    missions.GetMissionElementData(1).RegisterListen();  // mission 1 counts from 3 and is not met
    missions.UpdateActivityMissionState();
    missions.UpdateScoreMission();
    missions.FinishScoreMission();
    EXPECT_EQ(missions.GetActivityMissionNumber(), 1);
    EXPECT_EQ(missions.GetActivityMissionElementId(0), 1);
    EXPECT_EQ(missions.GetScoreMissionElementId(0), 2);  // walked from the last slot
    EXPECT_EQ(missions.GetScoreMissionElementId(1), 0);
    EXPECT_EQ(missions.GetMissionElementData(0).State, MissionState::Finish);
    // Ids 0 and 2 have ranks 1 and 3, and the reward is looked up by rank.
    EXPECT_EQ(missions.GetAllScoreAchieve(),
              DataBalance::Instance().MissionAchieve(1) + DataBalance::Instance().MissionAchieve(3));
    // Replacing with an empty pool changes nothing.
    missions.ReplaceActivityNextMission(0);
    EXPECT_EQ(missions.GetActivityMissionElementId(0), 1);
}

TEST_F(MissionDataTest, ScoredMissionsTakeNewOnesFromThePoolAndReplacementsReturnToIt) {
    SetDistance(0);
    MissionData missions(Missions(10), Records(), 3, {0, 1, 2});
    // Ten missions less three active ones leave seven in the pool. Scoring all three then draws
    // three more, leaving four, and the finished ones do not go back.
    ASSERT_EQ(missions.UnShowPool().size(), 7u);
    SetDistance(3);
    missions.UpdateActivityMissionState();
    missions.UpdateScoreMission();
    missions.FinishScoreMission();
    EXPECT_EQ(missions.GetActivityMissionNumber(), 3);
    EXPECT_EQ(missions.UnShowPool().size(), 4u);
    for (int slot = 0; slot < 3; ++slot) {
        const int id = missions.GetActivityMissionElementId(slot);
        EXPECT_GE(id, 3);
        EXPECT_EQ(missions.GetMissionElementData(id).State, MissionState::Listening);
        // The distance is already 3, so a new mission that counted from 0 would be met at once.
        EXPECT_FALSE(missions.GetMissionElementData(id).Goals()[0]->CheckFinish());  // a fresh snapshot
    }
    const int replaced = missions.GetActivityMissionElementId(1);
    missions.ReplaceActivityNextMission(1);
    EXPECT_NE(missions.GetActivityMissionElementId(1), replaced);
    EXPECT_EQ(missions.GetMissionElementData(replaced).State, MissionState::UnShow);
    // A replaced mission goes to the back of the pool and may be drawn again later, unlike a
    // finished one.
    EXPECT_EQ(missions.UnShowPool().back(), replaced);
}

// The 416 flags fill thirteen ints of 32. Id 5 is in the first int, and 393 to 415 are in the
// last, where 415 is its top bit (12 * 32 + 31), so a missing last int would show.
TEST_F(MissionDataTest, AllFourHundredSixteenFinishedFlagsAndLastingProgressSurviveARestart) {
    SetDistance(100);
    const int count = MissionData::kFinishFlagCount;
    {
        MissionData missions(Missions(count, MissionLifeCycle::WholeTime), Records(), 3, {0, 1, 2});
        for (int id : {5, 393, 394, 400, 415}) missions.FinishMission(id);
        SetDistance(102);  // two of three for the active lasting missions
        missions.Save();
    }
    // The store keeps the snapshot, 100, and not the progress of 2. Mission 7 is not active, so it
    // has no key.
    EXPECT_EQ(m_data.Store().GetInt("Mission0Goal0"), 100);
    EXPECT_FALSE(m_data.Store().HasKey("Mission7Goal0"));
    EXPECT_EQ(m_data.Store().GetString("ActivityMissionList"), "0,1,2");
    MissionData missions(Missions(count, MissionLifeCycle::WholeTime), Records(), 3, {0, 1, 2});
    for (int id : {5, 393, 394, 400, 415}) {
        EXPECT_EQ(missions.GetMissionElementData(id).State, MissionState::Finish) << id;
        EXPECT_EQ(std::count(missions.UnShowPool().begin(), missions.UnShowPool().end(), id), 0) << id;
    }
    EXPECT_EQ(missions.GetMissionElementData(6).State, MissionState::UnShow);
    // The distance is still 102 and the snapshot is loaded as 100, so progress stays at 2. A new
    // snapshot on loading would give 0.
    EXPECT_EQ(missions.GetMissionElementData(0).GetCurGoalState(), 2);
    SetDistance(103);
    missions.UpdateActivityMissionState();
    EXPECT_EQ(missions.GetMissionElementData(0).State, MissionState::Score);

    // A per-run mission counts again from every run's end.
    MissionData quick(Missions(4), Records(), 3, {0, 1, 2});
    SetDistance(104);
    // This moves the snapshot to 104, so 106 gives a progress of 2. Counting on from the distance
    // of 103 at construction would give 3 and meet the goal.
    quick.ResetUnScoreActivityMission();
    SetDistance(106);
    EXPECT_EQ(quick.GetMissionElementData(0).GetCurGoalState(), 2);
}

}  // namespace
}  // namespace CustomGame
