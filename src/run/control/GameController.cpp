#include "run/control/GameController.h"

#include "data/DataManager.h"
#include "data/MissionData.h"
#include "data/config/DataBalance.h"
#include "data/record/RecordData.h"
#include "frame/managers/MainManager.h"
#include "frame/messages/EventHandler.h"
#include "frame/messages/NotificationUtil.h"
#include "frame/pools/PoolManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/state/StateManager.h"
#include "frame/time/CustomTimeManager.h"
#include "run/camera/CameraManager.h"
#include "run/input/InputManager.h"
#include "run/queue/CharacterManager.h"
#include "run/states/RunStateManager.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdStateManager.h"
#include "services/audio/AudioManager.h"
#include "ui/UiManager.h"
#include "world/level/LevelConfigManager.h"

namespace CustomGame {
namespace {

RunStateManager& Run() {
    return *StateManager::Instance().RunState;
}

RunGameState& Game() {
    return *Run().Game;
}

template <typename T>
T* RunManager(BaseManagerType type) {
    return MainManager::HasInstance() ? MainManager::Instance().GetManager<T>(type) : nullptr;
}

void ResetRunRecords() {
    if (DataManager* data = DataManager::Live())
        if (RecordData* records = data->RecordData()) records->ResetUnPersistedData();
}

void StartCameraShow() {
    if (auto* camera = RunManager<CameraManager>(BaseManagerType::Camera)) camera->ShowStartAnimator();
}

void MusicBackground() {
    if (AudioManager::HasInstance()) AudioManager::Instance().MusicBackGroud();
}

void MusicForeground() {
    if (AudioManager::HasInstance()) AudioManager::Instance().MusicForeGround();
}

void Show(UiLayerType layer) {
    if (UiManager::HasInstance()) UiManager::Instance().ShowLayer(layer);
}

void Hide(UiLayerType layer) {
    if (UiManager::HasInstance()) UiManager::Instance().HideLayer(layer);
}

void RearmSteering() {
    if (auto* input = RunManager<InputManager>(BaseManagerType::Input)) input->OnFocus();
}

}  // namespace

void GameController::Start() {
    Run().Reset();
    using H = EventHandler;
    AddEventHandler(MessageType::ChangeTheme, H::Bind<&GameController::ChangeTheme>(this));
    AddEventHandler(MessageType::GamePlay, H::Bind<&GameController::GamePlay>(this));
    AddEventHandler(MessageType::GameOver, H::Bind<&GameController::GameOver>(this));
    AddEventHandler(MessageType::GameReliveSkip, H::Bind<&GameController::GameReliveSkip>(this));
    AddEventHandler(MessageType::GameAdRelive, H::Bind<&GameController::GameAdRelive>(this));
    AddEventHandler(MessageType::GameCoinRelive, H::Bind<&GameController::GameCoinRelive>(this));
    AddEventHandler(MessageType::GameRestart, H::Bind<&GameController::GameRestart>(this));
    AddEventHandler(MessageType::GamePause, H::Bind<&GameController::GamePause>(this));
    AddEventHandler(MessageType::GameResume, H::Bind<&GameController::GameResume>(this));
    AddEventHandler(MessageType::GameHidePauseLayer, H::Bind<&GameController::GameResume>(this));
    AddEventHandler(MessageType::ToEduGame, H::Bind<&GameController::ChangeToEduGame>(this));
    RegisterSwitches();
    AddEventHandler(MessageType::FinishShowStartAnimator, H::Bind<&GameController::FinishShowStartAnimator>(this));
    AddEventHandler(MessageType::RealStartGame, H::Bind<&GameController::RealStartGame>(this));
    RegisterSharesAndAds();
    AddEventHandler(MessageType::OnClickAndroidBackButton, H::Bind<&GameController::OnClickAndroidBackButton>(this));
}

void GameController::ChangeTheme(void*, RecyclableEventArgs*) {
    MainManager::Instance().ChangeTheme();
}

void GameController::GamePlay(void*, RecyclableEventArgs*) {
    CustomTimeManager::SetFpsRate(1);
    ResetRunRecords();
    Hide(UiLayerType::LoadingLayer);
    StartCameraShow();
    NotificationUtil::NoArgsMessage(MessageType::ShowStartAnimator);
}

void GameController::FinishShowStartAnimator(void*, RecyclableEventArgs*) {
    if (auto* characters = RunManager<CharacterManager>(BaseManagerType::Character)) characters->InitHeadCharacter();
    if (auto* camera = RunManager<CameraManager>(BaseManagerType::Camera)) camera->FinishShowStartAnimator();
    CustomTimeManager::SetFpsRate(0);
    Game().Pause();
    m_resumeState = RunGameStateType::Play;
    m_missionScreen = true;
    MusicBackground();
    Show(UiLayerType::StartShowMissionLayer);
}

void GameController::RealStartGame(void*, RecyclableEventArgs*) {
    m_missionScreen = false;
    CustomTimeManager::SetFpsRate(1);
    RearmSteering();
    MusicForeground();
    Game().Play();
    Hide(UiLayerType::StartShowMissionLayer);
    Show(UiLayerType::GameLayer);
}

void GameController::GamePause(void*, RecyclableEventArgs*) {
    // The pause button stays on screen while the relive is offered and on the way to the score: a pause there
    // would hold the score's waits at rate 0 and resume into play over a dead queue.
    const RunGameStateType from = Game().State;
    if (from != RunGameStateType::Play && from != RunGameStateType::ThemeChange) return;
    Pause();
}

void GameController::Pause() {
    // A pause inside an island change must resume into it, or the landing never puts the queue back.
    const RunGameStateType from = Game().State;
    if (from == RunGameStateType::ThemeChange)
        m_resumeState = RunGameStateType::ThemeChange;
    else if (from != RunGameStateType::Pause)
        m_resumeState = RunGameStateType::Play;
    CustomTimeManager::SetFpsRate(0);
    Game().Pause();
    MusicBackground();
    Show(UiLayerType::PauseLayer);
}

void GameController::GameResume(void*, RecyclableEventArgs*) {
    CustomTimeManager::SetFpsRate(1);
    Game().State = m_resumeState;
    m_resumeState = RunGameStateType::Play;
    RearmSteering();
    MusicForeground();
    Hide(UiLayerType::PauseLayer);
    Hide(UiLayerType::SharePauseLayer);
}

void GameController::GameOver(void*, RecyclableEventArgs*) {
    const RunGameState& game = Game();
    const int runTime = Run().Record->GetCurRunTime();
    MusicBackground();
    StopAllRoutines();
    m_restarting = false;
    m_reliveOnOffer = false;
    if (game.AllCharacterDeadTime <= 1 && runTime > DataBalance::Instance().Config.ReliveMinTime)
        StartRoutine(DelayShowReliveLayer());
    else
        StartRoutine(DelayGameOver());
}

Engine::Routine GameController::DelayShowReliveLayer() {
    Game().ReliveAnswer();
    m_reliveOnOffer = true;
    float rate = CustomTimeManager::GetFpsRate();
    float decay = kOfferFirstDecay;
    bool shown = false;
    while (true) {
        co_await Engine::EndOfFrame{};
        rate *= decay;
        if (rate < kOfferShowBelow && !shown) {
            Show(UiLayerType::ReliveLayer);
            shown = true;
            decay = kOfferSecondDecay;
        }
        if (rate < kOfferFloor) rate = kOfferFloor;
        CustomTimeManager::SetFpsRate(rate);
        if (rate <= kOfferFloor) break;
    }
}

void GameController::StartRelive() {
    StopAllRoutines();
    m_restarting = false;
    StartRoutine(DelayRelive());
}

Engine::Routine GameController::DelayRelive() {
    MusicForeground();
    Hide(UiLayerType::ReliveLayer);
    Game().Play();
    // The relived head is placed, which also clears the game-over flag.
    if (auto* characters = RunManager<CharacterManager>(BaseManagerType::Character)) characters->ReliveCharacter();
    float rate = CustomTimeManager::GetFpsRate();
    while (rate < 1) {
        co_await Engine::EndOfFrame{};
        // A pause during the speed-up holds the game still; the speed-up goes on after the resume.
        if (Game().State == RunGameStateType::Pause) {
            CustomTimeManager::SetFpsRate(0);
            continue;
        }
        rate = std::min(rate * kReliveGrowth, 1.0f);
        CustomTimeManager::SetFpsRate(rate);
    }
    Show(UiLayerType::GameLayer);
}

void GameController::GameReliveSkip(void*, RecyclableEventArgs*) {
    // The closing screen of a relive already paid may still be touched, or its countdown run out: the run
    // goes on.
    if (!TakeReliveOffer()) return;
    Hide(UiLayerType::ReliveLayer);
    StopAllRoutines();
    m_restarting = false;
    StartRoutine(DelayGameOver());
}

Engine::Routine GameController::DelayGameOver() {
    RunGameState& game = Game();
    if (game.IsRecord) {
        co_await Engine::EndOfFrame{};
        game.IsRecord = false;
        game.HasRecordCache = true;
    }
    co_await Engine::EndOfFrame{};
    AdStateManager* ads = StateManager::Instance().AdState.get();
    if (ads && ads->WatchAdRelive) {
        // The relive was taken on credit of an advert: it is owed now, and its answer goes on to the score.
        game.BeforeScore();
        ads->WatchAdRelive = false;
        AdManager::WatchAd(static_cast<int>(AdPoint::Resurgence));
    } else {
        GameScore();
    }
}

void GameController::GameScore() {
    ScoreMission();
    if (!OfferScoreAd()) StartRoutine(DelayShowScoreLayer());
}

void GameController::ScoreMission() {
    if (!StateManager::Instance().MissionState) return;
    StateManager::Instance().MissionState->OnMissionScoreFinish();
    StateManager::Instance().MissionState->OnMissionUnScoreReset();
}

Engine::Routine GameController::DelayShowScoreLayer() {
    Game().Score();
    m_scoreOwed = true;
    Hide(UiLayerType::OpenBoxLayer);
    Hide(UiLayerType::DoubleupLayer);
    CustomTimeManager::SetFpsRate(1);
    co_await Engine::Seconds{0.5f};
    Show(UiLayerType::ScoreLayer);
    co_await Engine::Seconds{0.5f};
    FinishScore();
}

void GameController::FinishScore() {
    if (!m_scoreOwed) return;
    m_scoreOwed = false;
    SettleCoins();
    if (DataManager* data = DataManager::Live()) data->SaveAll();
    StateManager::Instance().SynToServer();
}

void GameController::GameRestart(void*, RecyclableEventArgs*) {
    if (m_restarting) return;
    m_restarting = true;
    // A replay in the score's first second must not lose what the score was still to settle and save.
    FinishScore();
    CustomTimeManager::SetFpsRate(1);
    Hide(UiLayerType::ScoreLayer);
    StartRoutine(DelayShowStartAnimator());
}

Engine::Routine GameController::DelayShowStartAnimator() {
    co_await Engine::Seconds{0.4f};
    ResetRunRecords();
    if (PoolManager::HasInstance()) {
        PoolManager::Instance().Shelter.Reset();
        PoolManager::Instance().Reset();
    }
    if (LevelConfigManager::HasInstance()) LevelConfigManager::Instance().Restart();
    Run().Reset();
    m_resumeState = RunGameStateType::Play;
    m_missionScreen = false;
    if (MainManager::HasInstance()) MainManager::Instance().Reset();
    MusicForeground();
    Show(UiLayerType::LoadingLayer);
    co_await Engine::Seconds{1};
    m_restarting = false;
    Hide(UiLayerType::LoadingLayer);
    StartCameraShow();
    NotificationUtil::NoArgsMessage(MessageType::ShowStartAnimator);
}

void GameController::ChangeToEduGame(void*, RecyclableEventArgs*) {
    if (Game().State == RunGameStateType::Score) {
        FinishScore();
    } else if (DataManager* data = DataManager::Live()) {
        // Left from the pause before any score: what the run credited on the way (coins picked up, found
        // dinosaurs, the totals) is the player's, and is written now or lost at the next launch.
        data->SaveAll();
    }
    // The run's own waits (the relive offer, the way to the score) end here: the hub loads in the background
    // while this scene still runs, and one of them would put the score screen up over the hub.
    StopAllRoutines();
    MusicForeground();
    Hide(UiLayerType::ScoreLayer);
    Hide(UiLayerType::GameLayer);
    // Left from the pause screen: the layers outlive the scene, and the pause would stand over the hub.
    Hide(UiLayerType::PauseLayer);
    Show(UiLayerType::LoadingLayer);
    if (MainManager::HasInstance()) MainManager::Instance().DestoryManagers();
    if (UiManager::HasInstance()) UiManager::Instance().Reset();
    // The hub need not wait for the app-loading animation: that was shown at launch.
    if (EduStateManager* edu = StateManager::Instance().EduState.get()) edu->IsGameFirstIn = false;
    if (SceneManager::HasInstance()) SceneManager::Instance().ToEduGame();
}

void GameController::OnClickAndroidBackButton(void*, RecyclableEventArgs*) {
    switch (Game().State) {
        case RunGameStateType::Play:
            Pause();
            break;
        case RunGameStateType::SharePause:
        case RunGameStateType::Pause:
            if (m_missionScreen)
                NotificationUtil::NoArgsMessage(MessageType::RealStartGame);
            else
                GameResume(nullptr, nullptr);
            break;
        case RunGameStateType::Score:
            ChangeToEduGame(nullptr, nullptr);
            break;
        default:
            break;
    }
}

}  // namespace CustomGame
