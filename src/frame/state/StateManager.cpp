#include "frame/state/StateManager.h"

#include "frame/startup/PlayerFlags.h"

namespace CustomGame {

void StateManager::FirstInit() {
    FinishLoding = false;
    CurSceneType = SceneType::AppLoaddingScene;
    // EduState, RunState, MissionState and AdState are made here, in that order, before TeachState.
    TeachState = std::make_unique<TeachStateManager>(PlayerFlags::HasTeach());
    // UiState follows TeachState.
    m_isInit = true;
    HasInGame = false;
}

void StateManager::OnChangeScene(SceneType newType) {
    CurSceneType = newType;
    // For RunScene and TutorialScene the run states are reset here (RunState.Reset()).
}

}  // namespace CustomGame
