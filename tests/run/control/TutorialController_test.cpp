/*
 * Drives a tutorial run by posting messages, then checks the run state, the game rate, the profile
 * and what was stored. Die and Catch bring a run to its two stopping points, the relive prompt and
 * the share pause, and most tests branch from there. Both wait out some frames before they check,
 * and the messages posted next rely on the state they assert. Balances are compared with a value
 * read in the same test, so no test depends on the starting number of coins.
 */
#include "run/control/TutorialController.h"

#include <gtest/gtest.h>

#include "../RunTestWorld.h"
#include "data/CharacterData.h"
#include "data/GameData.h"
#include "data/config/DataBalance.h"
#include "data/store/SecurityPrefs.h"
#include "engine/storage/Prefs.h"
#include "frame/messages/NotificationUtil.h"
#include "run/states/RunStateManager.h"

namespace CustomGame {
namespace {

struct Tutorial : ::testing::Test {
    Testing::RunWorld run;

    void SetUp() override {
        run.w.world.CreateObject("TutorialController").AddComponent<TutorialController>();
        // One frame lets the new component start, so it is listening before a test posts its first
        // message.
        run.w.Frame();
    }
    RunGameState& Game() { return *run.Run().Game; }
    GameData& Profile() { return *DataManager::Instance().GameData(); }
    int Balance() { return run.Records().GlobalCoinNum(); }
    static void Post(MessageType message) { NotificationUtil::NoArgsMessage(message); }
    static float Rate() { return CustomTimeManager::GetFpsRate(); }
    // The default of -1 tells a key that was never written from a stored 0.
    static int Stored(const char* key) { return SecurityPrefs::GetInt(key, -1); }
    static int StoredCoins() { return Engine::Prefs::Current().GetInt("GlobalCoinNum", -1); }

