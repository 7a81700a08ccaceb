#include "run/control/TutorialController.h"

#include <algorithm>
#include <cmath>

#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/SettingData.h"
#include "data/config/DataBalance.h"
#include "data/consts/GlobalStringConst.h"
#include "data/record/RecordData.h"
#include "data/types/AudioType.h"
#include "frame/managers/MainManager.h"
#include "frame/messages/EventArgs.h"
#include "frame/messages/EventHandler.h"
#include "frame/messages/NotificationUtil.h"
#include "frame/pools/PoolManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/state/StateManager.h"
#include "frame/time/CustomTimeManager.h"
#include "run/camera/CameraManager.h"
#include "run/input/InputManager.h"
#include "run/queue/CharacterController.h"
#include "run/queue/CharacterManager.h"
#include "run/states/RunStateManager.h"
#include "services/audio/AudioManager.h"
#include "services/platform/GameService.h"
#include "services/platform/ShareManager.h"
#include "ui/UiManager.h"
#include "world/level/LevelConfigManager.h"

namespace CustomGame {
namespace {

/// The index of the pending share that stands for the caught dinosaur (it marks no poster).
constexpr int kCharacterShareIndex = 1000;
constexpr float kSharePauseDelay = 0.4f;
constexpr std::string_view kShareText = "Ombrel";

RunStateManager& Run() {
    return *StateManager::Instance().RunState;
}

RunGameState& Game() {
    return *Run().Game;
}

DataManager* Store() {
    return DataManager::Live();
}

GameData* Profile() {
    DataManager* data = Store();
    return data ? data->GameData() : nullptr;
}

template <typename T>
T* RunManager(BaseManagerType type) {
    return MainManager::HasInstance() ? MainManager::Instance().GetManager<T>(type) : nullptr;
}

void SaveAll() {
    if (DataManager* data = Store()) data->SaveAll();
}

void ResetRunRecords() {
    if (DataManager* data = Store())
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

/// Both tutorials count as done, and the data is written at once: a player who quits now starts in the hub.
void MarkTutorialsFinished(bool selectionToo) {
    if (GameData* game = Profile()) {
        game->HasFinishTutorial = true;
        if (selectionToo) game->HasFinishEduSelectTuturial = true;
    }
}

/// The hub is entered from a run: it need not wait for the start-up's loading animation.
void ToTheHub() {
    if (EduStateManager* hub = StateManager::Instance().EduState.get()) hub->IsGameFirstIn = false;
    if (SceneManager::HasInstance()) SceneManager::Instance().ToEduGame();
}

void LeaveForTheHub() {
    Show(UiLayerType::LoadingLayer);
    if (MainManager::HasInstance()) MainManager::Instance().DestoryManagers();
    if (UiManager::HasInstance()) UiManager::Instance().Reset();
    ToTheHub();
}

}  // namespace

void TutorialController::Start() {
    Run().Reset();
    using H = EventHandler;
    AddEventHandler(MessageType::ChangeTheme, H::Bind<&TutorialController::ChangeTheme>(this));
    AddEventHandler(MessageType::GamePlay, H::Bind<&TutorialController::GamePlay>(this));
    AddEventHandler(MessageType::GameOver, H::Bind<&TutorialController::GameOver>(this));
    AddEventHandler(MessageType::GameRestart, H::Bind<&TutorialController::GameRestart>(this));
    AddEventHandler(MessageType::GamePause, H::Bind<&TutorialController::GamePause>(this));
    AddEventHandler(MessageType::GameResume, H::Bind<&TutorialController::GameResume>(this));
    AddEventHandler(MessageType::GameHidePauseLayer, H::Bind<&TutorialController::GameScore>(this));
    AddEventHandler(MessageType::ToEduGame, H::Bind<&TutorialController::ChangeToEduGame>(this));
    AddEventHandler(MessageType::HandleSwitch, H::Bind<&TutorialController::HandleSwitch>(this));
    AddEventHandler(MessageType::FinishShowStartAnimator, H::Bind<&TutorialController::FinishShowStartAnimator>(this));
    AddEventHandler(MessageType::CatchNewCharacter, H::Bind<&TutorialController::CatchNewCharacter>(this));
    AddEventHandler(MessageType::FinishSharePoster, H::Bind<&TutorialController::FinishSharePoster>(this));
    AddEventHandler(MessageType::CancelSharePoster, H::Bind<&TutorialController::CancelSharePoster>(this));
    AddEventHandler(MessageType::FreeRelive, H::Bind<&TutorialController::FreeRelive>(this));
    AddEventHandler(MessageType::SkipTutorial, H::Bind<&TutorialController::SkipTutorial>(this));
    AddEventHandler(MessageType::ShareCharacter, H::Bind<&TutorialController::ShareCharacter>(this));
    AddEventHandler(MessageType::OnClickAndroidBackButton,
                    H::Bind<&TutorialController::OnClickAndroidBackButton>(this));
}

void TutorialController::Update() {
    if (Game().State != RunGameStateType::Play || Run().Record->GetCurRunDistance() >= kSandRailDistance) return;
    CharacterController* head = CharacterController::Live();
    if (!head) return;
    Engine::Vector3 position = head->GetControlPosition();
    if (std::abs(position.z) <= kSandRailHalfWidth) return;
    position.z = std::clamp(position.z, -kSandRailHalfWidth, kSandRailHalfWidth);
    head->SetControlPosition(position);
    // Steering further out is dropped, so the queue runs on straight along the rail (a positive steering value
    // heads towards negative z).
    CharacterControllerState& steering = head->ControllerState;
    if (position.z * steering.CurZSpeedScale < 0) {
        steering.CurZSpeedScale = 0;
        steering.TargetZSpeedScale = 0;
    }
}

void TutorialController::ChangeTheme(void*, RecyclableEventArgs*) {
    if (MainManager::HasInstance()) MainManager::Instance().ChangeTheme();
}

void TutorialController::GamePlay(void*, RecyclableEventArgs*) {
    // The tutorial's dinosaur is to be caught again, whatever the roster says (in memory only).
    if (DataManager* data = Store())
        if (CharacterData* characters = data->CharacterData()) characters->InitFirstFindCharacter();
    CustomTimeManager::SetFpsRate(1);
    ResetRunRecords();
    // The start-up's loading screen is still up: it hides itself now. Coming from the hub (a player who left
    // the tutorial before its end is sent back), the hub's loading layer is up instead.
    StateManager::Instance().FinishLoding = true;
    Hide(UiLayerType::LoadingLayer);
    StartCameraShow();
    NotificationUtil::NoArgsMessage(MessageType::ShowStartAnimator);
}

void TutorialController::FinishShowStartAnimator(void*, RecyclableEventArgs*) {
    if (auto* characters = RunManager<CharacterManager>(BaseManagerType::Character)) characters->InitHeadCharacter();
    if (auto* camera = RunManager<CameraManager>(BaseManagerType::Camera)) camera->FinishShowStartAnimator();
    // No mission screen: play begins at once, at full speed.
    Game().Play();
    m_resumeState = RunGameStateType::Play;
    RearmSteering();
    Show(UiLayerType::GameLayer);
}

void TutorialController::GamePause(void*, RecyclableEventArgs*) {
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

void TutorialController::GameResume(void*, RecyclableEventArgs*) {
    CustomTimeManager::SetFpsRate(1);
    Game().State = m_resumeState;
    m_resumeState = RunGameStateType::Play;
    RearmSteering();
    MusicForeground();
    Hide(UiLayerType::PauseLayer);
    Hide(UiLayerType::SharePauseLayer);
}

void TutorialController::GameOver(void*, RecyclableEventArgs*) {
    // Every game over of the tutorial offers the free relive, however early and however often.
    StopAllRoutines();
    m_restarting = false;
    StartRoutine(DelayShowReliveLayer());
}

Engine::Routine TutorialController::DelayShowReliveLayer() {
    MusicBackground();
    Hide(UiLayerType::GameLayer);
    Game().ReliveAnswer();
    m_reliveOnOffer = true;
    float rate = CustomTimeManager::GetFpsRate();
    float decay = kOfferFirstDecay;
    bool shown = false;
    while (true) {
        co_await Engine::EndOfFrame{};
        rate *= decay;
        if (rate < kOfferShowBelow && !shown) {
            Show(UiLayerType::FreeReliveLayer);
            shown = true;
            decay = kOfferSecondDecay;
        }
        if (rate < kOfferFloor) rate = kOfferFloor;
        CustomTimeManager::SetFpsRate(rate);
        if (rate <= kOfferFloor) break;
    }
}

void TutorialController::FreeRelive(void*, RecyclableEventArgs*) {
    // A second tap on the closing prompt must not bring the queue back twice.
    if (!m_reliveOnOffer || Game().State != RunGameStateType::ReliveAnswer) return;
    m_reliveOnOffer = false;
    StopAllRoutines();
    m_restarting = false;
    StartRoutine(DelayRelive());
}

Engine::Routine TutorialController::DelayRelive() {
    MusicForeground();
    Hide(UiLayerType::FreeReliveLayer);
    Game().Play();
    Game().GameOver = false;
    if (auto* characters = RunManager<CharacterManager>(BaseManagerType::Character)) characters->ReliveCharacter();
    float rate = CustomTimeManager::GetFpsRate();
    while (rate < 1) {
        co_await Engine::EndOfFrame{};
        // A pause during the speed-up holds the game still; the speed-up goes on after the resume.
        if (Game().State == RunGameStateType::Pause || Game().State == RunGameStateType::SharePause) {
            CustomTimeManager::SetFpsRate(0);
            continue;
        }
        rate = std::min(rate * kReliveGrowth, 1.0f);
        CustomTimeManager::SetFpsRate(rate);
    }
    Show(UiLayerType::GameLayer);
}

void TutorialController::SkipTutorial(void*, RecyclableEventArgs*) {
    if (m_leaving || !m_reliveOnOffer) return;
    m_leaving = true;
    m_reliveOnOffer = false;
    StopAllRoutines();
    Hide(UiLayerType::FreeReliveLayer);
    Hide(UiLayerType::GameLayer);
    Show(UiLayerType::LoadingLayer);
    if (MainManager::HasInstance()) MainManager::Instance().DestoryManagers();
    if (UiManager::HasInstance()) UiManager::Instance().Reset();
    // The hub's own selection tutorial is skipped along with this one.
    MarkTutorialsFinished(true);
    SaveAll();
    ToTheHub();
}

void TutorialController::CatchNewCharacter(void*, RecyclableEventArgs* args) {
    if (auto* caught = dynamic_cast<CatchNewCharacterEventArgs*>(args))
        Game().LastNewCharacterId = caught->NewCharacterId;
    StopAllRoutines();
    m_restarting = false;
    StartRoutine(DelaySharePause());
}

Engine::Routine TutorialController::DelaySharePause() {
    co_await Engine::Seconds{kSharePauseDelay};
    CustomTimeManager::SetFpsRate(0);
    // Told apart from a plain pause: the back key here ends the tutorial, as the close button does.
    Game().State = RunGameStateType::SharePause;
    MusicBackground();
    Show(UiLayerType::SharePauseLayer);
}

void TutorialController::ShareCharacter(void*, RecyclableEventArgs*) {
    StartRoutine(DelayShareCharacter());
    if (GameData* game = Profile()) game->PreSharePoster(kCharacterShareIndex);
}

Engine::Routine TutorialController::DelayShareCharacter() {
    co_await Engine::EndOfFrame{};
    std::vector<std::uint8_t> picture;
    if (ShareManager::HasInstance()) picture = ShareManager::Instance().CaptureCharacterCamera();
    GameService::ShareImage(kShareText, std::move(picture));
}

void TutorialController::FinishSharePoster(void*, RecyclableEventArgs*) {
    GameData* game = Profile();
    if (!game || !game->HasPreSharePoster()) return;
    game->FinishSharePoster();
    if (RecordData* records = Store()->RecordData()) {
        records->AddValue(RecordDataType::GlobalCoinNum, DataBalance::Instance().Config.ShareCharacterAchieve);
        records->Save();
    }
    GameScore(nullptr, nullptr);
}

void TutorialController::CancelSharePoster(void*, RecyclableEventArgs*) {
    if (GameData* game = Profile(); game && game->HasPreSharePoster()) game->CancelSharePoster();
}

void TutorialController::GameScore(void*, RecyclableEventArgs*) {
    if (m_ended) return;
    m_ended = true;
    m_rewardOwed = true;
    StartRoutine(DelayShowScoreLayer());
}

Engine::Routine TutorialController::DelayShowScoreLayer() {
    Hide(UiLayerType::SharePauseLayer);
    Game().Score();
    Engine::Transform* ui = nullptr;
    if (auto* camera = RunManager<CameraManager>(BaseManagerType::Camera)) ui = camera->Ui;
    NotificationUtil::SoundChange(GlobalStringConst::AudioTypeStr[static_cast<int>(AudioType::CharacterRun)],
                                  AudioChangeType::AudioRemove, ui);
    CustomTimeManager::SetFpsRate(1);
    co_await Engine::EndOfFrame{};
    FinishTutorial();
    Show(UiLayerType::FirstScoreLayer);
}

void TutorialController::FinishTutorial() {
    if (!m_rewardOwed) return;
    m_rewardOwed = false;
    MarkTutorialsFinished(false);
    Run().Record->AddCoin(DataBalance::Instance().Config.FinishTutorialAchieve);
    SaveAll();
}

void TutorialController::ChangeToEduGame(void*, RecyclableEventArgs*) {
    if (m_leaving) return;
    m_leaving = true;
    // Leaving within the end's first frame must not lose the reward or the finished flag; leaving from the
    // pause keeps the coins picked up so far.
    if (m_ended)
        FinishTutorial();
    else
        SaveAll();
    StopAllRoutines();
    MusicForeground();
    Hide(UiLayerType::FirstScoreLayer);
    Hide(UiLayerType::GameLayer);
    Hide(UiLayerType::PauseLayer);  // left from the pause screen: the layers outlive the scene
    LeaveForTheHub();
}

void TutorialController::HandleSwitch(void*, RecyclableEventArgs* args) {
    auto* click = dynamic_cast<ButtonClickEventArgs*>(args);
    SettingData* settings = Store() ? Store()->SettingData() : nullptr;
    if (!click || !settings || click->State < int(HandleType::Low) || click->State > int(HandleType::High)) return;
    settings->SetHandleType(static_cast<HandleType>(click->State));
    settings->Save();
}

void TutorialController::GameRestart(void*, RecyclableEventArgs*) {
    if (m_restarting) return;
    m_restarting = true;
    CustomTimeManager::SetFpsRate(1);
    Hide(UiLayerType::ScoreLayer);
    StartRoutine(DelayShowStartAnimator());
}

Engine::Routine TutorialController::DelayShowStartAnimator() {
    co_await Engine::Seconds{0.4f};
    ResetRunRecords();
    if (PoolManager::HasInstance()) {
        PoolManager::Instance().Shelter.Reset();
        PoolManager::Instance().Reset();
    }
    if (LevelConfigManager::HasInstance()) LevelConfigManager::Instance().Restart();
    Run().Reset();
    m_resumeState = RunGameStateType::Play;
    m_reliveOnOffer = false;
    if (MainManager::HasInstance()) MainManager::Instance().Reset();
    MusicForeground();
    Show(UiLayerType::LoadingLayer);
    co_await Engine::Seconds{1};
    m_restarting = false;
    Hide(UiLayerType::LoadingLayer);
    StartCameraShow();
    NotificationUtil::NoArgsMessage(MessageType::ShowStartAnimator);
}

void TutorialController::OnClickAndroidBackButton(void*, RecyclableEventArgs*) {
    switch (Game().State) {
        case RunGameStateType::Play:
            GamePause(nullptr, nullptr);
            break;
        case RunGameStateType::SharePause:
            GameScore(nullptr, nullptr);
            break;
        case RunGameStateType::Pause:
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
