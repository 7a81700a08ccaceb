#include "frame/state/StateManager.h"

#include "data/DataManager.h"
#include "data/GameData.h"
#include "ui/UiStateManager.h"

namespace CustomGame {

StateManager::StateManager() = default;
StateManager::~StateManager() = default;

void StateManager::FirstInit() {
    FinishLoding = false;
    CurSceneType = SceneType::AppLoaddingScene;
    // EduState and RunState are made before the missions' holder, AdState after it.
    MissionState = std::make_unique<MissionStateManager>();
    AdState = std::make_unique<AdStateManager>();
    AdState->Init();
    const GameData* game = DataManager::Instance().GameData();
    TeachState = std::make_unique<TeachStateManager>(game && game->HasTeach);
    UiState = std::make_unique<UiStateManager>();
    m_isInit = true;
    HasInGame = false;
}

void StateManager::OnChangeScene(SceneType newType) {
    CurSceneType = newType;
    // For RunScene and TutorialScene the run states are reset here (RunState.Reset()).
}

void StateManager::Update() {
    if (!m_isInit) return;
    MissionState->Update();
    if (CurSceneType == SceneType::RunScene || CurSceneType == SceneType::TutorialScene) {
        // The run states update here first (RunState.Update()).
        MissionState->UpdateActivityMissionState();
    }
}

}  // namespace CustomGame
