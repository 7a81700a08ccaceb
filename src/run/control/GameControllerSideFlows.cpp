// The run controller's side flows: paid relives, the advertisements owed or offered at the score, the coin
// settlement, the score's share, the rating page, the mission change, and the switches of the settings and
// of the screen recording.
#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/MissionData.h"
#include "data/PopularityData.h"
#include "data/SettingData.h"
#include "data/config/DataBalance.h"
#include "data/record/RecordData.h"
#include "frame/messages/EventArgs.h"
#include "frame/messages/EventHandler.h"
#include "frame/state/StateManager.h"
#include "frame/util/Util.h"
#include "run/control/GameController.h"
#include "run/control/RunSteps.h"
#include "run/states/RunStateManager.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdStateManager.h"
#include "services/platform/GameService.h"

namespace CustomGame {

using namespace RunSteps;

namespace {

// Gives -1 for null arguments as well as for another event type, since dynamic_cast of a null
// pointer is null. Callers therefore have to cope with -1 as a button state.
int ButtonState(RecyclableEventArgs* args) {
    auto* click = dynamic_cast<ButtonClickEventArgs*>(args);
    return click ? click->State : -1;
}

/// An answer of the score's advertisements counts only while the run waits for it: a late or repeated one
/// must not settle the coins a second time.
bool AwaitsAdAnswer() {
    // DelayGameOver, DelayOpenBox and DelayDoubleup enter this state before they ask, and
    // DelayShowScoreLayer leaves it through Score(). A second answer then finds another state and
    // is dropped.
    return Game().State == RunGameStateType::BeforeScore;
}

}  // namespace

void GameController::RegisterSwitches() {
    using H = EventHandler;
    using Disagree = void (GameController::*)(void*, RecyclableEventArgs*);
    // DisagreeRecord names both a handler and a routine without parameters. The cast picks the
    // handler; without it the template argument would be ambiguous.
    AddEventHandler(MessageType::DisagreeRecord, H::Bind<static_cast<Disagree>(&GameController::DisagreeRecord)>(this));
    AddEventHandler(MessageType::RecordSwitch, H::Bind<&GameController::RecordSwitch>(this));
    AddEventHandler(MessageType::ShowRecord, H::Bind<&GameController::ShowRecording>(this));
    AddEventHandler(MessageType::MusicSwitch, H::Bind<&GameController::MusicSwitch>(this));
    AddEventHandler(MessageType::SoundSwitch, H::Bind<&GameController::SoundSwitch>(this));
    AddEventHandler(MessageType::HandleSwitch, H::Bind<&GameController::HandleSwitch>(this));
}

void GameController::RegisterSharesAndAds() {
    using H = EventHandler;
    AddEventHandler(MessageType::ChangeMission, H::Bind<&GameController::ChangeMission>(this));
    // The character share, its cancelling and the catch of a new character use the base class's
    // handlers. FinishSharePoster is this class's own, as it also resumes the run.
    AddEventHandler(MessageType::ShareCharacter, H::Bind<&GameController::ShareCharacter>(this));
    AddEventHandler(MessageType::ShareGame, H::Bind<&GameController::ScoreShare>(this));
    AddEventHandler(MessageType::ScoreGame, H::Bind<&GameController::ScoreGame>(this));
    AddEventHandler(MessageType::WatchAd, H::Bind<&GameController::WatchAd>(this));
    AddEventHandler(MessageType::WatchAdReliveSuccess, H::Bind<&GameController::SuccessShowReliveAd>(this));
    AddEventHandler(MessageType::WatchAdReliveFail, H::Bind<&GameController::FailShowReliveAd>(this));
    AddEventHandler(MessageType::WatchScoreTwiceCoinAdSuccess,
                    H::Bind<&GameController::WatchScoreTwiceCoinAdSuccess>(this));
    AddEventHandler(MessageType::WatchScoreTwiceCoinAdFail, H::Bind<&GameController::WatchScoreTwiceCoinAdFail>(this));
    AddEventHandler(MessageType::WatchSpecialBoxAdSuccess, H::Bind<&GameController::WatchSpecialBoxAdSuccess>(this));
    AddEventHandler(MessageType::WatchSpecialBoxAdFail, H::Bind<&GameController::WatchSpecialBoxAdFail>(this));
    AddEventHandler(MessageType::CatchNewCharacter, H::Bind<&GameController::CatchNewCharacter>(this));
    AddEventHandler(MessageType::FinishSharePoster, H::Bind<&GameController::FinishSharePoster>(this));
    AddEventHandler(MessageType::CancelSharePoster, H::Bind<&GameController::CancelSharePoster>(this));
}

// Pays for the relive at once, unlike GameAdRelive, which leaves a debt. With a price of 100 and
// 100 coins the relive is granted and 0 coins remain; with 99 nothing changes.
void GameController::GameCoinRelive(void*, RecyclableEventArgs*) {
    DataManager* data = Store();
    RecordData* records = data ? data->RecordData() : nullptr;
    const int price = DataBalance::Instance().RelivePrice();
    // The screen offers the coins only when they cover the price; a tap that arrives after they stopped
    // covering it, or after the relive was answered, changes nothing.
    if (!records || records->GlobalCoinNum() < price) return;
    // Taken after the price check, so a tap without enough coins leaves the offer open for the
    // advert or the skip. Taken before the payment, so a second tap cannot pay again.
    if (!TakeReliveOffer()) return;
    records->AddValue(RecordDataType::GlobalCoinNum, -price);
    records->Save();
    StartRelive();
    Run().Record->AddReliveNumber();
}

void GameController::GameAdRelive(void*, RecyclableEventArgs*) {
    if (!TakeReliveOffer()) return;
    // Only notes the debt. The advert itself is asked for in DelayGameOver, when the relived run
    // has ended.
    if (AdStateManager* ads = StateManager::Instance().AdState.get()) ads->WatchAdRelive = true;
    StartRelive();
    Run().Record->AddReliveNumber();
}

void GameController::SuccessShowReliveAd(void*, RecyclableEventArgs*) {
    if (!AwaitsAdAnswer()) return;
    // This flag decides the rest of the way: when true, OfferScoreAd may make an offer and
    // SettleCoins adds the rewards; when false, there is no offer and BackCoin() is called
    // instead. It must be set before GameScore(), which reads it through OfferScoreAd.
    Game().WatchMustReliveAd = true;
    GameScore();
}

void GameController::FailShowReliveAd(void*, RecyclableEventArgs*) {
    if (!AwaitsAdAnswer()) return;
    Game().WatchMustReliveAd = false;
    GameScore();
}

// Makes at most one offer, the special box ahead of the doubling. False tells GameScore to start
// the score screen itself; after true, that waits for the advert's answer. The doubling is not
// offered when the missions earned nothing, nor when the mission data is absent.
bool GameController::OfferScoreAd() {
    if (!Game().WatchMustReliveAd) return false;
    if (AdManager::HasCacheAd(AdPoint::SpecialBox) && Run().Item->HasUseBigBox) {
        StartRoutine(DelayOpenBox());
        return true;
    }
    DataManager* data = Store();
    MissionData* missions = data ? data->MissionData() : nullptr;
    if (AdManager::HasCacheAd(AdPoint::Doubleup) && missions && missions->GetAllScoreAchieve() > 0) {
        StartRoutine(DelayDoubleup());
        return true;
    }
    return false;
}

Engine::Routine GameController::DelayOpenBox() {
    co_await Engine::EndOfFrame{};
    // The state changes before the layer appears, so an answer given from that layer is already
    // accepted by AwaitsAdAnswer.
    Game().BeforeScore();
    Show(UiLayerType::OpenBoxLayer);
}

Engine::Routine GameController::DelayDoubleup() {
    co_await Engine::EndOfFrame{};
    Game().BeforeScore();
    Show(UiLayerType::DoubleupLayer);
}

void GameController::WatchAd(void*, RecyclableEventArgs* args) {
    AdManager::WatchAd(ButtonState(args));
}

void GameController::WatchScoreTwiceCoinAdSuccess(void*, RecyclableEventArgs*) {
    if (!AwaitsAdAnswer()) return;
    // Just recorded here; the doubling is applied in SettleCoins, after the mission rewards have
    // been added.
    Game().TwiceScore = true;
    StopAllRoutines();
    StartRoutine(DelayShowScoreLayer());
}

void GameController::WatchScoreTwiceCoinAdFail(void*, RecyclableEventArgs*) {
    if (!AwaitsAdAnswer()) return;
    Game().TwiceScore = false;
    StopAllRoutines();
    StartRoutine(DelayShowScoreLayer());
}

void GameController::WatchSpecialBoxAdSuccess(void*, RecyclableEventArgs*) {
    if (!AwaitsAdAnswer()) return;
    if (Game().WatchMustReliveAd) {
        if (DataManager* data = Store()) {
            if (RecordData* records = data->RecordData()) {
                // These coins go straight to the global total and are saved here, not into the
                // run's record, so the doublings in SettleCoins do not touch them.
                records->AddValue(RecordDataType::GlobalCoinNum, DataBalance::Instance().GetLastSpecialBoxItem(1));
                records->Save();
            }
            if (PopularityData* popularity = data->PopularityData()) {
                popularity->OpenSpecialBox();
                popularity->Save();
            }
        }
    }
    StopAllRoutines();
    StartRoutine(DelayShowScoreLayer());
}

void GameController::WatchSpecialBoxAdFail(void*, RecyclableEventArgs*) {
    if (!AwaitsAdAnswer()) return;
    StopAllRoutines();
    StartRoutine(DelayShowScoreLayer());
}

// The mission rewards go in first so that the doublings cover them too, and the two doublings
// multiply. With 100 coins in the run and 20 from missions, the sum is 120, then 240 after the
// advert and 480 with a character that doubles coins as well.
void GameController::SettleCoins() {
    RunRecordState& record = *Run().Record;
    if (Game().WatchMustReliveAd) {
        DataManager* data = Store();
        if (MissionData* missions = data ? data->MissionData() : nullptr)
            record.AddCoin(missions->GetAllScoreAchieve());
        if (Game().TwiceScore) record.TwiceCoin();
        CharacterData* characters = data ? data->CharacterData() : nullptr;
        if (characters && characters->HasTwiceCoinCharacter()) record.TwiceCoin();
    } else {
        record.BackCoin();
    }
}

void GameController::ScoreShare(void*, RecyclableEventArgs*) {
    StartRoutine(DelayShareImage());
}

Engine::Routine GameController::DelayShareImage() {
    // The screenshot is taken once the frame is complete, so it shows a finished picture.
    co_await Engine::EndOfFrame{};
    GameService::ShareImage(kShareText, Util::CaptureScreenshotAll());
}

void GameController::FinishSharePoster(void*, RecyclableEventArgs*) {
    // Without a pending share nothing is paid and the run is not resumed, so a repeated message
    // cannot lift a later pause.
    if (!PayPendingShare()) return;
    GameResume(nullptr, nullptr);
}

// The rating page opens even when no data store is live; then just the flag is left unset.
void GameController::ScoreGame(void*, RecyclableEventArgs*) {
    if (DataManager* data = Store())
        if (GameData* game = data->GameData()) game->HasScoreGame = true;
    GameService::ShowEvaluateView();
}

void GameController::ChangeMission(void*, RecyclableEventArgs* args) {
    DataManager* data = Store();
    RecordData* records = data ? data->RecordData() : nullptr;
    MissionData* missions = data ? data->MissionData() : nullptr;
    if (!records || !missions) return;
    const int price = DataBalance::Instance().Config.MissionChangePrice;
    const int slot = ButtonState(args);
    const int before = missions->GetActivityMissionElementId(slot);
    // A negative id means the slot has no mission to replace. This check and the price check run
    // before anything is changed.
    if (before < 0 || records->GlobalCoinNum() < price) return;
    // The pool of missions may be empty: then nothing is replaced and nothing is paid.
    missions->ReplaceActivityNextMission(slot);
    // The id shows whether the replacement happened: if slot 1 held mission 7 and still holds 7,
    // the call ends without payment; if it now holds 9, the price is taken and both stores are
    // saved.
    if (missions->GetActivityMissionElementId(slot) == before) return;
    records->AddValue(RecordDataType::GlobalCoinNum, -price);
    records->Save();
    missions->Save();
}

// Flips the stored value and does not read the button's state, so two messages in a row bring back
// the first setting.
void GameController::MusicSwitch(void*, RecyclableEventArgs*) {
    SettingData* settings = Store() ? Store()->SettingData() : nullptr;
    if (!settings) return;
    settings->SetOpenMusic(!settings->OpenMusic());
    settings->Save();
}

void GameController::SoundSwitch(void*, RecyclableEventArgs*) {
    SettingData* settings = Store() ? Store()->SettingData() : nullptr;
    if (!settings) return;
    settings->SetOpenSound(!settings->OpenSound());
    settings->Save();
}

void GameController::RecordSwitch(void*, RecyclableEventArgs*) {
    // Pausing sets the rate to 0, and kRecordDelay is counted in game seconds. The switch in
    // DelayRecord therefore takes effect after the game has been resumed, not while the pause
    // screen is up.
    Pause();
    StartRoutine(DelayRecord());
}

Engine::Routine GameController::DelayRecord() {
    co_await Engine::Seconds{kRecordDelay};
    RunGameState& game = Game();
    // The two flags end up opposite: stopping leaves a recording that ShowRecording can display,
    // starting drops the earlier one.
    if (game.IsRecord) {
        game.IsRecord = false;
        game.HasRecordCache = true;
    } else {
        game.IsRecord = true;
        game.HasRecordCache = false;
    }
}

void GameController::DisagreeRecord(void*, RecyclableEventArgs*) {
    Pause();
    StartRoutine(DisagreeRecord());
}

Engine::Routine GameController::DisagreeRecord() {
    // Waits for a frame and not for game seconds, so it gets through while the pause holds the
    // rate at 0.
    co_await Engine::EndOfFrame{};
    RunGameState& game = Game();
    if (game.IsRecord) {
        game.IsRecord = false;
        // Unlike the stop in DelayRecord, this leaves no recording to show.
        game.HasRecordCache = false;
    }
}

void GameController::ShowRecording(void*, RecyclableEventArgs*) {
    if (Game().IsShowRecordCache) return;
    StartRoutine(DelayShowRecording());
}

Engine::Routine GameController::DelayShowRecording() {
    // Stays up through the wait, so further requests are turned away by ShowRecording until this
    // one has finished.
    Game().IsShowRecordCache = true;
    co_await Engine::Seconds{kRecordDelay};
    // Checked after the wait, because a recording switch may have changed the flag in the
    // meantime.
    if (Game().HasRecordCache) GameService::DisplayRecordingContent();
    Game().IsShowRecordCache = false;
}

}  // namespace CustomGame
