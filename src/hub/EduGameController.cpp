/*
 * Turns hub messages into changes of the view, the selection, the coins and the party. Start binds
 * the messages to handlers, which work on the shared data reached through Hub and keep almost
 * nothing in the object itself. Purchases check their conditions first, then call Pay, and then
 * apply the change. The party moves through its states by handlers that mostly test the current
 * state, so a late or repeated message does nothing. Work that must wait, such as closing the
 * loading screen or capturing the screen, runs in routines.
 */
#include "hub/EduGameController.h"

#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/MissionData.h"
#include "data/PopularityData.h"
#include "data/SettingData.h"
#include "data/ThemeData.h"
#include "data/config/DataBalance.h"
#include "data/consts/GlobalIntConst.h"
#include "data/localization/LocalizationManager.h"
#include "data/record/RecordData.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "frame/messages/EventArgs.h"
#include "frame/messages/EventHandler.h"
#include "frame/messages/NotificationUtil.h"
#include "frame/scenes/SceneManager.h"
#include "frame/state/StateManager.h"
#include "frame/util/Util.h"
#include "hub/HubData.h"
#include "hub/PartyData.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdStateManager.h"
#include "services/audio/AudioManager.h"
#include "services/platform/GameService.h"
#include "services/platform/KOVASDKService.h"
#include "services/textures/TextureCache.h"
#include "ui/UiManager.h"
#include "ui/hub/MainUiLayer.h"

