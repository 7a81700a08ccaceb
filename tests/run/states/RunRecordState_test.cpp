/*
 * Checks how a run's records are counted: distance, play time, coins, skill elements and meetings
 * with objects. The tests call the record state directly and read the results back from the record
 * data, where totals for the current run stand beside global ones and lists split them by island,
 * dinosaur type or queue size. A queue change reaches the record state only through the run's
 * update, so the helper that sets the queue also runs one. Distance and time keep running totals,
 * so the order of the calls within a test matters.
 */
#include "run/states/RunRecordState.h"

#include <gtest/gtest.h>

#include "../RunTestWorld.h"
#include "engine/core/Time.h"
#include "run/states/RunStateManager.h"

namespace CustomGame {
namespace {

using R = RecordDataType;

struct RunRecords : ::testing::Test {
    Testing::RunWorld run;
    // Both references point into `run`, so `run` has to stay declared above them.
    RunRecordState& record = *run.Run().Record;
    RecordData& r = run.Records();

    void Queue(std::vector<int> types) {
        run.Run().Character->UpdateQueueList(types, types);
        run.Run().Update();
    }
};

TEST_F(RunRecords, DistanceCountsWholeMetresByIslandTypeAndQueueSize) {
    Queue({3, 5});
    run.Run().Theme->CurThemeType = ThemeType::ThemeNight;
    run.Run().Update();
    const int global = r.GetIntValue(R::GlobalDistance);
    // Ten units make one metre and the rest is dropped: 9 gives 0 and 125 gives 12.
    record.UpdateDistance(9);
    EXPECT_EQ(r.GetIntValue(R::CurDistance), 0);
    record.UpdateDistance(125);
    EXPECT_EQ(r.GetIntValue(R::CurDistance), 12);
    EXPECT_EQ(r.GetIntValue(R::GlobalDistance), global + 12);
    EXPECT_EQ(r.GetIntValue(R::CurBreakRecord), 1);
    EXPECT_EQ(r.GetIntArrayValue(R::CurThemeRunDistanceList, int(ThemeType::ThemeNight)), 12);
    EXPECT_EQ(r.GetIntArrayValue(R::CurCharacterRunDistanceList, 5), 12);
    // The list by queue size starts at a queue of one, so two dinosaurs are entry 1. The list by
    // type uses the type number itself, here 5.
    EXPECT_EQ(r.GetIntArrayValue(R::CurCharacterListDistanceList, 1), 12);
    Queue({3, 5, 7, 9, 11, 13});  // six count as four
    record.UpdateDistance(125);   // no new metre: only the other sizes are cleared
    EXPECT_EQ(r.GetIntValue(R::GlobalDistance), global + 12);
    EXPECT_EQ(r.GetIntArrayValue(R::CurCharacterListDistanceList, 1), 0);
    EXPECT_EQ(r.GetIntArrayValue(R::CurCharacterListMostDistanceList, 1), 12);
    record.UpdateDistance(200);
    // 200 units are 20 metres, of which 12 were counted before the queue grew. The remaining 8 go
    // to entry 3, the one for queues of four.
    EXPECT_EQ(r.GetIntArrayValue(R::CurCharacterListDistanceList, 3), 8);
}

TEST_F(RunRecords, RunTimeCountsWholeSecondsOfPlayAndKeepsTheRest) {
    Queue({4});
    double clock = 1000;
    auto at = [&](double t) {
        clock = t;
        // The frame step stays at 0.01 s while the clock moves much further, so the seconds
        // counted below can only come from the clock.
        Engine::Time::BeginFrame(0.01f, clock);
    };
    at(1000);
    record.AddRunTime(true);  // the first frame only starts the count
    // Six steps of 0.4 s reach 1002.4, and the next call stands at 1002.6. Of the 2.6 s, two whole
    // seconds are recorded and 0.6 is kept.
    for (int i = 1; i <= 6; ++i) {
        at(1000 + 0.4 * i);
        record.AddRunTime(true);
    }
    at(1002.6);
    record.AddRunTime(true);
    EXPECT_EQ(record.GetCurRunTime(), 2);
    at(1100);
    record.AddRunTime(false);  // a long pause adds nothing
    at(1100.5);
    record.AddRunTime(true);
    EXPECT_EQ(record.GetCurRunTime(), 3);  // 0.6 kept + 0.5
    EXPECT_EQ(r.GetIntArrayValue(R::CurCharacterRunTimeList, 4), 3);
    EXPECT_EQ(r.GetIntArrayValue(R::CurCharacterListTimeList, 0), 3);
    // The phone's clock set an hour ahead, then half an hour back, during play: neither counts.
    const int global = r.GetIntValue(R::GlobalRunTime);
    // The clock jumps 3600 s ahead and then 1800 s back. Neither step may count, and the 0.1 s
    // left from before must survive both.
    at(4700.5);
    record.AddRunTime(true);
    at(2900.5);
    record.AddRunTime(true);
    EXPECT_EQ(record.GetCurRunTime(), 3);
    EXPECT_EQ(r.GetIntValue(R::GlobalRunTime), global);
    at(2901);
    record.AddRunTime(true);
    at(2901.5);
    record.AddRunTime(true);
    EXPECT_EQ(record.GetCurRunTime(), 4);  // 0.1 kept + 0.5 + 0.5
}

TEST_F(RunRecords, CoinsSkillElementsAndObjectKinds) {
    const int balance = r.GlobalCoinNum();
    record.AddCoin(120);
    // Doubling adds the run's 120 coins once more, to the run and to the balance. Taking them back
    // lowers the balance by 240 but leaves the run's own count standing.
    record.TwiceCoin();
    EXPECT_EQ(r.GetIntValue(R::CurCoinNum), 240);
    EXPECT_EQ(r.GlobalCoinNum(), balance + 240);
    record.BackCoin();
    EXPECT_EQ(r.GlobalCoinNum(), balance);
    EXPECT_EQ(r.GetIntValue(R::CurCoinNum), 240);

    const int cap = RunRecordState::BuffReadyNeedSkillNumber();
    // Starts two below the cap. Of the first five only two fit and of the second five none, so the
    // global total also grows by just 2.
    r.SetValue(R::CurCollectSkillElement, cap - 2);
    const int global = r.GetIntValue(R::GlobalCollectSkillElement);
    record.AddCollectSkillElement(5);
    record.AddCollectSkillElement(5);
    EXPECT_EQ(r.GetIntValue(R::CurCollectSkillElement), cap);
    EXPECT_EQ(r.GetIntValue(R::GlobalCollectSkillElement), global + 2);

    record.AddDeadNum(TagType::RockL);
    record.AddDeadNum(TagType::Bull);
    record.AddDeadNum(TagType::Tree);  // not a death kind
    record.AddColliderNum(TagType::Meteor);
    record.AddCrossObjectNum(TagType::Chomper);
    EXPECT_EQ(r.GetIntArrayValue(R::CurColliderObjectDeadNumList, 4), 1);
    EXPECT_EQ(r.GetIntArrayValue(R::CurColliderObjectDeadNumList, 8), 1);
    // The meteor collision must leave the first seven entries at 0, and the two deaths recorded
    // above must not show up there either.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(r.GetIntArrayValue(R::CurColliderObjectNumList, i), 0);
    EXPECT_EQ(r.GetIntArrayValue(R::CurCrossObjectNumList, 5), 1);
}

}  // namespace
}  // namespace CustomGame
