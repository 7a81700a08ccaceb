#pragma once
/// The run's and the tutorial's conductor. At scene start it builds the object pools and the seven gameplay
/// managers in a routine that does one step per frame, so that the loading screen keeps animating; then it
/// posts GamePlay and drives the managers every frame in BaseManagerType order. It replays a run by
/// resetting and re-initialising every manager, and lets them let go of what they hold before the scene is
/// left.
#include <array>
#include <functional>
#include <memory>

#include "frame/managers/BaseManager.h"
#include "frame/observers/Singletons.h"

namespace CustomGame {

class AiManager;
class CameraManager;
class CharacterManager;
class EffectManager;
class InputManager;
class LevelManager;
class ThemeManager;

class MainManager : public ScenePersistentSingleton<MainManager> {
public:
    static constexpr int kManagerCount = static_cast<int>(BaseManagerType::BaseManagerTypeCount);
    using ManagerFactory = std::function<std::unique_ptr<BaseManager>(BaseManagerType)>;

    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

    /// The manager at type viewed as T; null when it is missing or of another class.
    template <typename T>
    T* GetManager(BaseManagerType type) const {
        return dynamic_cast<T*>(m_managerArray[std::size_t(type)].get());
    }
    BaseManager* Manager(BaseManagerType type) const { return m_managerArray[std::size_t(type)].get(); }

    /// Replay: Reset on all seven, then Init on all seven, in this frame. Awake is not called again.
    void Reset();
    /// Destory on all seven before the scene is left. From then on the managers are no longer driven:
    /// what they held is gone, while the old scene goes on running during the hub's background load.
    void DestoryManagers();
    /// Starts the loading routine.
    void Loadding();
    /// The staged island change, one step a frame: the dinosaurs, then the theme manager's elements one a
    /// frame, then the camera's switch; one frame later FinishChangeTheme.
    void ChangeTheme();
    void OnDestory();

    bool NeedUpdate = false;

    /// The seven managers by class, filled in the loading step after the last one is made; null until then
    /// (and for a manager of another class).
    ThemeManager* Theme = nullptr;
    CharacterManager* Character = nullptr;
    AiManager* Ai = nullptr;
    EffectManager* Effect = nullptr;
    LevelManager* Level = nullptr;
    CameraManager* Camera = nullptr;
    InputManager* Input = nullptr;

    /// Where the managers come from (the class factory's table). Tests put their own in.
    static inline ManagerFactory Factory;

private:
    Engine::Routine LoaddingRoutine();
    Engine::Routine ChangeThemeRoutine();

    std::array<std::unique_ptr<BaseManager>, kManagerCount> m_managerArray;
};

}  // namespace CustomGame
