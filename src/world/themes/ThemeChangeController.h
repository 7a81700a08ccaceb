#pragma once
/// The UFO show of the island change and of every run's opening: drives the show's animator ("state" 0
/// idle, -1 landing, 1 take-off) and turns the clips' events into messages. The show's timing is the
/// animation's; the re-theming itself is the main manager's routine.
#include <string_view>

#include "frame/observers/ComponentObserver.h"

namespace Engine {
class Animator;
}

namespace CustomGame {

class RecyclableEventArgs;

class ThemeChangeController : public ComponentObserver {
public:
    void Start() override;
    /// The clips' events: ChangeTheme, ShowUfoLandEffect and FinishChangeTheme.
    bool OnMessage(std::string_view method, std::string_view argument) override;

    void ShowStartAnimator(void* sender, RecyclableEventArgs* args);
    void GameOver(void* sender, RecyclableEventArgs* args);
    void StartChangeTheme(void* sender, RecyclableEventArgs* args);
    void FinshChangeTheme(void* sender, RecyclableEventArgs* args);

    /// The animation events.
    void ChangeTheme();
    void ShowUfoLandEffect();
    void FinishChangeTheme();

    bool IsStartShow() const { return m_startShow; }

private:
    void SetState(int state);

    Engine::Animator* m_animator = nullptr;
    bool m_startShow = true;  ///< the show being played opens the run
};

}  // namespace CustomGame
