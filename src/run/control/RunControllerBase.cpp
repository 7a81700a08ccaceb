/*
 * Carries out the steps of a run that a controller builds on: the opening show, pause and resume,
 * the relive offer and its answer, the replay, the character share and the way to the hub. Three
 * fields tie them together: m_resumeState says what a resume returns to, m_reliveOnOffer lets one
 * answer through, and m_restarting holds off a second replay. Slow motion and pauses work through
 * the rate of CustomTimeManager, which routines change frame by frame. The RunSteps helpers skip a
 * manager that has no instance, so a step goes on without it.
 */
#include "run/control/RunControllerBase.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/SettingData.h"
#include "data/config/DataBalance.h"
#include "data/record/RecordData.h"
#include "frame/managers/MainManager.h"
#include "frame/messages/EventArgs.h"
#include "frame/messages/NotificationUtil.h"
#include "frame/pools/PoolManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/state/StateManager.h"
#include "frame/time/CustomTimeManager.h"
#include "run/camera/CameraManager.h"
#include "run/control/RunSteps.h"
#include "run/input/InputManager.h"
#include "run/queue/CharacterManager.h"
#include "run/states/RunStateManager.h"
#include "services/audio/AudioManager.h"
#include "services/platform/GameService.h"
#include "services/platform/ShareManager.h"
#include "ui/UiManager.h"
#include "world/level/LevelConfigManager.h"

