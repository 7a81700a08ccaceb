#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "../RunTestWorld.h"
#include "data/CharacterData.h"
#include "data/GameData.h"
#include "data/MissionData.h"
#include "data/PopularityData.h"
#include "data/SettingData.h"
#include "data/config/DataBalance.h"
#include "data/store/SecurityPrefs.h"
#include "engine/storage/Prefs.h"
#include "frame/messages/EventArgs.h"
#include "frame/messages/NotificationUtil.h"
#include "run/control/GameController.h"
#include "run/states/RunStateManager.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdStateManager.h"

namespace CustomGame {
namespace {

/// An advertising service that has every advert ready and answers when the test says so.
struct TestAds : AdService {
    bool HasCacheAd() override { return true; }
    bool HasCacheAd(AdPoint) override { return true; }
    void WatchAd(int index) override { asked.push_back(AdPoint(index)); }
    void PlayHZIncentivizedAd() override {}
    /// The service's answer to the last advert it was asked to play.
    void Answer(bool watched) {
        ASSERT_FALSE(asked.empty());
        const AdAnswer* row = AdManager::AnswerOf(asked.back());
        ASSERT_NE(row, nullptr);
        NotificationCenter::GetInstance().PostNotification(watched ? row->success : row->failure);
    }
    std::vector<AdPoint> asked;
};

struct SideFlows : ::testing::Test {
    Testing::RunWorld run;
    GameController* controller = nullptr;
    TestAds ads;

    void SetUp() override {
        controller = &run.w.world.CreateObject("GameController").AddComponent<GameController>();
        run.w.Frame();
    }
    void TearDown() override { AdManager::SetService(nullptr); }

    RunGameState& Game() { return *run.Run().Game; }
    RecordData& Records() { return run.Records(); }
    int Balance() { return Records().GlobalCoinNum(); }
    int Relives() { return Records().GetIntValue(RecordDataType::GlobalReliveNum); }
    static void Post(MessageType message) { NotificationUtil::NoArgsMessage(message); }
    static void Click(MessageType message, int state) {
        auto* args = NotificationCenter::GetInstance().LoadEventArgsAs<ButtonClickEventArgs>(message);
        ASSERT_NE(args, nullptr);
        args->Init(state);
        NotificationCenter::GetInstance().PostNotification(message, nullptr, args);
    }
    static MissionData& Missions() { return *DataManager::Instance().MissionData(); }

