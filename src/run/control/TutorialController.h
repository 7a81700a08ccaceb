#pragma once
/// The tutorial scene's controller: a short run whose goal is to catch one dinosaur. Play begins as soon as
/// the opening show ends, every game over offers a free relive (or a skip to the hub), and catching the
/// dinosaur opens the share pause, whose close button, a successful share or the back key ends the tutorial
/// with its coin reward on the tutorial's own score screen. Over the lesson's first stretch the head is kept
/// on the sand, so a new player's first wide swipes cannot run the queue off the island.
#include "engine/scene/Routine.h"
#include "frame/observers/ComponentObserver.h"
#include "run/states/RunGameState.h"

namespace CustomGame {

class RecyclableEventArgs;

class TutorialController : public ComponentObserver {
public:
    /// Resets the run states and registers the handlers.
    void Start() override;
    /// Keeps the head on the sand while the lesson's first stretch lasts.
    void Update() override;

    void ChangeTheme(void* sender, RecyclableEventArgs* args);
    void GamePlay(void* sender, RecyclableEventArgs* args);
    void GameOver(void* sender, RecyclableEventArgs* args);
    void GameRestart(void* sender, RecyclableEventArgs* args);
    void GamePause(void* sender, RecyclableEventArgs* args);
    void GameResume(void* sender, RecyclableEventArgs* args);
    /// The end of the tutorial: the share pause's close button, a successful share, the back key there.
    void GameScore(void* sender, RecyclableEventArgs* args);
    void ChangeToEduGame(void* sender, RecyclableEventArgs* args);
    void HandleSwitch(void* sender, RecyclableEventArgs* args);
    void FinishShowStartAnimator(void* sender, RecyclableEventArgs* args);
    void CatchNewCharacter(void* sender, RecyclableEventArgs* args);
    void FinishSharePoster(void* sender, RecyclableEventArgs* args);
    void CancelSharePoster(void* sender, RecyclableEventArgs* args);
    void FreeRelive(void* sender, RecyclableEventArgs* args);
    void SkipTutorial(void* sender, RecyclableEventArgs* args);
    void ShareCharacter(void* sender, RecyclableEventArgs* args);
    void OnClickAndroidBackButton(void* sender, RecyclableEventArgs* args);

    /// Rate factors of the relive prompt and the relive, as in a run.
    static constexpr float kOfferFirstDecay = 0.995f;
    static constexpr float kOfferSecondDecay = 0.7f;
    static constexpr float kOfferShowBelow = 0.95f;
    static constexpr float kOfferFloor = 0.1f;
    static constexpr float kReliveGrowth = 1.03f;
    /// The first stretch, in metres of the run, and how far from the middle the head may go meanwhile (the
    /// sand reaches 28 to each side, and the edge's trigger starts at 29).
    static constexpr int kSandRailDistance = 50;
    static constexpr float kSandRailHalfWidth = 23;

private:
    Engine::Routine DelayShowStartAnimator();
    Engine::Routine DelayShowReliveLayer();
    Engine::Routine DelayRelive();
    Engine::Routine DelaySharePause();
    Engine::Routine DelayShareCharacter();
    Engine::Routine DelayShowScoreLayer();
    /// The end's reward and save, once, whichever comes first: the end's own step or leaving for the hub.
    void FinishTutorial();

    // The free relive prompt is up and has not been answered.
    bool m_reliveOnOffer = false;
    // The tutorial's end has begun: its reward is paid once.
    bool m_ended = false;
    // The end's reward and save are still to come.
    bool m_rewardOwed = false;
    // The tutorial is being left for the hub.
    bool m_leaving = false;
    // A replay is on its way; a second request meanwhile is ignored.
    bool m_restarting = false;
    // What a resume returns to: play, or the island change that the pause fell into.
    RunGameStateType m_resumeState = RunGameStateType::Play;
};

}  // namespace CustomGame
