/*
 * Takes a run from its opening show to the score by answering messages, with the waits placed in
 * routines. The show ends on a mission screen held at rate 0, and the start message from there
 * sets play going. A game over leads to the relive offer or to DelayGameOver, which first collects
 * an advert owed for an earlier relive. The ways to the score meet in DelayShowScoreLayer, which
 * raises m_scoreOwed; FinishScore lowers it, so the coins are settled once. Timed waits stand
 * still at rate 0, so the rate goes back to 1 before them.
 */
#include "run/control/GameController.h"

#include "data/DataManager.h"
#include "data/MissionData.h"
#include "data/config/DataBalance.h"
#include "frame/messages/EventHandler.h"
#include "frame/messages/NotificationUtil.h"
#include "frame/state/StateManager.h"
#include "frame/time/CustomTimeManager.h"
#include "run/control/RunSteps.h"
#include "run/states/RunStateManager.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdStateManager.h"

namespace CustomGame {

using namespace RunSteps;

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

void GameController::GamePlay(void*, RecyclableEventArgs*) {
    BeginRun();
}

// Does by hand what Pause() would do, because the mission screen must appear here and not the
// pause layer. m_missionScreen then tells this pause from a plain one.
void GameController::FinishShowStartAnimator(void*, RecyclableEventArgs*) {
    EndOpeningShow();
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

void GameController::GameOver(void*, RecyclableEventArgs*) {
    const RunGameState& game = Game();
    const int runTime = Run().Record->GetCurRunTime();
    MusicBackground();
    // The old routines must end before a new one starts; stopping them afterwards would kill the
    // new one too.
    StopRoutines();
    m_reliveOnOffer = false;
    // Both limits count: a dead time of 2 goes to the score, and so does a run time exactly equal
    // to ReliveMinTime.
    if (game.AllCharacterDeadTime <= 1 && runTime > DataBalance::Instance().Config.ReliveMinTime)
        StartRoutine(DelayShowReliveLayer(UiLayerType::ReliveLayer));
    else
        StartRoutine(DelayGameOver());
}

void GameController::StartRelive() {
    BeginRelive(UiLayerType::ReliveLayer);
}

void GameController::GameReliveSkip(void*, RecyclableEventArgs*) {
    // The closing screen of a relive already paid may still be touched, or its countdown run out: the run
    // goes on.
    if (!TakeReliveOffer()) return;
    Hide(UiLayerType::ReliveLayer);
    // The prompt appears while the slow-down is still running, so that routine may be alive here
    // and would go on lowering the rate.
    StopRoutines();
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
        // The debt is cleared before the advert is asked for, so it is collected once.
        // BeforeScore() also has to come first: the answer handlers ignore an answer in another
        // state.
        ads->WatchAdRelive = false;
        AdManager::WatchAd(static_cast<int>(AdPoint::Resurgence));
    } else {
        GameScore();
    }
}

// Missions are settled before the offer, which looks at their reward. The answers to a score
// advert start DelayShowScoreLayer directly and do not come back here, so the missions are not
// settled twice.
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
    // The slow-down of the relive offer may have left a low rate, which would stretch the two
    // half-second waits below.
    CustomTimeManager::SetFpsRate(1);
    co_await Engine::Seconds{0.5f};
    Show(UiLayerType::ScoreLayer);
    co_await Engine::Seconds{0.5f};
    FinishScore();
}

void GameController::FinishScore() {
    if (!m_scoreOwed) return;
    // Cleared before the work, so a later call finds nothing owed. The coins are settled before
    // the save and the sync, which would otherwise go out without them.
    m_scoreOwed = false;
    SettleCoins();
    if (DataManager* data = DataManager::Live()) data->SaveAll();
    StateManager::Instance().SynToServer();
}

// GameRestart calls this before its routine resets the run states; SettleCoins still needs the
// finished run's record and flags.
void GameController::BeforeReplay() {
    FinishScore();
    m_missionScreen = false;
}

void GameController::ChangeToEduGame(void*, RecyclableEventArgs*) {
    if (Game().State == RunGameStateType::Score) {
        // Has to come before LeaveForTheHub, which stops the score routine and with it that
        // routine's own call.
        FinishScore();
    } else if (DataManager* data = DataManager::Live()) {
        // Left from the pause before any score: what the run credited on the way (coins picked up, found
        // dinosaurs, the totals) is the player's, and is written now or lost at the next launch.
        data->SaveAll();
    }
    LeaveForTheHub(UiLayerType::ScoreLayer);
}

void GameController::OnClickAndroidBackButton(void*, RecyclableEventArgs*) {
    switch (Game().State) {
        case RunGameStateType::Play:
            Pause();
            break;
        case RunGameStateType::SharePause:
        case RunGameStateType::Pause:
            // The mission screen is also a pause, so the state alone cannot tell which layer is
            // up; a plain resume would leave the mission layer on screen.
            if (m_missionScreen)
                NotificationUtil::NoArgsMessage(MessageType::RealStartGame);
            else
                GameResume(nullptr, nullptr);
            break;
        case RunGameStateType::Score:
            ChangeToEduGame(nullptr, nullptr);
            break;
        // In the other states, such as the relive offer or the wait for an advert's answer, the
        // key does nothing.
        default:
            break;
    }
}

}  // namespace CustomGame