    /// The queue died: the prompt is up once the game has slowed to its floor.
    void Die() {
        Post(MessageType::GameOver);
        run.w.Frames(20);
        ASSERT_EQ(Game().State, RunGameStateType::ReliveAnswer);
        ASSERT_EQ(Rate(), 0.1f);
    }
    /// The dinosaur was caught: the share pause is up.
    void Catch() {
        NotificationUtil::CatchNewCharacter(DataBalance::Instance().Config.FirstFindCharacter);
        run.w.Frames(30);
        ASSERT_EQ(Game().State, RunGameStateType::SharePause);
        ASSERT_EQ(Rate(), 0);
    }
};

TEST_F(Tutorial, PlayBeginsRightAfterTheOpeningShowWithTheTutorialsDinosaurToBeCaught) {
    CharacterData& roster = *DataManager::Instance().CharacterData();
    const int dinosaur = DataBalance::Instance().Config.FirstFindCharacter;
    // The dinosaur is marked as found first, so the check after GamePlay proves that the start of
    // the tutorial takes it back off the roster.
    roster.FindCharacter(dinosaur);
    const int shows = NotificationCenter::GetInstance().PostCount(int(MessageType::ShowStartAnimator));
    Post(MessageType::GamePlay);
    EXPECT_FALSE(roster.IsCharacterFinded(dinosaur));
    EXPECT_TRUE(StateManager::Instance().FinishLoding);
    EXPECT_EQ(NotificationCenter::GetInstance().PostCount(int(MessageType::ShowStartAnimator)), shows + 1);
    EXPECT_EQ(Game().State, RunGameStateType::Prepare);
    Post(MessageType::FinishShowStartAnimator);
    EXPECT_EQ(Game().State, RunGameStateType::Play);
    EXPECT_EQ(Rate(), 1);
    // The back key pauses and resumes.
    Post(MessageType::OnClickAndroidBackButton);
    EXPECT_EQ(Game().State, RunGameStateType::Pause);
    EXPECT_EQ(Rate(), 0);
    Post(MessageType::OnClickAndroidBackButton);
    EXPECT_EQ(Game().State, RunGameStateType::Play);
    EXPECT_EQ(Rate(), 1);
}

TEST_F(Tutorial, EveryGameOverOffersAFreeReliveThatATapTakesOnce) {
    const int balance = Balance();
    const int relives = run.Records().GetIntValue(RecordDataType::GlobalReliveNum);
    for (int death = 1; death <= 3; ++death) {
        Game().Play();
        // The death count goes up to 3 and the run time is never raised, so neither a repeated
        // death nor a short run may withhold the offer here.
        Game().AllCharacterDeadTime = death;  // also at once, in the first second of the run
        Die();
        Post(MessageType::FreeRelive);
        // The second tap arrives before a frame has passed and finds the offer already taken. Play
        // is back at once, while the rate needs 78 frames to climb from 0.1 to 1.
        Post(MessageType::FreeRelive);
        EXPECT_EQ(Game().State, RunGameStateType::Play);
        run.w.Frames(77);
        EXPECT_LT(Rate(), 1) << death;
        run.w.Frame();
        EXPECT_EQ(Rate(), 1) << death;
    }
    // A tap on the prompt when none is offered does nothing.
    Post(MessageType::FreeRelive);
    // With no prompt up the skip must be ignored too, or the finished flag checked below would be
    // set in the middle of play.
    Post(MessageType::SkipTutorial);
    EXPECT_EQ(Game().State, RunGameStateType::Play);
    EXPECT_FALSE(Profile().HasFinishTutorial);
    // Three relives later neither the coins nor the relive record has moved, which is what makes
    // them free.
    EXPECT_EQ(Balance(), balance);
    EXPECT_EQ(run.Records().GetIntValue(RecordDataType::GlobalReliveNum), relives);
}

TEST_F(Tutorial, TheEndPaysItsRewardOnceHoweverOftenItIsAskedFor) {
    const int reward = DataBalance::Instance().Config.FinishTutorialAchieve;
    // With a reward of zero, a double payment would go unnoticed below.
    ASSERT_GT(reward, 0);
    Game().Play();
    run.Run().Record->AddCoin(12);  // picked up on the way: already in the balance
    // Read after the 12 coins are added, so the end may raise it by the reward alone. Paying the
    // run's coins again would give balance + 12 + reward.
    const int balance = Balance();
    Catch();
    // The close button, the back key on the share pause and a share's success all end the tutorial.
    Post(MessageType::GameHidePauseLayer);
    Post(MessageType::OnClickAndroidBackButton);
    EXPECT_EQ(Game().State, RunGameStateType::Score);
    EXPECT_EQ(Rate(), 1);
    run.w.Frame();
    // A late close, one frame into the score, must not pay again either.
    Post(MessageType::GameHidePauseLayer);
    run.w.Frames(3);
    EXPECT_EQ(Balance(), balance + reward);
    EXPECT_EQ(run.Records().GetIntValue(RecordDataType::CurCoinNum), 12 + reward);
    EXPECT_TRUE(Profile().HasFinishTutorial);
    // Reaching the end finishes this tutorial alone; the skip is what marks both.
    EXPECT_FALSE(Profile().HasFinishEduSelectTuturial);
    EXPECT_EQ(Stored("HasFinishTutorial"), 1);
    EXPECT_EQ(StoredCoins(), balance + reward);
}

TEST_F(Tutorial, ASuccessfulShareOfTheCatchPaysItsRewardAndEndsTheTutorialACancelledOneDoesNot) {
    const int share = DataBalance::Instance().Config.ShareCharacterAchieve;
    const int reward = DataBalance::Instance().Config.FinishTutorialAchieve;
    Game().Play();
    const int balance = Balance();
    Catch();
    Post(MessageType::ShareCharacter);
    // The share reward hangs on this pending mark. Cancelling clears it, so the success posted
    // after the cancel pays nothing and leaves the share pause up.
    EXPECT_TRUE(Profile().HasPreSharePoster());
    Post(MessageType::CancelSharePoster);
    Post(MessageType::FinishSharePoster);  // nothing pending any more
    EXPECT_EQ(Game().State, RunGameStateType::SharePause);
    EXPECT_EQ(Balance(), balance);
    Post(MessageType::ShareCharacter);
    Post(MessageType::FinishSharePoster);
    // The first success used up the pending share, so this repeat adds neither reward: the total
    // stays balance + share + reward.
    Post(MessageType::FinishSharePoster);
    EXPECT_EQ(Game().State, RunGameStateType::Score);
    run.w.Frames(2);
    EXPECT_EQ(Balance(), balance + share + reward);
    EXPECT_TRUE(Profile().HasFinishTutorial);
}

TEST_F(Tutorial, LeavingInTheEndsFirstFrameKeepsTheRewardAndTheFlag) {
    Game().Play();
    const int balance = Balance();
    Catch();
    Post(MessageType::GameHidePauseLayer);
    Post(MessageType::OnClickAndroidBackButton);  // in Score: leave for the hub at once
    // No frame has run since the end was asked for, so the flag and the reward must be stored by
    // the messages themselves and cannot wait for an update.
    EXPECT_EQ(Stored("HasFinishTutorial"), 1);
    EXPECT_EQ(StoredCoins(), balance + DataBalance::Instance().Config.FinishTutorialAchieve);
    // The frames that follow must not pay the reward a second time.
    run.w.Frames(3);
    EXPECT_EQ(Balance(), balance + DataBalance::Instance().Config.FinishTutorialAchieve);
}

TEST_F(Tutorial, TheSkipMarksBothTutorialsFinishedAndSavesWithoutAReward) {
    Game().Play();
    const int balance = Balance();
    Die();
    Post(MessageType::SkipTutorial);
    Post(MessageType::SkipTutorial);
    EXPECT_TRUE(Profile().HasFinishTutorial);
    EXPECT_TRUE(Profile().HasFinishEduSelectTuturial);
    EXPECT_EQ(Stored("HasFinishTutorial"), 1);
    // The stored key and the profile field are spelled differently, so a search for one misses the
    // other.
    EXPECT_EQ(Stored("HasFinishEduSelectTutorial"), 1);
    EXPECT_EQ(Balance(), balance);
    EXPECT_FALSE(StateManager::Instance().EduState->IsGameFirstIn);
}

}  // namespace
}  // namespace CustomGame
