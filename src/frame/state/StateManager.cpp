/*
 * Builds the state holders once, then passes frame updates and scene switches on to them. Update
 * uses the holders without null tests, so m_isInit must turn true only after they are made.
 */
#include "frame/state/StateManager.h"

#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/MissionData.h"
#include "data/types/SceneType.h"
#include "run/states/RunStateManager.h"
#include "services/ads/AdStateManager.h"
#include "ui/UiStateManager.h"

namespace CustomGame {

// Constructor and destructor are defined here because unique_ptr needs the holders' complete types
// to destroy them.
StateManager::StateManager() = default;
StateManager::~StateManager() = default;

void StateManager::FirstInit() {
    FinishLoding = false;
    CurSceneType = SceneType::AppLoaddingScene;
    // AdState is made after the missions' holder.
    EduState = std::make_unique<EduStateManager>();
    RunState = std::make_unique<RunStateManager>();
    MissionState = std::make_unique<MissionStateManager>();
    AdState = std::make_unique<AdStateManager>();
    AdState->Init();
    const GameData* game = DataManager::Instance().GameData();
    // Without a profile the tutorial counts as not taught.
    TeachState = std::make_unique<TeachStateManager>(game && game->HasTeach);
    UiState = std::make_unique<UiStateManager>();
    m_isInit = true;
    HasInGame = false;
}

void StateManager::OnChangeScene(SceneType newType) {
    CurSceneType = newType;
    // RunState is null until FirstInit has run, hence the test; entering either run scene resets
    // it.
    if (RunState && (newType == SceneType::RunScene || newType == SceneType::TutorialScene)) RunState->Reset();
}

void StateManager::Update() {
    if (!m_isInit) return;
    MissionState->Update();
    if (CurSceneType == SceneType::RunScene || CurSceneType == SceneType::TutorialScene) {
        RunState->Update();
        MissionState->UpdateActivityMissionState();
    }
}

}  // namespace CustomGame
