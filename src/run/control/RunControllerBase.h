#pragma once
/// What the run's and the tutorial's controllers do alike: pause and resume, the relive offer's slow-down
/// and the relive's speed-up, the replay, the share pause and the share of the caught dinosaur, the
/// steering switch and the way back to the hub. Each controller registers its own handlers.
#include <string_view>

#include "data/types/UiLayerType.h"
#include "engine/scene/Routine.h"
#include "frame/observers/ComponentObserver.h"
#include "run/states/RunGameState.h"

namespace CustomGame {

class RecyclableEventArgs;

class RunControllerBase : public ComponentObserver {
public:
    void ChangeTheme(void* sender, RecyclableEventArgs* args);
    void GameResume(void* sender, RecyclableEventArgs* args);
    /// Replay: the run starts again from the opening show.
    void GameRestart(void* sender, RecyclableEventArgs* args);
    void HandleSwitch(void* sender, RecyclableEventArgs* args);
    void CatchNewCharacter(void* sender, RecyclableEventArgs* args);
    void ShareCharacter(void* sender, RecyclableEventArgs* args);
    void CancelSharePoster(void* sender, RecyclableEventArgs* args);

    /// The text that goes with every share of the run.
    static constexpr std::string_view kShareText = "Ombrel";
    /// The index of the pending share that stands for the caught dinosaur (it marks no poster).
    static constexpr int kCharacterShareIndex = 1000;
    /// Game seconds from the catch to the share pause.
    static constexpr float kSharePauseDelay = 0.4f;

    /// Rate factors of the relive offer and the relive.
    static constexpr float kOfferFirstDecay = 0.995f;
    static constexpr float kOfferSecondDecay = 0.7f;
    static constexpr float kOfferShowBelow = 0.95f;
    static constexpr float kOfferFloor = 0.1f;
    static constexpr float kReliveGrowth = 1.03f;

protected:
    /// Rate 0, the pause screen, and where the resume returns to.
    void Pause();
    /// Stops every routine of the controller; a replay on its way goes with them.
    void StopRoutines();
    /// Full speed, the run's records cleared, the loading screen hidden and the opening show started.
    void BeginRun();
    /// The camera's opening show, and the message that plays the opening animation.
    static void StartOpeningShow();
    /// The opening show is over: the head of the queue is placed and the show's camera is given back.
    static void EndOpeningShow();
    /// The relive screen's answer is awaited: a relive or a refusal is taken only then, and only once.
    bool TakeReliveOffer();
    /// Stops the routines and brings the queue back at rising speed, closing the relive's screen.
    void BeginRelive(UiLayerType prompt);
    /// The pending share of the game data pays its reward once; false when nothing was pending.
    static bool PayPendingShare();
    /// The run's screens are closed and the managers let go; then the hub loads.
    void LeaveForTheHub(UiLayerType scoreLayer);
    /// The loading screen, the managers let go and the screens reset.
    static void UnloadRun();
    /// The hub is entered from a run: it need not wait for the start-up's loading animation.
    static void ToTheHub();
    /// What a replay settles before it begins.
    virtual void BeforeReplay() {}

    /// The game slows frame by frame; the relive's screen comes up on the way, and the rate rests at its floor.
    Engine::Routine DelayShowReliveLayer(UiLayerType prompt);
    Engine::Routine DelayRelive(UiLayerType prompt);
    Engine::Routine DelayShowStartAnimator();
    Engine::Routine DelaySharePause();
    Engine::Routine DelayShareCharacter();

    // A replay is on its way; a second request meanwhile is ignored.
    bool m_restarting = false;
    // The relive screen is up and has not been answered.
    bool m_reliveOnOffer = false;
    // What a resume returns to: play, or the island change that the pause fell into.
    RunGameStateType m_resumeState = RunGameStateType::Play;

private:
    /// Where a resume is to return to, taken as play stops.
    void RememberResumeState();
};

}  // namespace CustomGame
