#include "run/control/GameController.h"

#include <gtest/gtest.h>

#include "../RunTestWorld.h"
#include "data/config/DataBalance.h"
#include "engine/storage/Prefs.h"
#include "frame/messages/NotificationUtil.h"
#include "run/states/RunStateManager.h"

namespace CustomGame {
namespace {

struct RunController : ::testing::Test {
    Testing::RunWorld run;
    GameController* controller = nullptr;

    void SetUp() override {
        controller = &run.w.world.CreateObject("GameController").AddComponent<GameController>();
        run.w.Frame();  // Start: the run states are reset and the handlers registered
    }
    RunGameState& Game() { return *run.Run().Game; }
    static void Post(MessageType message) { NotificationUtil::NoArgsMessage(message); }
    static float Rate() { return CustomTimeManager::GetFpsRate(); }
    static int Posted(MessageType message) { return NotificationCenter::GetInstance().PostCount(int(message)); }
    /// A run that has lasted longer than the relive's minimum.
    void LongRun() {
        run.Records().SetValue(RecordDataType::CurRunTime, DataBalance::Instance().Config.ReliveMinTime + 1);
    }
    /// The queue dies out in a long run, the first time: the relive is offered.
    void ReliveOffer() {
        Game().Play();
        Game().AllCharacterDeadTime = 1;
        LongRun();
        Post(MessageType::GameOver);
        ASSERT_EQ(Game().State, RunGameStateType::ReliveAnswer);
    }
    /// From a declined relive to the score screen.
    void ToScore() {
        ReliveOffer();
        Post(MessageType::GameReliveSkip);
        run.w.Frame();
        ASSERT_EQ(Game().State, RunGameStateType::Score);
    }
};

TEST_F(RunController, TheOpeningShowEndsOnTheMissionScreenAtRestAndItsButtonStartsPlay) {
    const int shows = Posted(MessageType::ShowStartAnimator);
    const int starts = Posted(MessageType::RealStartGame);
    Post(MessageType::GamePlay);
    EXPECT_EQ(Posted(MessageType::ShowStartAnimator), shows + 1);
    EXPECT_EQ(Rate(), 1);
    Post(MessageType::FinishShowStartAnimator);
    EXPECT_EQ(Game().State, RunGameStateType::Pause);
    EXPECT_EQ(Rate(), 0);
    // The back key on the mission screen does what its start button does.
    Post(MessageType::OnClickAndroidBackButton);
    EXPECT_EQ(Posted(MessageType::RealStartGame), starts + 1);
    EXPECT_EQ(Game().State, RunGameStateType::Play);
    EXPECT_EQ(Rate(), 1);
}

TEST_F(RunController, TheReliveOfferSlowsTheGameForTenFramesThenFallsToItsFloor) {
    Game().Play();
    Game().AllCharacterDeadTime = 1;
    LongRun();
    Post(MessageType::GameOver);
    EXPECT_EQ(Game().State, RunGameStateType::ReliveAnswer);
    float expected = 1;
    for (int frame = 1; frame <= 30; ++frame) {
        run.w.Frame();
        expected *= frame <= 11 ? 0.995f : 0.7f;
        if (expected < 0.1f) expected = 0.1f;
        ASSERT_NEAR(Rate(), expected, 1e-5f) << "frame " << frame;
        if (frame == 11) {
            EXPECT_NEAR(Rate(), 0.9463545f, 1e-6f);
        }
        if (frame == 17) {
            EXPECT_GT(Rate(), 0.1f);
        }
    }
    EXPECT_EQ(Rate(), 0.1f);
    EXPECT_EQ(Game().State, RunGameStateType::ReliveAnswer);
}

TEST_F(RunController, NoReliveForAShortRunOrASecondDeathGoesStraightToTheScore) {
    struct Case {
        int deaths;
        bool longRun;
    };
    for (const Case c : {Case{1, false}, Case{2, true}}) {
        Game().Play();
        Game().AllCharacterDeadTime = c.deaths;
        run.Records().SetValue(RecordDataType::CurRunTime,
                               DataBalance::Instance().Config.ReliveMinTime + (c.longRun ? 1 : 0));
        Post(MessageType::GameOver);
        EXPECT_NE(Game().State, RunGameStateType::ReliveAnswer);
        run.w.Frame();
        EXPECT_EQ(Game().State, RunGameStateType::Score) << c.deaths;
        EXPECT_EQ(Rate(), 1);
    }
}

TEST_F(RunController, TheReliveSpeedsUpOverSeventyEightFramesAndAPauseMeanwhileHoldsTheGameStill) {
    CustomTimeManager::SetFpsRate(0.1f);
    controller->StartRelive();
    EXPECT_EQ(Game().State, RunGameStateType::Play);
    run.w.Frames(20);
    const float before = Rate();
    EXPECT_LT(before, 1);
    Post(MessageType::GamePause);
    for (int i = 0; i < 30; ++i) {
        run.w.Frame();
        ASSERT_EQ(Rate(), 0) << "paused frame " << i;
    }
    Post(MessageType::GameResume);
    run.w.Frame();
    EXPECT_NEAR(Rate(), before * GameController::kReliveGrowth, 1e-5f);  // the speed-up goes on from there
    run.w.Frames(78 - 20 - 2);
    EXPECT_LT(Rate(), 1);
    run.w.Frame();
    EXPECT_EQ(Rate(), 1);
}

TEST_F(RunController, APauseInsideAnIslandChangeResumesIntoIt) {
    Game().State = RunGameStateType::ThemeChange;
    Post(MessageType::OnClickAndroidBackButton);  // the back key does nothing during the change
    EXPECT_EQ(Game().State, RunGameStateType::ThemeChange);
    Post(MessageType::GamePause);
    EXPECT_EQ(Game().State, RunGameStateType::Pause);
    EXPECT_EQ(Rate(), 0);
    Post(MessageType::GamePause);  // a second pause must not forget where it came from
    Post(MessageType::GameHidePauseLayer);
    EXPECT_EQ(Game().State, RunGameStateType::ThemeChange);
    EXPECT_EQ(Rate(), 1);
    // A later pause from play resumes into play.
    Game().Play();
    Post(MessageType::OnClickAndroidBackButton);
    EXPECT_EQ(Game().State, RunGameStateType::Pause);
    Post(MessageType::OnClickAndroidBackButton);
    EXPECT_EQ(Game().State, RunGameStateType::Play);
}

TEST_F(RunController, ThePauseButtonPausesOnlyPlayAndIslandChanges) {
    // Its screen stays up while the relive is offered and on the way to the score, and before play begins.
    run.Records().AddValue(RecordDataType::GlobalDistance, 7);
    ReliveOffer();
    run.w.Frames(3);
    Post(MessageType::GamePause);
    EXPECT_EQ(Game().State, RunGameStateType::ReliveAnswer);
    run.w.Frames(30);
    EXPECT_EQ(Rate(), GameController::kOfferFloor);  // the offer slows on to its floor
    Post(MessageType::GameReliveSkip);
    run.w.Frame();
    ASSERT_EQ(Game().State, RunGameStateType::Score);
    Post(MessageType::GamePause);
    EXPECT_EQ(Game().State, RunGameStateType::Score);
    EXPECT_EQ(Rate(), 1);
    run.w.Frames(70);  // the score's waits run out and it saves
    EXPECT_TRUE(Engine::Prefs::Current().HasKey("GlobalDistance"));
    Game().Prepare();
    Post(MessageType::GamePause);
    EXPECT_EQ(Game().State, RunGameStateType::Prepare);
    Game().Play();
    Post(MessageType::GamePause);
    EXPECT_EQ(Game().State, RunGameStateType::Pause);
    EXPECT_EQ(Rate(), 0);
}

TEST_F(RunController, TheScoreSavesOnceAfterASecond) {
    run.Records().AddValue(RecordDataType::GlobalDistance, 7);
    const int saved = run.Records().GetIntValue(RecordDataType::GlobalDistance);
    ToScore();
    run.w.Frames(30);  // half a second: not yet
    EXPECT_FALSE(Engine::Prefs::Current().HasKey("GlobalDistance"));
    run.w.Frames(40);
    EXPECT_EQ(Engine::Prefs::Current().GetInt("GlobalDistance", -1), saved);
}

TEST_F(RunController, AReplayInTheScoresFirstSecondSavesFirstAndOnlyOnceAndASecondRequestIsIgnored) {
    run.Records().AddValue(RecordDataType::GlobalDistance, 7);
    const int saved = run.Records().GetIntValue(RecordDataType::GlobalDistance);
    ToScore();
    run.w.Frames(10);
    const int shows = Posted(MessageType::ShowStartAnimator);
    Post(MessageType::GameRestart);
    EXPECT_EQ(Engine::Prefs::Current().GetInt("GlobalDistance", -1), saved);
    run.Records().AddValue(RecordDataType::GlobalDistance, 1);  // the score's own step must not save again
    run.w.Frames(10);
    Post(MessageType::GameRestart);
    run.w.Frames(120);
    EXPECT_EQ(Engine::Prefs::Current().GetInt("GlobalDistance", -1), saved);
    EXPECT_EQ(Posted(MessageType::ShowStartAnimator), shows + 1);
    EXPECT_EQ(Game().State, RunGameStateType::Prepare);
    // Once the replay is under way, the next score's replay is heard again.
    ToScore();
    Post(MessageType::GameRestart);
    run.w.Frames(120);
    EXPECT_EQ(Posted(MessageType::ShowStartAnimator), shows + 2);
}

TEST_F(RunController, LeavingFromThePauseSavesWhatTheRunCreditedOnTheWay) {
    Post(MessageType::RealStartGame);
    run.Records().AddValue(RecordDataType::GlobalCoinNum, 19);  // coins picked up on the way
    const int balance = run.Records().GetIntValue(RecordDataType::GlobalCoinNum);
    Post(MessageType::GamePause);
    Post(MessageType::ToEduGame);
    EXPECT_EQ(Engine::Prefs::Current().GetInt("GlobalCoinNum", -1), balance);
}

}  // namespace
}  // namespace CustomGame