namespace CustomGame {
namespace {

int Coins() {
    return Hub::Records().GlobalCoinNum();
}

/// Every coin change is saved at once.
void SetCoins(int value) {
    // Both Pay and Grant end here, so a caller needs no save of its own for the coins.
    RecordData& records = Hub::Records();
    records.SetGlobalCoinNum(value);
    records.Save();
}

/// Takes price coins when the balance covers them.
bool Pay(int price) {
    // A negative price is refused because subtracting it would add coins. With 50 coins a price of
    // 50 passes and leaves 0, while 60 returns false and leaves 50. A price of 0 passes.
    if (price < 0 || Coins() < price) return false;
    SetCoins(Coins() - price);
    return true;
}

void Grant(int coins) {
    SetCoins(Coins() + coins);
}

void ShowLayer(UiLayerType layer) {
    // Before the UI manager exists the request is dropped, not queued.
    if (UiManager::HasInstance()) UiManager::Instance().ShowLayer(layer);
}

void HideLayer(UiLayerType layer) {
    if (UiManager::HasInstance()) UiManager::Instance().HideLayer(layer);
}

/// The hub's main screen (null before the screens are built).
MainUiLayer* MainUi() {
    return UiManager::HasInstance() ? UiManager::Instance().MainUi() : nullptr;
}

void HideFloat() {
    if (MainUiLayer* main = MainUi()) main->HideFloat();
}

void ShowCoinEffect() {
    if (MainUiLayer* main = MainUi()) main->ShowCoinEffect();
}

void Music(SceneType scene) {
    if (AudioManager::HasInstance()) AudioManager::Instance().ChangeBgMusic(scene);
}

int StateOf(RecyclableEventArgs* args) {
    // Null args or args of another type give -1, which stands for no choice; handlers that use the
    // number as an index must reject it.
    const auto* click = dynamic_cast<ButtonClickEventArgs*>(args);
    return click ? click->State : -1;
}

int SelectIdOf(RecyclableEventArgs* args) {
    // The counterpart of StateOf for picks in the 3D scene, with the same -1 for args that do not
    // fit.
    const auto* select = dynamic_cast<Edu3DSelectEventArgs*>(args);
    return select ? select->SelectId : -1;
}

// ThemeCount is the bound just past the last theme, so it is itself refused. Test an id with this
// before looking up theme data.
bool IsTheme(int id) {
    return id >= 0 && id < static_cast<int>(ThemeType::ThemeCount);
}

EduStateManager& Edu() {
    return Hub::State();
}

void CollectIsland(int theme) {
    if (!IsTheme(theme)) return;
    ThemeData& themes = Hub::Themes();
    const auto type = static_cast<ThemeType>(theme);
    // The store is read and paid out before CollectThemeIcon runs, so the sum is what the island
    // held before it was collected.
    Grant(themes.GetCurStore(type));
    themes.CollectThemeIcon(type);
}

}  // namespace

void EduGameController::LoadFields(const Engine::Fields& fields) {
    StartAnimator = fields.ComponentOf<Engine::Animator>("StartAnimator");
}

void EduGameController::Start() {
    // Puts the start animation back to rest; PrepareChangerToRunGame sets the same flag to true
    // when a run is about to begin.
    if (StartAnimator) Util::AnimatorSetBool(*StartAnimator, GlobalIntConst::Trigger, false);
    using H = EventHandler;
    using M = MessageType;
    // The handlers are bound to this object and found by message type, so a new hub action needs
    // its line here as well as its method.
    AddEventHandler(M::EduGameTutorial, H::Bind<&EduGameController::GameTutorial>(this));
    AddEventHandler(M::EduGamePlay, H::Bind<&EduGameController::GamePlay>(this));
    AddEventHandler(M::ToRunGame, H::Bind<&EduGameController::PrepareChangerToRunGame>(this));
    AddEventHandler(M::ShowGameLoadding, H::Bind<&EduGameController::ShowGameLoading>(this));
    AddEventHandler(M::EnsureToRunGame, H::Bind<&EduGameController::ChangeToRunGame>(this));
    AddEventHandler(M::EduGameLevelAdd, H::Bind<&EduGameController::GameLevelAdd>(this));
    AddEventHandler(M::EduGameLevelMinus, H::Bind<&EduGameController::GameLevelMinus>(this));
    AddEventHandler(M::EduPartyPreview, H::Bind<&EduGameController::GameChangeToParty>(this));
    AddEventHandler(M::EduPartyPrepare, H::Bind<&EduGameController::GamePartyOpen>(this));
    AddEventHandler(M::EduPartyStart, H::Bind<&EduGameController::GamePartyStart>(this));
    AddEventHandler(M::EduPartyClose, H::Bind<&EduGameController::GameBackFromParty>(this));
    AddEventHandler(M::EduWatchSpecialAdSuccess, H::Bind<&EduGameController::WatchSpecialAdSuccess>(this));
    AddEventHandler(M::EduWatchSpecialAdFail, H::Bind<&EduGameController::WatchSpecialAdFail>(this));
    AddEventHandler(M::EduGameSelectCharacterChange, H::Bind<&EduGameController::SelectCharacterChange>(this));
    AddEventHandler(M::EduGameSelectThemeChange, H::Bind<&EduGameController::SelectThemeChange>(this));
    AddEventHandler(M::EduSelect, H::Bind<&EduGameController::Select>(this));
    AddEventHandler(M::EduUnlockSelectedTheme, H::Bind<&EduGameController::UnlockTheme>(this));
    AddEventHandler(M::EduAddSelectedThemeLevel, H::Bind<&EduGameController::LevelUpTheme>(this));
    AddEventHandler(M::EduCollectSelectedThemeStore, H::Bind<&EduGameController::CollectThemeStore>(this));
    AddEventHandler(M::EduPartyGuess, H::Bind<&EduGameController::PartyGuess>(this));
    AddEventHandler(M::EduPartyGuessSkip, H::Bind<&EduGameController::PartyGuessSkip>(this));
    AddEventHandler(M::EduPartyRunFinish, H::Bind<&EduGameController::PartyAutoScore>(this));
    AddEventHandler(M::EduAddSelectCharacterLevel, H::Bind<&EduGameController::AddSelectCharacterLevel>(this));
    AddEventHandler(M::ShowStartCharacter, H::Bind<&EduGameController::ShowStartCharacter>(this));
    AddEventHandler(M::ShowSetting, H::Bind<&EduGameController::ShowSetting>(this));
    AddEventHandler(M::HideSetting, H::Bind<&EduGameController::HideSetting>(this));
    AddEventHandler(M::ShowPopularity, H::Bind<&EduGameController::ShowPopularity>(this));
    AddEventHandler(M::HidePopularity, H::Bind<&EduGameController::HidePopularity>(this));
    AddEventHandler(M::MusicSwitch, H::Bind<&EduGameController::MusicSwitch>(this));
    AddEventHandler(M::SoundSwitch, H::Bind<&EduGameController::SoundSwitch>(this));
    AddEventHandler(M::QualitySwitch, H::Bind<&EduGameController::QualitySwitch>(this));
    AddEventHandler(M::LanguageSwitch, H::Bind<&EduGameController::LanguageSwitch>(this));
    AddEventHandler(M::ShowMission, H::Bind<&EduGameController::ShowMission>(this));
    AddEventHandler(M::HideMission, H::Bind<&EduGameController::HideMission>(this));
    AddEventHandler(M::ChangeMission, H::Bind<&EduGameController::ChangeMission>(this));
    AddEventHandler(M::ShowGameCenter, H::Bind<&EduGameController::ShowGameCenter>(this));
    AddEventHandler(M::GoNewIsland, H::Bind<&EduGameController::GoNewIsland>(this));
    AddEventHandler(M::Edu3DSelectTheme, H::Bind<&EduGameController::SelectTheme>(this));
    AddEventHandler(M::Edu3DSelectCharacter, H::Bind<&EduGameController::SelectCharacter>(this));
    AddEventHandler(M::Edu3DSelectThemeCollectCoin, H::Bind<&EduGameController::SelectThemeCollectCoin>(this));
    AddEventHandler(M::ShareGame, H::Bind<&EduGameController::ShareGame>(this));
    AddEventHandler(M::ShareFloatClose, H::Bind<&EduGameController::HideShareFloat>(this));
    AddEventHandler(M::WelfareFloatClose, H::Bind<&EduGameController::HideWelfareFloat>(this));
    AddEventHandler(M::SharePoster, H::Bind<&EduGameController::SharePoster>(this));
    AddEventHandler(M::FinishSharePoster, H::Bind<&EduGameController::FinishSharePoster>(this));
    AddEventHandler(M::CancelSharePoster, H::Bind<&EduGameController::CancelSharePoster>(this));
    AddEventHandler(M::WatchAd, H::Bind<&EduGameController::WatchAd>(this));
    AddEventHandler(M::GetGiftFail, H::Bind<&EduGameController::GetGiftFail>(this));
    AddEventHandler(M::GetGiftSuccess, H::Bind<&EduGameController::GetGiftSuccess>(this));
    AddEventHandler(M::GetWelfareFail, H::Bind<&EduGameController::GetWelfareFail>(this));
    AddEventHandler(M::GetWelfareSuccess, H::Bind<&EduGameController::GetWelfareSuccess>(this));
    AddEventHandler(M::EnterSubside, H::Bind<&EduGameController::EnterSubside>(this));
    AddEventHandler(M::OnClickAndroidBackButton, H::Bind<&EduGameController::OnClickAndroidBackButton>(this));
}

// ---------------------------------------------------------------- leaving the hub

void EduGameController::GameTutorial(void*, RecyclableEventArgs*) {
    // The loading screen and the run music come before the scene change, so they are already
    // requested when the hub is left.
    ShowLayer(UiLayerType::LoadingLayer);
    Music(SceneType::RunScene);
    SceneManager::Instance().ToTutorialGame();
}

void EduGameController::GamePlay(void*, RecyclableEventArgs*) {
    Music(SceneType::EduScene);
    // The handler returns at once; the waiting is done in the routine, over later frames.
    StartRoutine(DelayFinishPrepare());
}

// Shows the main screen under the loading screen and gives it one second before the loading screen
// goes. Half a second later, 1.5 seconds in all, the overview opens.
Engine::Routine EduGameController::DelayFinishPrepare() {
    ShowLayer(UiLayerType::MainLayer);
    co_await Engine::Seconds{1.0f};
    HideLayer(UiLayerType::LoadingLayer);
    // Until the selection tutorial is finished the view is left as it is, and the overview is not
    // opened from here.
    if (!Hub::Game().HasFinishEduSelectTuturial) co_return;
    co_await Engine::Seconds{0.5f};
    Edu().State = EduState::Level0;
}

// This only starts the departure: the RunStart view takes the camera to the start slot while the
// animation plays. The scene itself changes in ChangeToRunGame, on a separate message.
void EduGameController::PrepareChangerToRunGame(void*, RecyclableEventArgs*) {
    Edu().State = EduState::RunStart;
    if (StartAnimator) Util::AnimatorSetBool(*StartAnimator, GlobalIntConst::Trigger, true);
}

void EduGameController::ShowGameLoading(void*, RecyclableEventArgs*) {
    HideLayer(UiLayerType::MainLayer);
    ShowLayer(UiLayerType::LoadingLayer);
    Music(SceneType::RunScene);
}

void EduGameController::ChangeToRunGame(void*, RecyclableEventArgs*) {
    GameData& game = Hub::Game();
    // The first departure for a run counts as finishing the selection tutorial. The flag is saved
    // before the scene changes, and DelayFinishPrepare and ShowStartCharacter depend on it.
    if (!game.HasFinishEduSelectTuturial) {
        game.HasFinishEduSelectTuturial = true;
        game.Save();
    }
    SceneManager::Instance().ToRunGame();
}

// ---------------------------------------------------------------- views and selection

void EduGameController::GameLevelAdd(void*, RecyclableEventArgs*) {
    EduStateManager& edu = Edu();
    // Steps by the enum's numeric value, so the order of EduState decides which view comes next.
    // Level2 is the deepest view and stays put.
    if (edu.State != EduState::Level2) edu.State = static_cast<EduState>(static_cast<int>(edu.State) + 1);
}

void EduGameController::GameLevelMinus(void*, RecyclableEventArgs*) {
    EduStateManager& edu = Edu();
    if (edu.State == EduState::LevelPrepare) return;
    // The overview is the top and is not stepped below. The vending machine is a side view and is
    // not stepped by number either.
    if (edu.State != EduState::Level0 && edu.State != EduState::VendingMachine)
        edu.State = static_cast<EduState>(static_cast<int>(edu.State) - 1);
    // Tested after the step, so leaving the vending machine, or a step that lands on it, ends at
    // the island view.
    if (edu.State == EduState::VendingMachine) edu.State = EduState::Level1;
}

void EduGameController::SelectThemeChange(void*, RecyclableEventArgs* args) {
    Edu().State = EduState::Level1;
    // Args of the wrong type store -1 as the selection. The purchase handlers test the id with
    // IsTheme before they use it.
    Hub::Game().SelectThemeId = StateOf(args);
}

void EduGameController::SelectCharacterChange(void*, RecyclableEventArgs* args) {
    Edu().State = EduState::Level2;
    // A -1 can be stored here too; AddSelectCharacterLevel refuses a negative id.
    Hub::Game().SelectCharacterId = StateOf(args);
}

void EduGameController::SelectTheme(void*, RecyclableEventArgs* args) {
    // The view is not set here, unlike in SelectThemeChange. Without a main screen there is no
    // list to keep in step, so the id is written directly.
    const int id = SelectIdOf(args);
    // The island list goes to it too, or its centred entry would take the selection back.
    if (UiManager::HasInstance() && UiManager::Instance().MainUi())
        UiManager::Instance().SelectTheme(id);
    else
        Hub::Game().SelectThemeId = id;
}

void EduGameController::SelectCharacter(void*, RecyclableEventArgs* args) {
    // Follows the same two paths as SelectTheme, with the roster in place of the island list.
    const int id = SelectIdOf(args);
    if (UiManager::HasInstance() && UiManager::Instance().MainUi())
        UiManager::Instance().SelectCharacter(id);
    else
        Hub::Game().SelectCharacterId = id;
}

void EduGameController::SelectThemeCollectCoin(void*, RecyclableEventArgs* args) {
    // Collects from the island that was tapped, which need not be the selected one. The -1 from
    // unsuitable args is stopped in CollectIsland.
    CollectIsland(SelectIdOf(args));
}

void EduGameController::Select(void*, RecyclableEventArgs*) {
    // One button serves two views: in the island view it fixes the island for the run, in the
    // character view the character. The Select ids follow browsing, while the Start ids change
    // here only on this confirmation.
    GameData& game = Hub::Game();
    const EduState state = Edu().State;
    // A run starts only on a run island; the sunken island (its select button fades out late) is the hub's.
    const bool runIsland =
        IsTheme(game.SelectThemeId) && game.SelectThemeId != static_cast<int>(ThemeType::ThemeSubside);
    if (state == EduState::Level1 && runIsland) game.StartThemeId = game.SelectThemeId;
    if (state == EduState::Level2) game.StartCharacterId = game.SelectCharacterId;
}

void EduGameController::ShowStartCharacter(void*, RecyclableEventArgs*) {
    GameData& game = Hub::Game();
    if (!game.HasFinishEduSelectTuturial) return;
    Edu().State = EduState::Level2;
    // A negative start id means that no character has been chosen yet, so the default one is
    // shown.
    game.SelectCharacterId = game.StartCharacterId >= 0 ? game.StartCharacterId : kDefaultStartCharacter;
    // The roster goes to it too: already open, its centred entry would take the selection back.
    if (UiManager::HasInstance() && UiManager::Instance().MainUi())
        UiManager::Instance().SelectCharacter(game.SelectCharacterId);
    // Written after the roster call, so the island ends up as the one this character belongs to,
    // even if another was selected before.
    game.SelectThemeId = static_cast<int>(Hub::Characters().GetCharacterTheme(game.SelectCharacterId));
}

void EduGameController::EnterSubside(void*, RecyclableEventArgs*) {
    StartRoutine(DelaySelectSubsideCharacter());
}

Engine::Routine EduGameController::DelaySelectSubsideCharacter() {
    // Waiting for the end of the frame lets other handlers of the same frame finish first, so the
    // view and character set below are not overwritten by them.
    co_await Engine::EndOfFrame{};
    Edu().State = EduState::Level2;
    Hub::Game().SelectCharacterId = kSubsideCharacter;
}

void EduGameController::GoNewIsland(void*, RecyclableEventArgs*) {
    // The view is switched first, then the candy island is requested through a notification
    // instead of writing the id here.
    Edu().State = EduState::Level1;
    NotificationUtil::Edu3DSelectTheme(static_cast<int>(ThemeType::ThemeCandy));
}

// ---------------------------------------------------------------- coins, islands and types

void EduGameController::LevelUpTheme(void*, RecyclableEventArgs*) {
    // Works on the selected island, as the message carries no id that is read.
    const int theme = Hub::Game().SelectThemeId;
    if (!IsTheme(theme)) return;
    ThemeData& themes = Hub::Themes();
    const ThemeElementData& island = themes.GetThemeElementData(theme);
    // A locked island is opened only by buying it, and a machine at its top level has nothing to sell.
    if (island.Level < 1 || island.Level >= island.MaxLevel) return;
    // Payment is the last test: a refusal above it costs nothing, and a refusal by it leaves level
    // and popularity as they were.
    if (!Pay(island.GetLevelUpPrice())) return;
    themes.LevelUpTheme(island.Type);
    PopularityData& popularity = Hub::Popularity();
    popularity.ThemeLevelUpAddPopularity(island.Rank, island.Level);
    popularity.Save();
}

void EduGameController::UnlockTheme(void*, RecyclableEventArgs*) {
    const int theme = Hub::Game().SelectThemeId;
    if (!IsTheme(theme)) return;
    ThemeData& themes = Hub::Themes();
    const ThemeElementData& island = themes.GetThemeElementData(theme);
    // Only a shown, locked island can be bought.
    if (island.Level != 0) return;
    if (!Pay(island.GetUnlockPrice())) return;
    themes.UnlockTheme(island.Type);
    // Popularity is kept apart from the coins and needs its own save; the one in Pay covers only
    // the records.
    PopularityData& popularity = Hub::Popularity();
    popularity.ThemeUnlockAddPopularity(island.Rank);
    popularity.Save();
}

void EduGameController::CollectThemeStore(void*, RecyclableEventArgs*) {
    // The button's version of collecting: it takes the selected island, where
    // SelectThemeCollectCoin takes the tapped one.
    CollectIsland(Hub::Game().SelectThemeId);
}

void EduGameController::AddSelectCharacterLevel(void*, RecyclableEventArgs*) {
    const int character = Hub::Game().SelectCharacterId;
    CharacterData& characters = Hub::Characters();
    // The negative test comes first, so the lookup is never made with the -1 of an empty
    // selection.
    if (character < 0 || characters.IsCharacterMaxLevel(character)) return;
    if (!Pay(characters.GetAddCharacterLevelPrice(character))) return;
    characters.AddCharacterLevel(character);
    const CharacterTypeElementData& type = characters.GetCharacterTypeElementData(character);
    // The island is taken from the character's own type, not from SelectThemeId, so its rank is
    // right even when another island is selected.
    const ThemeElementData& island = Hub::Themes().GetThemeElementData(type.ThemeType);
    PopularityData& popularity = Hub::Popularity();
    popularity.CharacterLevelUpAddPopularity(island.Rank, type.Rank, type.Level);
    popularity.Save();
}

void EduGameController::ChangeMission(void*, RecyclableEventArgs* args) {
    // The button's State is the mission's slot, counted from 0: with three active missions 0, 1
    // and 2 pass, while 3 and the -1 of unsuitable args do not.
    const int slot = StateOf(args);
    MissionData& missions = Hub::Missions();
    // Nothing to draw, or no such slot: the change would change nothing.
    if (missions.UnShowPool().empty() || slot < 0 || slot >= missions.GetActivityMissionNumber()) return;
    if (!Pay(DataBalance::Instance().Config.MissionChangePrice)) return;
    missions.ReplaceActivityNextMission(slot);
    missions.Save();
}

// ---------------------------------------------------------------- the party

void EduGameController::GameChangeToParty(void*, RecyclableEventArgs*) {
    EduStateManager& edu = Edu();
    edu.State = EduState::Party;
    // When no party can run now, the view opens straight on the result state. The handlers for
    // preparing, starting, guessing and scoring then ignore their messages, since none of them
    // accepts Result.
    edu.PartyState = Hub::Party().CanRunParty() ? PartyState::Preview : PartyState::Result;
}

void EduGameController::GamePartyOpen(void*, RecyclableEventArgs*) {
    EduStateManager& edu = Edu();
    // Accepting only Preview makes the party advance once: a second message finds Prepare and
    // returns.
    if (edu.PartyState != PartyState::Preview) return;
    // The next party is loaded before the state changes, so whoever reacts to Prepare finds the
    // new party's data.
    DataManager::Instance().ChangeToNextParty();
    edu.PartyState = PartyState::Prepare;
}

void EduGameController::GamePartyStart(void*, RecyclableEventArgs*) {
    EduStateManager& edu = Edu();
    // The sponsors pay once per party: only on the way out of the prepare step.
    if (edu.PartyState != PartyState::Prepare) return;
    PartyData& party = Hub::Party();
    PopularityData& popularity = Hub::Popularity();
    // The payout uses the popularity level held before this party adds its own popularity below;
    // swapping the two steps could change the sum.
    Grant(party.GetAllAdAchieve(popularity.PopularityLevel()));
    popularity.StartPartyAddPopularity(party.GetPartyNumber());
    popularity.Save();
    edu.PartyState = PartyState::Guess;
}

// Leaves the party from whatever state it is in. Closed matches none of the states the other party
// handlers wait for, so their late messages have no effect until the party is entered again.
void EduGameController::GameBackFromParty(void*, RecyclableEventArgs*) {
    EduStateManager& edu = Edu();
    edu.State = EduState::Level0;
    edu.PartyState = PartyState::Closed;
}

void EduGameController::WatchSpecialAdFail(void*, RecyclableEventArgs*) {
    // Only the flag changes here; the coins for the party are granted later, in GamePartyStart.
    Hub::Party().HasSpecialAd = false;
}

void EduGameController::WatchSpecialAdSuccess(void*, RecyclableEventArgs*) {
    Hub::Party().HasSpecialAd = true;
}

void EduGameController::PartyGuess(void*, RecyclableEventArgs* args) {
    EduStateManager& edu = Edu();
    if (edu.PartyState != PartyState::Guess) return;
    const int order = StateOf(args);
    // The guess is one of three places, 0 to 2. The -1 from unsuitable args stops here, before the
    // price is taken.
    if (order < 0 || order > 2) return;
    PartyData& party = Hub::Party();
    if (!Pay(party.GetGuessPrice())) return;
    party.SetGuessOrder(order);
    // PartyAutoScore reads this flag to decide whether there is a guess to judge, so it is set
    // before the state moves to Run.
    party.HasGuess = true;
    edu.PartyState = PartyState::Run;
}

void EduGameController::PartyGuessSkip(void*, RecyclableEventArgs*) {
    EduStateManager& edu = Edu();
    if (edu.PartyState != PartyState::Guess) return;
    PartyData& party = Hub::Party();
    // Clears the order as well as the flag, so a guess from an earlier party cannot be judged in
    // this one. Skipping costs nothing.
    party.SetGuessOrder(-1);
    party.HasGuess = false;
    edu.PartyState = PartyState::Run;
}

// Ends the run in one of three ways. Without a guess it goes to Result, a right guess pays coins
// and finds the winning character before Score, and a wrong guess reaches Score with nothing
// granted.
void EduGameController::PartyAutoScore(void*, RecyclableEventArgs*) {
    EduStateManager& edu = Edu();
    // The state leaves Run on both paths below, so a repeated finish message cannot pay the reward
    // twice.
    if (edu.PartyState != PartyState::Run) return;
    PartyData& party = Hub::Party();
    if (!party.HasGuess) {
        edu.PartyState = PartyState::Result;
        return;
    }
    if (party.GuessRight()) {
        Grant(party.GetGuessAchieveCoin());
        Hub::Characters().FindCharacter(party.GetWinCharacterId());
    }
    edu.PartyState = PartyState::Score;
}

// ---------------------------------------------------------------- screens, settings and the device

void EduGameController::ShowSetting(void*, RecyclableEventArgs*) {
    ShowLayer(UiLayerType::SettingLayer);
}
void EduGameController::HideSetting(void*, RecyclableEventArgs*) {
    HideLayer(UiLayerType::SettingLayer);
}
void EduGameController::ShowPopularity(void*, RecyclableEventArgs*) {
    ShowLayer(UiLayerType::PopularityLayer);
}
void EduGameController::HidePopularity(void*, RecyclableEventArgs*) {
    HideLayer(UiLayerType::PopularityLayer);
}
void EduGameController::ShowMission(void*, RecyclableEventArgs*) {
    ShowLayer(UiLayerType::MissionLayer);
}
void EduGameController::HideMission(void*, RecyclableEventArgs*) {
    HideLayer(UiLayerType::MissionLayer);
}

void EduGameController::MusicSwitch(void*, RecyclableEventArgs*) {
    SettingData& settings = Hub::Settings();
    // The message carries no wanted value: each one flips the stored setting, so two in a row
    // restore it.
    settings.SetOpenMusic(!settings.OpenMusic());
    settings.Save();
}

void EduGameController::SoundSwitch(void*, RecyclableEventArgs*) {
    SettingData& settings = Hub::Settings();
    settings.SetOpenSound(!settings.OpenSound());
    settings.Save();
}

void EduGameController::QualitySwitch(void*, RecyclableEventArgs*) {
    SettingData& settings = Hub::Settings();
    // Steps through two quality values: 0 becomes 1, and 1 becomes 2 % 2, which is 0. A third
    // value would never be reached without changing the divisor.
    settings.SetQualityType(static_cast<CustomQualityType>((static_cast<int>(settings.QualityType()) + 1) % 2));
    settings.Save();
}

void EduGameController::LanguageSwitch(void*, RecyclableEventArgs*) {
    if (LocalizationManager::HasInstance()) LocalizationManager::Instance().SwitchToNextLanguage();
    // Sent after the switch, so receivers that reload their texts read the new language. It goes
    // out even when there is no localization manager.
    NotificationUtil::NoArgsMessage(MessageType::ChangeLanguage);
}

void EduGameController::ShowGameCenter(void*, RecyclableEventArgs*) {}

void EduGameController::OnClickAndroidBackButton(void*, RecyclableEventArgs*) {
    // The back button goes straight to the platform service's exit call, whichever view or screen
    // is open.
    KOVASDKService::OnSdkExit();
}

// ---------------------------------------------------------------- sharing, ads and gifts

void EduGameController::ShareGame(void*, RecyclableEventArgs*) {
    StartRoutine(DelayShareImage());
}

Engine::Routine EduGameController::DelayShareImage() {
    // The capture waits for the end of the frame, so the picture is taken after the frame's own
    // work and not in the middle of handling a click.
    co_await Engine::EndOfFrame{};
    GameService::ShareImage(kShareText, Util::CaptureScreenshotAll());
}

void EduGameController::SharePoster(void*, RecyclableEventArgs* args) {
    const int index = StateOf(args);
    // The routine first waits for the end of the frame, so the poster is noted as pending below
    // before it is shared.
    StartRoutine(DelaySharePoster());
    Hub::Game().PreSharePoster(index);
}

Engine::Routine EduGameController::DelaySharePoster() {
    co_await Engine::EndOfFrame{};
    // Without a cache or a loaded poster the routine ends without sharing anything.
    if (!TextureCache::HasInstance()) co_return;
    const Engine::TexturePtr& poster = TextureCache::Instance().GetPoster();
    if (poster) GameService::ShareImage(kShareText, poster->EncodePng());
}

void EduGameController::FinishSharePoster(void*, RecyclableEventArgs*) {
    GameData& game = Hub::Game();
    // The reward depends on a share begun in SharePoster; a finish message with none pending pays
    // nothing.
    if (!game.HasPreSharePoster()) return;
    game.FinishSharePoster();
    game.Save();
    Grant(DataBalance::Instance().Config.SharePosterAchieve);
    HideFloat();
    ShowCoinEffect();
}

void EduGameController::CancelSharePoster(void*, RecyclableEventArgs*) {
    GameData& game = Hub::Game();
    // Ends the pending share without coins. With none pending the float is left alone, as it may
    // belong to something else.
    if (!game.HasPreSharePoster()) return;
    game.CancelSharePoster();
    HideFloat();
}

void EduGameController::HideShareFloat(void*, RecyclableEventArgs*) {
    HideFloat();
}

void EduGameController::HideWelfareFloat(void*, RecyclableEventArgs*) {
    HideFloat();
}

void EduGameController::WatchAd(void*, RecyclableEventArgs* args) {
    // The click's State tells AdManager which ad is meant; args of another type pass -1 on.
    AdManager::WatchAd(StateOf(args));
}

void EduGameController::GetGiftSuccess(void*, RecyclableEventArgs*) {
    // The gift time is updated on success and on failure alike, so a failed gift also counts as
    // the latest one. Without an ad state the coins are still granted.
    if (StateManager::Instance().AdState) StateManager::Instance().AdState->UpdateGiftTime();
    Grant(DataBalance::Instance().Config.GiftAchieve);
    ShowCoinEffect();
}

void EduGameController::GetGiftFail(void*, RecyclableEventArgs*) {
    if (StateManager::Instance().AdState) StateManager::Instance().AdState->UpdateGiftTime();
}

void EduGameController::GetWelfareSuccess(void*, RecyclableEventArgs*) {
    // Unlike the gift, this leaves the gift time alone, and it closes the float from which the
    // welfare was offered.
    Grant(DataBalance::Instance().Config.WelfareAchieve);
    HideFloat();
    ShowCoinEffect();
}

void EduGameController::GetWelfareFail(void*, RecyclableEventArgs*) {
    HideFloat();
}

}  // namespace CustomGame
