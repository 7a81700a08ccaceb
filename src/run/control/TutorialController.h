#pragma once
/// The tutorial scene's controller: a short run whose goal is to catch one dinosaur. Play begins as soon as
/// the opening show ends, every game over offers a free relive (or a skip to the hub), and catching the
/// dinosaur opens the share pause, whose close button, a successful share or the back key ends the tutorial
/// with its coin reward on the tutorial's own score screen. Over the lesson's first stretch the head is kept
/// on the sand, so a new player's first wide swipes cannot run the queue off the island.
#include "engine/scene/Routine.h"
#include "run/control/RunControllerBase.h"

namespace CustomGame {

class RecyclableEventArgs;

class TutorialController : public RunControllerBase {
public:
    /// Resets the run states and registers the handlers.
    void Start() override;
    /// Keeps the head on the sand while the lesson's first stretch lasts.
    void Update() override;

    void GamePlay(void* sender, RecyclableEventArgs* args);
    void GameOver(void* sender, RecyclableEventArgs* args);
    void GamePause(void* sender, RecyclableEventArgs* args);
    /// The end of the tutorial: the share pause's close button, a successful share, the back key there.
    void GameScore(void* sender, RecyclableEventArgs* args);
    void ChangeToEduGame(void* sender, RecyclableEventArgs* args);
    void FinishShowStartAnimator(void* sender, RecyclableEventArgs* args);
    void FinishSharePoster(void* sender, RecyclableEventArgs* args);
    void FreeRelive(void* sender, RecyclableEventArgs* args);
    void SkipTutorial(void* sender, RecyclableEventArgs* args);
    void OnClickAndroidBackButton(void* sender, RecyclableEventArgs* args);

    /// The first stretch, in metres of the run, and how far from the middle the head may go meanwhile (the
    /// sand reaches 28 to each side, and the edge's trigger starts at 29).
    static constexpr int kSandRailDistance = 50;
    static constexpr float kSandRailHalfWidth = 23;

private:
    Engine::Routine DelayShowScoreLayer();
    /// The end's reward and save, once, whichever comes first: the end's own step or leaving for the hub.
    void FinishTutorial();

    // The tutorial's end has begun: its reward is paid once.
    bool m_ended = false;
    // The end's reward and save are still to come.
    bool m_rewardOwed = false;
    // The tutorial is being left for the hub.
    bool m_leaving = false;
};

}  // namespace CustomGame