    /// The queue dies in a long run: the relive screen is up.
    void FirstDeath() {
        Game().Play();
        Game().AllCharacterDeadTime = 1;
        Records().SetValue(RecordDataType::CurRunTime, DataBalance::Instance().Config.ReliveMinTime + 1);
        Post(MessageType::GameOver);
        run.w.Frames(12);
        ASSERT_EQ(Game().State, RunGameStateType::ReliveAnswer);
    }
    /// After a relive the queue dies for good: the way to the score begins.
    void SecondDeath() {
        run.w.Frames(100);
        ASSERT_EQ(Game().State, RunGameStateType::Play);
        Game().AllCharacterDeadTime = 2;
        Post(MessageType::GameOver);
        run.w.Frames(3);
    }
    /// Every goal of the active missions is met, so that the score settles them.
    void MeetEveryMission() {
        const int balance = Balance(), coins = Records().GetIntValue(RecordDataType::CurCoinNum);
        for (int t = 0; t < int(RecordDataType::RecordDataTypeCount); ++t) {
            const auto type = RecordDataType(t);
            if (auto* list = dynamic_cast<RecordDataIntArrayElement*>(&Records().GetDataElement(type))) {
                for (int i = 0; i < list->ElementNum(); ++i) list->AddValue(i, 100000);
            } else {
                Records().AddValue(type, 100000);
            }
        }
        Records().SetGlobalCoinNum(balance);
        Records().SetValue(RecordDataType::CurCoinNum, coins);
        Missions().UpdateActivityMissionState();
    }
    void SettleScore() {
        run.w.Frames(70);
        ASSERT_EQ(Game().State, RunGameStateType::Score);
    }
};

TEST_F(SideFlows, ACoinReliveNeedsTheBalanceAndAnOpenOfferAndPaysOnce) {
    const int price = DataBalance::Instance().RelivePrice();
    ASSERT_GT(price, 0);
    FirstDeath();
    Records().SetGlobalCoinNum(price - 1);
    Post(MessageType::GameCoinRelive);
    EXPECT_EQ(Game().State, RunGameStateType::ReliveAnswer);
    EXPECT_EQ(Balance(), price - 1);
    EXPECT_EQ(Relives(), 0);

    Records().SetGlobalCoinNum(price * 2);
    Post(MessageType::GameCoinRelive);
    Post(MessageType::GameCoinRelive);  // the second tap reaches a screen that is closing
    Post(MessageType::GameAdRelive);
    Post(MessageType::GameReliveSkip);  // its "no thanks", or its countdown running out, as it closes
    EXPECT_EQ(Game().State, RunGameStateType::Play);
    EXPECT_EQ(Balance(), price);
    EXPECT_EQ(Relives(), 1);
    EXPECT_FALSE(StateManager::Instance().AdState->WatchAdRelive);
    EXPECT_EQ(Engine::Prefs::Current().GetInt("GlobalCoinNum", -1), price);

    // A relive declined or timed out closes the offer too.
    SecondDeath();
    Game().AllCharacterDeadTime = 1;
    Game().Play();
    Post(MessageType::GameOver);
    Post(MessageType::GameReliveSkip);
    Post(MessageType::GameCoinRelive);
    EXPECT_EQ(Balance(), price);
    EXPECT_EQ(Relives(), 1);
}

TEST_F(SideFlows, AnOwedReliveAdvertSettlesTheScoreAsItWasWatchedOrNot) {
    AdManager::SetService(&ads);
    struct Case {
        bool watched;
        int coinsAfter;  // the run's coins on the score screen
        int balanceGain;
    };
    for (const Case c : {Case{true, 2 * 50, 2 * 50}, Case{false, 50, 0}}) {
        ads.asked.clear();
        Game().WatchMustReliveAd = true;
        Game().TwiceScore = false;
        Records().SetValue(RecordDataType::CurCoinNum, 0);
        FirstDeath();
        Post(MessageType::GameAdRelive);
        Post(MessageType::GameAdRelive);
        EXPECT_EQ(Relives(), c.watched ? 1 : 2);
        const int before = Balance();
        run.Run().Record->AddCoin(50);
        DataManager::Instance().CharacterData()->FindCharacter(0);  // the twice-coin dinosaur
        SecondDeath();
        ASSERT_EQ(Game().State, RunGameStateType::BeforeScore);
        ASSERT_EQ(ads.asked, std::vector<AdPoint>{AdPoint::Resurgence});
        EXPECT_FALSE(StateManager::Instance().AdState->WatchAdRelive);
        ads.Answer(c.watched);
        SettleScore();
        EXPECT_EQ(Records().GetIntValue(RecordDataType::CurCoinNum), c.coinsAfter) << c.watched;
        EXPECT_EQ(Balance() - before, c.balanceGain) << c.watched;
        EXPECT_EQ(Engine::Prefs::Current().GetInt("GlobalCoinNum", -1), Balance());
        // Neither a late answer nor a replay settles again.
        ads.Answer(true);
        run.w.Frames(70);
        EXPECT_EQ(Balance() - before, c.balanceGain) << c.watched;
        Post(MessageType::GameRestart);
        run.w.Frames(120);
    }
}

TEST_F(SideFlows, TheDoubleUpAndTheSpecialBoxSettleTheScoreOnSuccessAndOnFailure) {
    AdManager::SetService(&ads);
    DataManager::Instance().CharacterData()->FindCharacter(0);
    // The box's contents were drawn when the big box was taken on the course.
    ASSERT_GT(DataBalance::Instance().GetSpecialBoxItem(1), 0);
    ASSERT_GT(DataBalance::Instance().GetSpecialBoxItem(2), 0);
    struct Case {
        bool bigBox;  // the big box was used: the special box is offered, else the double-up
        bool watched;
    };
    for (const Case c : {Case{false, true}, Case{false, false}, Case{true, true}, Case{true, false}}) {
        ads.asked.clear();
        Records().SetValue(RecordDataType::CurCoinNum, 0);
        run.Run().Record->AddCoin(50);
        run.Run().Item->HasUseBigBox = c.bigBox;
        MeetEveryMission();
        Game().Play();
        Game().AllCharacterDeadTime = 2;
        const int before = Balance();
        const int popularity = DataManager::Instance().PopularityData()->PopularityValue();
        Post(MessageType::GameOver);
        run.w.Frames(3);
        const int missionCoins = Missions().GetAllScoreAchieve();
        ASSERT_GT(missionCoins, 0);
        ASSERT_EQ(Game().State, RunGameStateType::BeforeScore);
        // The offer's watch button asks for its advert; the service answers.
        Click(MessageType::WatchAd, int(c.bigBox ? AdPoint::SpecialBox : AdPoint::Doubleup));
        ASSERT_EQ(ads.asked.size(), 1u);
        ads.Answer(c.watched);
        SettleScore();
        const int runCoins = (50 + missionCoins) * (!c.bigBox && c.watched ? 2 : 1) * 2;
        EXPECT_EQ(Records().GetIntValue(RecordDataType::CurCoinNum), runCoins) << c.bigBox << c.watched;
        const int box = c.bigBox && c.watched ? DataBalance::Instance().GetLastSpecialBoxItem(1) : 0;
        EXPECT_EQ(Balance() - before, runCoins - 50 + box) << c.bigBox << c.watched;
        EXPECT_EQ(DataManager::Instance().PopularityData()->PopularityValue() > popularity, c.bigBox && c.watched);
        EXPECT_FALSE(Game().TwiceScore && c.bigBox);
        Post(MessageType::GameRestart);
        run.w.Frames(120);
    }
}

TEST_F(SideFlows, AMissionChangePaysOnlyWhenAMissionWasReplacedAndSavesIt) {
    const int price = DataBalance::Instance().Config.MissionChangePrice;
    const int old = Missions().GetActivityMissionElementId(0);
    ASSERT_GE(old, 0);
    Records().SetGlobalCoinNum(price - 1);
    Click(MessageType::ChangeMission, 0);
    EXPECT_EQ(Missions().GetActivityMissionElementId(0), old);

    Records().SetGlobalCoinNum(price);  // exactly the price goes through
    Click(MessageType::ChangeMission, 0);
    const int next = Missions().GetActivityMissionElementId(0);
    EXPECT_NE(next, old);
    EXPECT_EQ(Balance(), 0);
    EXPECT_EQ(Engine::Prefs::Current().GetInt("GlobalCoinNum", -1), 0);
    // Saved with the coins: a fresh read of the store finds the new mission in the slot.
    const std::string stored = SecurityPrefs::GetString("ActivityMissionList");
    EXPECT_EQ(stored.substr(0, stored.find(',')), std::to_string(next));

    // A slot that does not exist, or an empty pool, costs nothing.
    Records().SetGlobalCoinNum(price * 10);
    Click(MessageType::ChangeMission, 7);
    EXPECT_EQ(Balance(), price * 10);
    // Slot 1 is completed again and again until no mission is left to draw.
    while (!Missions().UnShowPool().empty()) {
        Missions().GetMissionElementData(Missions().GetActivityMissionElementId(1)).State = MissionState::Score;
        Missions().UpdateScoreMission();
        Missions().FinishScoreMission();
    }
    const int kept = Missions().GetActivityMissionElementId(0);
    Click(MessageType::ChangeMission, 0);
    EXPECT_EQ(Missions().GetActivityMissionElementId(0), kept);
    EXPECT_EQ(Balance(), price * 10);
}

TEST_F(SideFlows, TheCaughtDinosaursShareWaitsInItsOwnPauseAndPaysOnce) {
    Game().Play();
    NotificationUtil::CatchNewCharacter(50);
    EXPECT_EQ(Game().LastNewCharacterId, 50);
    run.w.Frames(20);
    EXPECT_EQ(Game().State, RunGameStateType::Play);  // 0.4 s of game time first
    run.w.Frames(10);
    EXPECT_EQ(Game().State, RunGameStateType::SharePause);
    EXPECT_EQ(CustomTimeManager::GetFpsRate(), 0);

    GameData& profile = *DataManager::Instance().GameData();
    const int reward = DataBalance::Instance().Config.ShareCharacterAchieve;
    const int before = Balance();
    Post(MessageType::ShareCharacter);
    Post(MessageType::CancelSharePoster);  // a cancelled share leaves the pause up
    EXPECT_FALSE(profile.HasPreSharePoster());
    EXPECT_EQ(Game().State, RunGameStateType::SharePause);
    Post(MessageType::FinishSharePoster);  // nothing pending: nothing paid
    EXPECT_EQ(Balance(), before);

    Post(MessageType::ShareCharacter);
    Post(MessageType::FinishSharePoster);
    Post(MessageType::FinishSharePoster);
    EXPECT_EQ(Balance(), before + reward);
    EXPECT_EQ(Game().State, RunGameStateType::Play);
    EXPECT_EQ(CustomTimeManager::GetFpsRate(), 1);

    // The back key on the share pause closes it as its close button does; the score's share pays nothing.
    NotificationUtil::CatchNewCharacter(51);
    run.w.Frames(30);
    ASSERT_EQ(Game().State, RunGameStateType::SharePause);
    Post(MessageType::OnClickAndroidBackButton);
    EXPECT_EQ(Game().State, RunGameStateType::Play);
    Post(MessageType::ShareGame);
    run.w.Frame();
    Post(MessageType::FinishSharePoster);
    EXPECT_EQ(Balance(), before + reward);
}

TEST_F(SideFlows, SwitchesOfTheSettingsAndTheRecording) {
    SettingData& settings = *DataManager::Instance().SettingData();
    const bool music = settings.OpenMusic(), sound = settings.OpenSound();
    Post(MessageType::MusicSwitch);
    Post(MessageType::SoundSwitch);
    EXPECT_EQ(settings.OpenMusic(), !music);
    EXPECT_EQ(settings.OpenSound(), !sound);
    Click(MessageType::HandleSwitch, int(HandleType::High));
    EXPECT_EQ(settings.HandleType(), HandleType::High);
    Click(MessageType::HandleSwitch, 9);  // no such steering: kept
    EXPECT_EQ(settings.HandleType(), HandleType::High);
    Post(MessageType::ScoreGame);
    EXPECT_TRUE(DataManager::Instance().GameData()->HasScoreGame);

    // The record button pauses; the recording flips only after the resume.
    Game().Play();
    Post(MessageType::RecordSwitch);
    EXPECT_EQ(Game().State, RunGameStateType::Pause);
    run.w.Frames(30);
    EXPECT_FALSE(Game().IsRecord);
    Post(MessageType::GameResume);
    run.w.Frames(30);
    EXPECT_TRUE(Game().IsRecord);
    EXPECT_FALSE(Game().HasRecordCache);
    Post(MessageType::RecordSwitch);
    Post(MessageType::GameResume);
    run.w.Frames(30);
    EXPECT_FALSE(Game().IsRecord);
    EXPECT_TRUE(Game().HasRecordCache);
    // A refused recording drops what was recorded.
    Post(MessageType::GameResume);
    Game().IsRecord = true;
    Post(MessageType::DisagreeRecord);
    run.w.Frame();
    EXPECT_FALSE(Game().IsRecord);
    EXPECT_FALSE(Game().HasRecordCache);
    // Showing the recording is refused while it is being shown.
    Post(MessageType::ShowRecord);
    EXPECT_TRUE(Game().IsShowRecordCache);
    Post(MessageType::ShowRecord);
    Post(MessageType::GameResume);
    run.w.Frames(30);
    EXPECT_FALSE(Game().IsShowRecordCache);
}

}  // namespace
}  // namespace CustomGame
