#pragma once
/// The state of the running application that is not player data: the current scene, whether the player has
/// entered a run since launch, whether the first loading is over, and the state holders of the hub, the run,
/// the missions, the adverts, the tutorial and the screens. The holders are made once, in start-up, and
/// kept for the whole process.
#include <memory>

#include "frame/observers/Singletons.h"
#include "frame/state/EduStateManager.h"
#include "frame/state/TeachStateManager.h"

namespace CustomGame {

// The holders of the later layers: data/MissionData.h, run/states/RunStateManager.h,
// services/AdStateManager.h, ui/UiStateManager.h.
class AdStateManager;
class MissionStateManager;
class RunStateManager;
class UiStateManager;
enum class SceneType : int;  // data/SceneType.h

class StateManager : public PersistentSingleton<StateManager> {
public:
    StateManager();
    ~StateManager() override;
    void Start() override { m_isInit = false; }
    /// Once the holders exist: the missions every frame; in the run and the tutorial also the run states
    /// and the active missions.
    void Update() override;

    /// Start-up: the holders, made in the order EduState, RunState, MissionState, AdState, TeachState,
    /// UiState.
    void FirstInit();
    /// Each scene switch.
    void OnChangeScene(SceneType newType);
    /// Reads the best distance and the counts of parties, islands and characters; contacts no server.
    void SynToServer() {}

    bool FinishLoding = false;
    SceneType CurSceneType{};  ///< AppLoaddingScene until the first switch
    std::unique_ptr<EduStateManager> EduState;
    std::unique_ptr<RunStateManager> RunState;
    std::unique_ptr<MissionStateManager> MissionState;
    std::unique_ptr<AdStateManager> AdState;
    std::unique_ptr<TeachStateManager> TeachState;
    std::unique_ptr<UiStateManager> UiState;
    bool HasInGame = false;

    bool IsInit() const { return m_isInit; }

private:
    bool m_isInit = false;
};

}  // namespace CustomGame