namespace CustomGame {

namespace {

// Null when MainManager is not up, so callers test the pointer before they use it.
template <typename T>
T* RunManager(BaseManagerType type) {
    return MainManager::HasInstance() ? MainManager::Instance().GetManager<T>(type) : nullptr;
}

}  // namespace

namespace RunSteps {

// Gives a reference without a check: StateManager must already hold a RunState. Game() needs its
// Game part as well.
RunStateManager& Run() {
    return *StateManager::Instance().RunState;
}

RunGameState& Game() {
    return *Run().Game;
}

// May be null, so the callers test it, and the data sections they take from it too.
DataManager* Store() {
    return DataManager::Live();
}

void SaveAll() {
    if (DataManager* data = Store()) data->SaveAll();
}

void ResetRunRecords() {
    if (DataManager* data = Store())
        if (RecordData* records = data->RecordData()) records->ResetUnPersistedData();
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

}  // namespace RunSteps

using namespace RunSteps;

void RunControllerBase::ChangeTheme(void*, RecyclableEventArgs*) {
    if (MainManager::HasInstance()) MainManager::Instance().ChangeTheme();
}

// The first run starts here; a replay goes through DelayShowStartAnimator, which also has pools,
// level and managers to reset.
void RunControllerBase::BeginRun() {
    CustomTimeManager::SetFpsRate(1);
    ResetRunRecords();
    Hide(UiLayerType::LoadingLayer);
    StartOpeningShow();
}

// Both starts of a run end here. The show is over when FinishShowStartAnimator arrives, and
// EndOpeningShow then places the queue's head.
void RunControllerBase::StartOpeningShow() {
    if (auto* camera = RunManager<CameraManager>(BaseManagerType::Camera)) camera->ShowStartAnimator();
    NotificationUtil::NoArgsMessage(MessageType::ShowStartAnimator);
}

void RunControllerBase::EndOpeningShow() {
    if (auto* characters = RunManager<CharacterManager>(BaseManagerType::Character)) characters->InitHeadCharacter();
    if (auto* camera = RunManager<CameraManager>(BaseManagerType::Camera)) camera->FinishShowStartAnimator();
}

void RunControllerBase::RememberResumeState() {
    // A pause inside an island change must resume into it, or the landing never puts the queue back.
    const RunGameStateType from = Game().State;
    if (from == RunGameStateType::ThemeChange)
        m_resumeState = RunGameStateType::ThemeChange;
    else if (from != RunGameStateType::Pause)
        m_resumeState = RunGameStateType::Play;
}

void RunControllerBase::Pause() {
    // Must come before Game().Pause(), which overwrites the state that is remembered here.
    RememberResumeState();
    CustomTimeManager::SetFpsRate(0);
    Game().Pause();
    MusicBackground();
    Show(UiLayerType::PauseLayer);
}

void RunControllerBase::GameResume(void*, RecyclableEventArgs*) {
    CustomTimeManager::SetFpsRate(1);
    // The remembered state is used once and then falls back to Play, so an old ThemeChange cannot
    // return at a later resume. Both pause layers are hidden because this ends a plain pause and a
    // share pause alike.
    Game().State = m_resumeState;
    m_resumeState = RunGameStateType::Play;
    RearmSteering();
    MusicForeground();
    Hide(UiLayerType::PauseLayer);
    Hide(UiLayerType::SharePauseLayer);
}

void RunControllerBase::StopRoutines() {
    StopAllRoutines();
    // A replay routine stopped halfway never reaches the line that clears this flag, and
    // GameRestart would then refuse further replays.
    m_restarting = false;
}

// Slows the game frame by frame: the first decay applies until the rate is below kOfferShowBelow,
// then the prompt appears and the second decay takes it down to kOfferFloor. Both decays must be
// below 1 or the loop may not end, and the floor must lie below kOfferShowBelow or it may end
// without a prompt. The waits count frames, so the falling rate does not delay them.
Engine::Routine RunControllerBase::DelayShowReliveLayer(UiLayerType prompt) {
    Game().ReliveAnswer();
    m_reliveOnOffer = true;
    float rate = CustomTimeManager::GetFpsRate();
    float decay = kOfferFirstDecay;
    bool shown = false;
    while (true) {
        co_await Engine::EndOfFrame{};
        rate *= decay;
        if (rate < kOfferShowBelow && !shown) {
            Show(prompt);
            shown = true;
            decay = kOfferSecondDecay;
        }
        if (rate < kOfferFloor) rate = kOfferFloor;
        CustomTimeManager::SetFpsRate(rate);
        if (rate <= kOfferFloor) break;
    }
}

// The first answer takes the offer and later ones get false. If skip and coins are tapped
// together, the one handled first wins and the other changes nothing.
bool RunControllerBase::TakeReliveOffer() {
    if (!m_reliveOnOffer || Game().State != RunGameStateType::ReliveAnswer) return false;
    m_reliveOnOffer = false;
    return true;
}

void RunControllerBase::BeginRelive(UiLayerType prompt) {
    // The slow-down may still be running and would pull the rate down against the speed-up.
    StopRoutines();
    StartRoutine(DelayRelive(prompt));
}

Engine::Routine RunControllerBase::DelayRelive(UiLayerType prompt) {
    MusicForeground();
    Hide(prompt);
    Game().Play();
    // The queue lives again: its head is placed at once.
    Game().GameOver = false;
    if (auto* characters = RunManager<CharacterManager>(BaseManagerType::Character)) characters->ReliveCharacter();
    // Starts from the rate the slow-down left. It must be above 0, since multiplying never leaves
    // 0, and kReliveGrowth must be above 1. With a growth of 1.5, a rate of 0.8 gives 1.2, is
    // capped at 1 and ends the loop.
    float rate = CustomTimeManager::GetFpsRate();
    while (rate < 1) {
        co_await Engine::EndOfFrame{};
        // A pause during the speed-up holds the game still; the speed-up goes on after the resume.
        if (Game().State == RunGameStateType::Pause || Game().State == RunGameStateType::SharePause) {
            // The local rate keeps its value during the pause. GameResume sets the rate to 1, and
            // the next pass puts it back on the curve.
            CustomTimeManager::SetFpsRate(0);
            continue;
        }
        rate = std::min(rate * kReliveGrowth, 1.0f);
        CustomTimeManager::SetFpsRate(rate);
    }
    Show(UiLayerType::GameLayer);
}

void RunControllerBase::GameRestart(void*, RecyclableEventArgs*) {
    if (m_restarting) return;
    m_restarting = true;
    // Comes ahead of the routine, whose resets wipe the run that the hook may still have to
    // settle.
    BeforeReplay();
    CustomTimeManager::SetFpsRate(1);
    Hide(UiLayerType::ScoreLayer);
    StartRoutine(DelayShowStartAnimator());
}

// Clears the old run in the first part and, after a second behind the loading layer, starts the
// show as BeginRun does. The waits need the rate of 1 set by GameRestart.
Engine::Routine RunControllerBase::DelayShowStartAnimator() {
    co_await Engine::Seconds{0.4f};
    ResetRunRecords();
    if (PoolManager::HasInstance()) {
        PoolManager::Instance().Shelter.Reset();
        PoolManager::Instance().Reset();
    }
    if (LevelConfigManager::HasInstance()) LevelConfigManager::Instance().Restart();
    Run().Reset();
    // These two belong to the controller and are not part of the run states, so they are reset by
    // hand; an old offer or resume state would otherwise reach the new run.
    m_resumeState = RunGameStateType::Play;
    m_reliveOnOffer = false;
    if (MainManager::HasInstance()) MainManager::Instance().Reset();
    MusicForeground();
    Show(UiLayerType::LoadingLayer);
    co_await Engine::Seconds{1};
    m_restarting = false;
    Hide(UiLayerType::LoadingLayer);
    StartOpeningShow();
}

void RunControllerBase::CatchNewCharacter(void*, RecyclableEventArgs* args) {
    // With other arguments the last id stays as it was, but the share pause still follows.
    if (auto* caught = dynamic_cast<CatchNewCharacterEventArgs*>(args))
        Game().LastNewCharacterId = caught->NewCharacterId;
    StopRoutines();
    StartRoutine(DelaySharePause());
}

Engine::Routine RunControllerBase::DelaySharePause() {
    // Counted at the running rate, so it has to come before the rate is set to 0.
    co_await Engine::Seconds{kSharePauseDelay};
    CustomTimeManager::SetFpsRate(0);
    // Told apart from a plain pause: the back key here does what the close button does.
    RememberResumeState();
    Game().State = RunGameStateType::SharePause;
    MusicBackground();
    Show(UiLayerType::SharePauseLayer);
}

void RunControllerBase::ShareCharacter(void*, RecyclableEventArgs*) {
    StartRoutine(DelayShareCharacter());
    // Marks the share as pending. PayPendingShare or CancelSharePoster later ends that mark.
    if (DataManager* data = Store())
        if (GameData* game = data->GameData()) game->PreSharePoster(kCharacterShareIndex);
}

Engine::Routine RunControllerBase::DelayShareCharacter() {
    co_await Engine::EndOfFrame{};
    // Stays empty without a ShareManager; the share is still sent, with the text and no picture
    // data.
    std::vector<std::uint8_t> picture;
    if (ShareManager::HasInstance()) picture = ShareManager::Instance().CaptureCharacterCamera();
    GameService::ShareImage(kShareText, std::move(picture));
}

bool RunControllerBase::PayPendingShare() {
    DataManager* data = Store();
    GameData* game = data ? data->GameData() : nullptr;
    if (!game || !game->HasPreSharePoster()) return false;
    // Ends the pending mark before the reward is paid, so a repeated message gets false and no
    // second reward. True says that a share was pending, even if there were no records to pay
    // into.
    game->FinishSharePoster();
    if (RecordData* records = data->RecordData()) {
        records->AddValue(RecordDataType::GlobalCoinNum, DataBalance::Instance().Config.ShareCharacterAchieve);
        records->Save();
    }
    return true;
}

void RunControllerBase::CancelSharePoster(void*, RecyclableEventArgs*) {
    if (DataManager* data = Store())
        if (GameData* game = data->GameData(); game && game->HasPreSharePoster()) game->CancelSharePoster();
}

void RunControllerBase::HandleSwitch(void*, RecyclableEventArgs* args) {
    auto* click = dynamic_cast<ButtonClickEventArgs*>(args);
    SettingData* settings = Store() ? Store()->SettingData() : nullptr;
    // The number comes from the button, so it is checked against the range from Low to High before
    // the cast; other values leave the setting as it is.
    if (!click || !settings || click->State < int(HandleType::Low) || click->State > int(HandleType::High)) return;
    settings->SetHandleType(static_cast<HandleType>(click->State));
    settings->Save();
}

void RunControllerBase::LeaveForTheHub(UiLayerType scoreLayer) {
    // The run's own waits (the relive offer, the way to the score) end here: the hub loads in the background
    // while this scene still runs, and one of them would put a screen up over the hub.
    StopAllRoutines();
    MusicForeground();
    Hide(scoreLayer);
    Hide(UiLayerType::GameLayer);
    // Left from the pause screen: the layers outlive the scene, and the pause would stand over the hub.
    Hide(UiLayerType::PauseLayer);
    // Comes after the layers are hidden and the routines stopped, as those still work with the
    // managers that are taken down here.
    UnloadRun();
    ToTheHub();
}

void RunControllerBase::UnloadRun() {
    Show(UiLayerType::LoadingLayer);
    if (MainManager::HasInstance()) MainManager::Instance().DestoryManagers();
    if (UiManager::HasInstance()) UiManager::Instance().Reset();
}

void RunControllerBase::ToTheHub() {
    // Set before the scene change, so the hub finds it already false when it starts.
    if (EduStateManager* hub = StateManager::Instance().EduState.get()) hub->IsGameFirstIn = false;
    if (SceneManager::HasInstance()) SceneManager::Instance().ToEduGame();
}

}  // namespace CustomGame
