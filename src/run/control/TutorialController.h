#pragma once
/// The tutorial scene's controller: a short run whose goal is to catch one dinosaur. Play begins as soon as
/// the opening show ends, every game over offers a free relive (or a skip to the hub), and catching the
/// dinosaur opens the share pause, whose close button, a successful share or the back key ends the tutorial
/// with its coin reward on the tutorial's own score screen.
#include "engine/scene/Routine.h"
#include "run/control/RunControllerBase.h"

namespace CustomGame {

class RecyclableEventArgs;

class TutorialController : public RunControllerBase {
public:
    /// Resets the run states and registers the handlers.
    void Start() override;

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
