#include "run/control/TutorialController.h"

#include <algorithm>
#include <cmath>

#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/config/DataBalance.h"
#include "data/consts/GlobalStringConst.h"
#include "data/types/AudioType.h"
#include "frame/managers/MainManager.h"
#include "frame/messages/EventHandler.h"
#include "frame/messages/NotificationUtil.h"
#include "frame/state/StateManager.h"
#include "frame/time/CustomTimeManager.h"
#include "run/camera/CameraManager.h"
#include "run/control/RunSteps.h"
#include "run/queue/CharacterController.h"
#include "run/states/RunStateManager.h"

namespace CustomGame {

using namespace RunSteps;

namespace {

GameData* Profile() {
    DataManager* data = Store();
    return data ? data->GameData() : nullptr;
}

/// Both tutorials count as done, and the data is written at once: a player who quits now starts in the hub.
void MarkTutorialsFinished(bool selectionToo) {
    if (GameData* game = Profile()) {
        game->HasFinishTutorial = true;
        if (selectionToo) game->HasFinishEduSelectTuturial = true;
    }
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

void TutorialController::GamePlay(void*, RecyclableEventArgs*) {
    // The tutorial's dinosaur is to be caught again, whatever the roster says (in memory only).
    if (DataManager* data = Store())
        if (CharacterData* characters = data->CharacterData()) characters->InitFirstFindCharacter();
    // The start-up's loading screen is still up: it hides itself now. Coming from the hub (a player who left
    // the tutorial before its end is sent back), the hub's loading layer is up instead.
    StateManager::Instance().FinishLoding = true;
    BeginRun();
}

void TutorialController::FinishShowStartAnimator(void*, RecyclableEventArgs*) {
    EndOpeningShow();
    // No mission screen: play begins at once, at full speed.
    Game().Play();
    m_resumeState = RunGameStateType::Play;
    RearmSteering();
    Show(UiLayerType::GameLayer);
}

void TutorialController::GamePause(void*, RecyclableEventArgs*) {
    Pause();
}

void TutorialController::GameOver(void*, RecyclableEventArgs*) {
    // Every game over of the tutorial offers the free relive, however early and however often.
    StopRoutines();
    MusicBackground();
    Hide(UiLayerType::GameLayer);
    StartRoutine(DelayShowReliveLayer(UiLayerType::FreeReliveLayer));
}

void TutorialController::FreeRelive(void*, RecyclableEventArgs*) {
    // A second tap on the closing prompt must not bring the queue back twice.
    if (!TakeReliveOffer()) return;
    BeginRelive(UiLayerType::FreeReliveLayer);
}

void TutorialController::SkipTutorial(void*, RecyclableEventArgs*) {
    if (m_leaving || !m_reliveOnOffer) return;
    m_leaving = true;
    m_reliveOnOffer = false;
    StopAllRoutines();
    Hide(UiLayerType::FreeReliveLayer);
    Hide(UiLayerType::GameLayer);
    UnloadRun();
    // The hub's own selection tutorial is skipped along with this one.
    MarkTutorialsFinished(true);
    SaveAll();
    ToTheHub();
}

void TutorialController::FinishSharePoster(void*, RecyclableEventArgs*) {
    if (!PayPendingShare()) return;
    GameScore(nullptr, nullptr);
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
    if (MainManager::HasInstance())
        if (auto* camera = MainManager::Instance().GetManager<CameraManager>(BaseManagerType::Camera)) ui = camera->Ui;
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
    LeaveForTheHub(UiLayerType::FirstScoreLayer);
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
