#pragma once
/// The hub scene's command handler: carries out what the hub's buttons, taps on its islands, animation events
/// and service answers ask for. Moves the hub between its views and the party between its steps, spends and
/// grants coins (each change saved at once), unlocks and levels islands and dinosaur types, collects island
/// coins, switches settings, shows and hides screens, shares pictures, forwards ad requests and leaves the
/// hub for a run or the tutorial run.
#include "engine/scene/Routine.h"
#include "frame/observers/ComponentObserver.h"

namespace Engine {
class Animator;
}

namespace CustomGame {

class RecyclableEventArgs;

class EduGameController : public ComponentObserver {
public:
    /// Field: "StartAnimator" (the object whose animator plays the start animation; bool "trigger").
    void LoadFields(const Engine::Fields& fields) override;
    void Start() override;

    // Leaving the hub.
    void GameTutorial(void* sender, RecyclableEventArgs* args);
    void GamePlay(void* sender, RecyclableEventArgs* args);
    void PrepareChangerToRunGame(void* sender, RecyclableEventArgs* args);
    void ShowGameLoading(void* sender, RecyclableEventArgs* args);
    void ChangeToRunGame(void* sender, RecyclableEventArgs* args);
    // Views and selection.
    void GameLevelAdd(void* sender, RecyclableEventArgs* args);
    void GameLevelMinus(void* sender, RecyclableEventArgs* args);
    void SelectThemeChange(void* sender, RecyclableEventArgs* args);
    void SelectCharacterChange(void* sender, RecyclableEventArgs* args);
    void SelectTheme(void* sender, RecyclableEventArgs* args);
    void SelectCharacter(void* sender, RecyclableEventArgs* args);
    void SelectThemeCollectCoin(void* sender, RecyclableEventArgs* args);
    void Select(void* sender, RecyclableEventArgs* args);
    void ShowStartCharacter(void* sender, RecyclableEventArgs* args);
    void EnterSubside(void* sender, RecyclableEventArgs* args);
    void GoNewIsland(void* sender, RecyclableEventArgs* args);
    // Coins, islands and types.
    void LevelUpTheme(void* sender, RecyclableEventArgs* args);
    void UnlockTheme(void* sender, RecyclableEventArgs* args);
    void CollectThemeStore(void* sender, RecyclableEventArgs* args);
    void AddSelectCharacterLevel(void* sender, RecyclableEventArgs* args);
    void ChangeMission(void* sender, RecyclableEventArgs* args);
    // The party.
    void GameChangeToParty(void* sender, RecyclableEventArgs* args);
    void GamePartyOpen(void* sender, RecyclableEventArgs* args);
    void GamePartyStart(void* sender, RecyclableEventArgs* args);
    void GameBackFromParty(void* sender, RecyclableEventArgs* args);
    void WatchSpecialAdFail(void* sender, RecyclableEventArgs* args);
    void WatchSpecialAdSuccess(void* sender, RecyclableEventArgs* args);
    void PartyGuess(void* sender, RecyclableEventArgs* args);
    void PartyGuessSkip(void* sender, RecyclableEventArgs* args);
    void PartyAutoScore(void* sender, RecyclableEventArgs* args);
    // Screens, settings and the device.
    void ShowSetting(void* sender, RecyclableEventArgs* args);
    void HideSetting(void* sender, RecyclableEventArgs* args);
    void ShowPopularity(void* sender, RecyclableEventArgs* args);
    void HidePopularity(void* sender, RecyclableEventArgs* args);
    void ShowMission(void* sender, RecyclableEventArgs* args);
    void HideMission(void* sender, RecyclableEventArgs* args);
    void MusicSwitch(void* sender, RecyclableEventArgs* args);
    void SoundSwitch(void* sender, RecyclableEventArgs* args);
    void QualitySwitch(void* sender, RecyclableEventArgs* args);
    void LanguageSwitch(void* sender, RecyclableEventArgs* args);
    void ShowGameCenter(void* sender, RecyclableEventArgs* args);
    void OnClickAndroidBackButton(void* sender, RecyclableEventArgs* args);
    // Sharing, ads and gifts.
    void ShareGame(void* sender, RecyclableEventArgs* args);
    void SharePoster(void* sender, RecyclableEventArgs* args);
    void FinishSharePoster(void* sender, RecyclableEventArgs* args);
    void CancelSharePoster(void* sender, RecyclableEventArgs* args);
    void HideShareFloat(void* sender, RecyclableEventArgs* args);
    void HideWelfareFloat(void* sender, RecyclableEventArgs* args);
    void WatchAd(void* sender, RecyclableEventArgs* args);
    void GetGiftSuccess(void* sender, RecyclableEventArgs* args);
    void GetGiftFail(void* sender, RecyclableEventArgs* args);
    void GetWelfareSuccess(void* sender, RecyclableEventArgs* args);
    void GetWelfareFail(void* sender, RecyclableEventArgs* args);

    /// The text that goes with every shared picture.
    static constexpr const char* kShareText = "Quillamo";
    /// The subside dinosaur, selected one frame after entering the sunken island.
    static constexpr int kSubsideCharacter = 460;
    /// Selected by ShowStartCharacter when no start dinosaur is set.
    static constexpr int kDefaultStartCharacter = 350;

    Engine::Animator* StartAnimator = nullptr;

private:
    Engine::Routine DelayFinishPrepare();
    Engine::Routine DelaySelectSubsideCharacter();
    Engine::Routine DelayShareImage();
    Engine::Routine DelaySharePoster();
};

}  // namespace CustomGame
