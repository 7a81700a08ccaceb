#pragma once
/// The run scene's controller: drives a run's life from the moment the managers are up to the replay or
/// the way back to the hub. Start, opening show, mission screen, play, pause and resume, game over with
/// the relive offer and its slow-down, the relive's speed-up, the way to the score, replay, island changes
/// and the back key. Everything happens in message handlers and in routines it runs on itself.
#include "engine/scene/Routine.h"
#include "frame/observers/ComponentObserver.h"
#include "run/states/RunGameState.h"

namespace CustomGame {

class RecyclableEventArgs;

class GameController : public ComponentObserver {
public:
    /// Resets the run states and registers the handlers.
    void Start() override;

    void ChangeTheme(void* sender, RecyclableEventArgs* args);
    void GamePlay(void* sender, RecyclableEventArgs* args);
    void GameOver(void* sender, RecyclableEventArgs* args);
    void GameReliveSkip(void* sender, RecyclableEventArgs* args);
    void GameRestart(void* sender, RecyclableEventArgs* args);
    void GamePause(void* sender, RecyclableEventArgs* args);
    void GameResume(void* sender, RecyclableEventArgs* args);
    void ChangeToEduGame(void* sender, RecyclableEventArgs* args);
    void FinishShowStartAnimator(void* sender, RecyclableEventArgs* args);
    void RealStartGame(void* sender, RecyclableEventArgs* args);
    void OnClickAndroidBackButton(void* sender, RecyclableEventArgs* args);

    /// A paid relive (coins or advert): stops the routines and brings the queue back at rising speed.
    void StartRelive();
    /// From the game over to the score: the missions are settled, then the score screen.
    void GameScore();
    void ScoreMission();

    /// Rate factors of the relive offer and the relive.
    static constexpr float kOfferFirstDecay = 0.995f;
    static constexpr float kOfferSecondDecay = 0.7f;
    static constexpr float kOfferShowBelow = 0.95f;
    static constexpr float kOfferFloor = 0.1f;
    static constexpr float kReliveGrowth = 1.03f;

private:
    Engine::Routine DelayShowStartAnimator();
    Engine::Routine DelayShowReliveLayer();
    Engine::Routine DelayRelive();
    Engine::Routine DelayGameOver();
    Engine::Routine DelayShowScoreLayer();
    /// The score's settlement and the save; once per score, whichever comes first: the score routine's
    /// last step, a replay or leaving for the hub.
    void FinishScore();

    // The score screen was reached and its settlement is still owed.
    bool m_scoreOwed = false;
    // A replay is on its way; a second request meanwhile is ignored.
    bool m_restarting = false;
    // The mission screen waits for its start button (the back key does the same).
    bool m_missionScreen = false;
    // What a resume returns to: play, or the island change that the pause fell into.
    RunGameStateType m_resumeState = RunGameStateType::Play;
};

}  // namespace CustomGame
