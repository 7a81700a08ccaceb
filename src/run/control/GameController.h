#pragma once
/// The run scene's controller: drives a run's life from the moment the managers are up to the replay or
/// the way back to the hub. Start, opening show, mission screen, play, pause and resume, game over with
/// the relive offer and its slow-down, the relive's speed-up, the way to the score, replay, island changes
/// and the back key. Everything happens in message handlers and in routines it runs on itself.
#include "engine/scene/Routine.h"
#include "run/control/RunControllerBase.h"

namespace CustomGame {

class RecyclableEventArgs;

class GameController : public RunControllerBase {
public:
    /// Resets the run states and registers the handlers.
    void Start() override;

    void GamePlay(void* sender, RecyclableEventArgs* args);
    void GameOver(void* sender, RecyclableEventArgs* args);
    void GameReliveSkip(void* sender, RecyclableEventArgs* args);
    void GamePause(void* sender, RecyclableEventArgs* args);
    void ChangeToEduGame(void* sender, RecyclableEventArgs* args);
    void FinishShowStartAnimator(void* sender, RecyclableEventArgs* args);
    void RealStartGame(void* sender, RecyclableEventArgs* args);
    void OnClickAndroidBackButton(void* sender, RecyclableEventArgs* args);

    // Side flows: paid relives, the advertisement answers, sharing, rating, the mission change and the
    // switches of the settings and of the screen recording.
    void GameCoinRelive(void* sender, RecyclableEventArgs* args);
    void GameAdRelive(void* sender, RecyclableEventArgs* args);
    void SuccessShowReliveAd(void* sender, RecyclableEventArgs* args);
    void FailShowReliveAd(void* sender, RecyclableEventArgs* args);
    void WatchScoreTwiceCoinAdSuccess(void* sender, RecyclableEventArgs* args);
    void WatchScoreTwiceCoinAdFail(void* sender, RecyclableEventArgs* args);
    void WatchSpecialBoxAdSuccess(void* sender, RecyclableEventArgs* args);
    void WatchSpecialBoxAdFail(void* sender, RecyclableEventArgs* args);
    void WatchAd(void* sender, RecyclableEventArgs* args);
    void ScoreShare(void* sender, RecyclableEventArgs* args);
    void FinishSharePoster(void* sender, RecyclableEventArgs* args);
    void ScoreGame(void* sender, RecyclableEventArgs* args);
    void ChangeMission(void* sender, RecyclableEventArgs* args);
    void MusicSwitch(void* sender, RecyclableEventArgs* args);
    void SoundSwitch(void* sender, RecyclableEventArgs* args);
    void RecordSwitch(void* sender, RecyclableEventArgs* args);
    void ShowRecording(void* sender, RecyclableEventArgs* args);
    void DisagreeRecord(void* sender, RecyclableEventArgs* args);

    /// Game seconds of the recording switches' waits.
    static constexpr float kRecordDelay = 0.3f;

    /// A paid relive (coins or advert): stops the routines and brings the queue back at rising speed.
    void StartRelive();
    /// From the game over to the score: the missions are settled, then the score screen.
    void GameScore();
    void ScoreMission();

private:
    Engine::Routine DelayGameOver();
    Engine::Routine DelayShowScoreLayer();
    Engine::Routine DelayOpenBox();
    Engine::Routine DelayDoubleup();
    Engine::Routine DelayShareImage();
    Engine::Routine DelayRecord();
    Engine::Routine DisagreeRecord();
    Engine::Routine DelayShowRecording();
    /// The score's advertisement offers while no relive advertisement was missed; true when one is made.
    bool OfferScoreAd();
    /// The run's coins at the score: mission rewards and doublings, or the take-back after a missed
    /// relive advertisement.
    void SettleCoins();
    /// The side flows' registrations, at their places in the order of the handlers.
    void RegisterSwitches();
    void RegisterSharesAndAds();
    /// The score's settlement and the save; once per score, whichever comes first: the score routine's
    /// last step, a replay or leaving for the hub.
    void FinishScore();
    /// A replay in the score's first second must not lose what the score was still to settle and save.
    void BeforeReplay() override;

    // The score screen was reached and its settlement is still owed.
    bool m_scoreOwed = false;
    // The mission screen waits for its start button (the back key does the same).
    bool m_missionScreen = false;
};

}  // namespace CustomGame
