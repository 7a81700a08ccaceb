/*
 * Turns the polled hub view into slide commands for the hub's panels. Each frame
 * MainUiLayer::Update reads the state; on a change, SwitchState looks up the old and new state in
 * a table and passes the row to MainKeepShowLayer and the four other sub-layers, and only then do
 * the sub-layers update themselves. MainKeepShowLayer remembers what is shown and starts a tween
 * only when a request differs, so callers may repeat requests freely. MainUiLayer::Hide puts the
 * bars and the remembered state back to their hidden start, from which the next Show runs the
 * entry transition again.
 */
#include "ui/hub/MainUiLayer.h"

#include <algorithm>
#include <charconv>

#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/PopularityData.h"
#include "data/ThemeData.h"
#include "data/config/DataBalance.h"
#include "data/localization/LocalizationDataElement.h"
#include "data/types/AdPoint.h"
#include "data/types/ThemeType.h"
#include "engine/core/Random.h"
#include "engine/widgets/RectTransform.h"
#include "frame/debug/DebugConst.h"
#include "frame/state/StateManager.h"
#include "frame/util/Util.h"
#include "hub/EduManager.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdStateManager.h"
#include "services/textures/TextureCache.h"
#include "services/textures/UiBaseTexture.h"
#include "services/textures/UiEduPosterTexture.h"
#include "ui/UiManager.h"
#include "ui/UiStateManager.h"
#include "ui/buttons/UiButtonEvent.h"
#include "ui/hub/CharacterSelectLayer.h"
#include "ui/hub/GiftButton.h"
#include "ui/hub/HubUiAccess.h"
#include "ui/hub/ThemeSelectLayer.h"
#include "ui/hub/VendingMachineLayer.h"
#include "ui/labels/AutoChangeNumberLabel.h"
#include "ui/labels/UiLabel.h"
#include "ui/party/MainPartyLayer.h"

namespace CustomGame {
namespace {
// While this theme is selected in the island view, the top bar, the bottom bar and its background
// are all hidden. FollowEduState and SwitchState both test for it.
constexpr int kSubsideTheme = static_cast<int>(ThemeType::ThemeSubside);
/// Where the tutorial pointer waits while hidden: well off the screen.
constexpr Engine::Vector3 kParkedPointer{3000, 3000, 0};
/// Hints of the hub tutorial in the text bank's tutorial messages.
constexpr int kHintPickIsland = 6, kHintPickDino = 7, kHintConfirm = 8;

// Returns null for a missing object as well as for one without a sprite; the constructors below
// then leave out the texture that would have drawn into the atlas.
Engine::AtlasPtr AtlasOf(Engine::GameObject* obj) {
    auto* sprite = obj ? obj->GetComponent<Engine::WidgetSprite>() : nullptr;
    return sprite ? sprite->atlas() : nullptr;
}

// Falls back to theme 0 while there is no game data.
int SelectedTheme() {
    const GameData* game = HubUi::Game();
    return game ? game->SelectThemeId : 0;
}

// Borrowed pointer, null until the state manager exists; callers must test it and not keep it.
UiStateManager* UiState() {
    return StateManager::HasInstance() ? StateManager::Instance().UiState.get() : nullptr;
}
}  // namespace

// --- Popularity bar --------------------------------------------------------------------------------------------

PopularityValueProcess::PopularityValueProcess(Engine::GameObject* obj) {
    // Both lookups may fail: the handle then stays empty and the later Get() tests skip that
    // widget, so a layout without the label or the bar still runs.
    if (Engine::GameObject* level = HubUi::Named(obj, "PopularityLevelLabel"))
        m_levelLabel = level->GetComponent<Engine::WidgetLabel>();
    if (Engine::GameObject* process = HubUi::Named(obj, "PopularityProcess"))
        m_process = process->GetComponent<Engine::WidgetSprite>();
    if (auto* sprite = m_process.Get()) sprite->SetFillAmount(0);
    // Update redraws the text only when the popularity value changes, so a language switch needs
    // its own trigger. The object's address is both the callback's argument and the key for
    // Remove, which is why the object must not be copied or moved while registered.
    UiManager::Instance().OnLanguageChange.Add(
        this, [](void* self, void*, RecyclableEventArgs*) { static_cast<PopularityValueProcess*>(self)->DrawLevel(); });
}

PopularityValueProcess::~PopularityValueProcess() {
    // The UI manager may already be gone at shutdown; if it is alive, the registration has to go,
    // or the next language change would call into a destroyed object.
    if (UiManager::HasInstance()) UiManager::Instance().OnLanguageChange.Remove(this);
}

// Rebuilds the text from scratch in a reused buffer. It reads the level afresh and touches no bar
// state, so both Update and the language callback can call it.
void PopularityValueProcess::DrawLevel() {
    m_levelSpeedString.Clear();
    // The bank's own word for the level ("等级", "Lv."), so that a swapped-in bank reads in its language.
    m_levelSpeedString.Append(CurTextBank().GetStaticLabelText(UiStaticLabelTextType::Level));
    // Twelve characters hold any 32-bit int: the longest, -2147483648, takes eleven. to_chars
    // writes no terminator, so the text's length comes from the returned end pointer.
    char digits[12];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, HubUi::PopularityLevel());
    m_levelSpeedString.Append(std::string_view(digits, static_cast<std::size_t>(end - digits)));
    if (auto* label = m_levelLabel.Get()) label->SetText(m_levelSpeedString.View(), true);
}

void PopularityValueProcess::Update() {
    // The fill is stepped before the target is recalculated, so a popularity change seen in this
    // call starts to move the bar in the next one. The sprite is written only while the fill is
    // really changing.
    const float next = HubUi::StepFill(m_curProcess, m_targetProcess);
    if (next != m_curProcess) {
        m_curProcess = next;
        if (auto* sprite = m_process.Get()) sprite->SetFillAmount(m_curProcess);
    }
    const PopularityData* popularity = HubUi::Popularity();
    // The cached value starts at -1, so the first popularity value of 0 or more draws the label
    // and sets the target. After that an unchanged value ends the call here, with the bar's step
    // already done.
    if (!popularity || popularity->PopularityValue() == m_cachePopularityValue) return;
    m_cachePopularityValue = popularity->PopularityValue();
    DrawLevel();
    const int goal = popularity->NextPopularityLevelGoal();
    const int cur = popularity->NextPopularityLevelCur();
    // The share of the way to the next level, capped at full: 50 of 200 gives 0.25, and 250 of 200
    // gives 1. A goal of 0 or less also gives a full bar and avoids the division by zero.
    m_targetProcess = goal > 0 ? static_cast<float>(std::min(cur, goal)) / static_cast<float>(goal) : 1.0f;
}

// --- Bottom bar groups -----------------------------------------------------------------------------------------------

MiddleButtonsGroup::MiddleButtonsGroup(Engine::GameObject& obj)
    : m_startButtonObj(HubUi::ChildAt(&obj, {0})),
      m_selectButtonObj(HubUi::ChildAt(&obj, {1})),
      m_startThemeNameLabel(std::make_unique<ThemeNameLabel>(HubUi::ChildAt(&obj, {0, 1}))) {
    if (auto* select = m_selectButtonObj.Get()) m_selectButton = select->GetComponent<Engine::WidgetButton>();
    if (Engine::GameObject* unlock = HubUi::ChildAt(&obj, {2}))
        m_themeUnlockButton = std::make_unique<ThemeUnlockButton>(*unlock);
    // The widgets are put in the state that m_showType starts with, ShowStart. Update calls Apply
    // only on a change, so a mismatch here would stay on screen until the first different state.
    HubUi::SetActive(m_startButtonObj.Get(), true);
    HubUi::SetActive(m_selectButtonObj.Get(), false);
    if (m_themeUnlockButton) m_themeUnlockButton->Hide();
}

MiddleButtonsGroup::~MiddleButtonsGroup() = default;

// Makes at most one of the start, select and unlock buttons visible. The two select types share
// one object and differ only in whether the button accepts taps.
void MiddleButtonsGroup::Apply(ShowType type) {
    m_showType = type;
    HubUi::SetActive(m_startButtonObj.Get(), type == ShowType::ShowStart);
    const bool select = type == ShowType::ShowSelectEnable || type == ShowType::ShowSelectUnenable;
    HubUi::SetActive(m_selectButtonObj.Get(), select);
    if (select)
        if (auto* button = m_selectButton.Get()) button->SetIsEnabled(type == ShowType::ShowSelectEnable);
    if (m_themeUnlockButton) {
        if (type == ShowType::ShowThemeUnlock)
            m_themeUnlockButton->Show();
        else
            m_themeUnlockButton->Hide();
    }
}

void MiddleButtonsGroup::Update() {
    const GameData* game = HubUi::Game();
    const ThemeData* themes = HubUi::Themes();
    const CharacterData* characters = HubUi::Characters();
    // All three data sets are needed below; until they exist the button keeps its last look.
    if (!game || !themes || !characters) return;
    ShowType wanted = m_showType;
    switch (HubUi::CurEduState()) {
        case EduState::Level0:
        case EduState::TutorialLevel2:
            wanted = ShowType::ShowStart;
            break;
        case EduState::Level1:
            // The selected island is compared with the one a run would start on. With StartThemeId
            // 2 and SelectThemeId 2 the button plays; with SelectThemeId 5 it selects if theme 5
            // passes the unlock check, and otherwise gives way to the unlock button.
            if (game->SelectThemeId == game->StartThemeId)
                wanted = ShowType::ShowStart;
            else if (themes->CheckUnlockCondition(static_cast<ThemeType>(game->SelectThemeId), true))
                wanted = ShowType::ShowSelectEnable;
            else
                wanted = ShowType::ShowThemeUnlock;
            break;
        case EduState::Level2:
            // Same idea for dinosaurs, but one that is not both owned and found leaves the select
            // button visible and disabled, as there is no unlock button in this view.
            if (game->SelectCharacterId == game->StartCharacterId)
                wanted = ShowType::ShowStart;
            else if (characters->HasCharacter(game->SelectCharacterId) &&
                     characters->IsCharacterFinded(game->SelectCharacterId))
                wanted = ShowType::ShowSelectEnable;
            else
                wanted = ShowType::ShowSelectUnenable;
            break;
        // Views without a rule of their own, such as the coin machine or the party, leave the
        // button as it was, so it does not change while the bar slides out.
        default:
            break;
    }
    if (wanted != m_showType) Apply(wanted);
    // Runs each frame, not just on a change of type, because the player can move from one locked
    // island to another while the type stays ShowThemeUnlock.
    if (m_showType == ShowType::ShowThemeUnlock && m_themeUnlockButton)
        m_themeUnlockButton->Update(game->SelectThemeId);
    m_startThemeNameLabel->Update(game->StartThemeId);
}

// UpdateTutorialPointer aims the confirm hint here in TutorialLevel2, a state in which Update
// shows the start button. Moving the select object in the layout therefore moves the pointer too.
// Without the object the result is the origin.
Engine::Vector3 MiddleButtonsGroup::GetPosition() const {
    const Engine::GameObject* select = m_selectButtonObj.Get();
    return select ? select->transform().position() : Engine::Vector3{0, 0, 0};
}

LeftButtonGroup::LeftButtonGroup(Engine::GameObject& obj)
    : m_partyButtonObj(HubUi::ChildAt(&obj, {0})), m_shareButtonObj(HubUi::ChildAt(&obj, {1})) {
    if (Engine::GameObject* party = m_partyButtonObj.Get()) m_partyButton = std::make_unique<PartyButton>(*party);
    // Matches the initial ShowParty; as in the middle group, Update switches the objects only when
    // the type changes.
    HubUi::SetActive(m_partyButtonObj.Get(), true);
    HubUi::SetActive(m_shareButtonObj.Get(), false);
}

LeftButtonGroup::~LeftButtonGroup() = default;

// Picks the button by hub view and keeps the last choice in views not listed. The party button is
// updated even while the share button has replaced it.
void LeftButtonGroup::Update() {
    ShowType wanted = m_showType;
    switch (HubUi::CurEduState()) {
        case EduState::Level0:
        case EduState::Level1:
            wanted = ShowType::ShowParty;
            break;
        case EduState::Level2:
        case EduState::TutorialLevel2:
            wanted = ShowType::ShowShare;
            break;
        default:
            break;
    }
    if (wanted != m_showType) {
        m_showType = wanted;
        HubUi::SetActive(m_partyButtonObj.Get(), wanted == ShowType::ShowParty);
        HubUi::SetActive(m_shareButtonObj.Get(), wanted == ShowType::ShowShare);
    }
    if (m_partyButton) m_partyButton->Update();
}

// --- Tutorial pointer ---------------------------------------------------------------------------------------------

TutorialPanel::TutorialPanel(Engine::GameObject& obj)
    : m_animatorTransform(HubUi::ChildAt(&obj, {0})),
      m_messageLabelObj(HubUi::ChildAt(&obj, {1})),
      // the hint's label sits on its backing panel, child 1/0
      m_messageLabel(HubUi::DynamicLabel(HubUi::ChildAt(&obj, {1, 0}))) {
    // The panel starts with m_show false, so pointer and hint are put into their hidden state
    // directly: Hide would return at once.
    PlacePointer(kParkedPointer);
    HubUi::SetActive(m_messageLabelObj.Get(), false);
}

// Sets the place relative to the parent. On a widget only x and y count; z is dropped. Relayout
// follows at once so that the transform is right within this frame, for instance for
// PointerPosition.
void TutorialPanel::PlacePointer(Engine::Vector3 local) {
    Engine::GameObject* pointer = m_animatorTransform.Get();
    if (!pointer) return;
    // A widget's place is its anchored position; the layout writes the local position from it.
    if (auto* rect = pointer->GetComponent<Engine::RectTransform>()) {
        rect->anchoredPosition = {local.x, local.y};
        rect->Relayout();
    } else {
        pointer->transform().SetLocalPosition(local);
    }
}

// Called every frame while a hint is up. The object is activated only the first time, but the text
// is set on each call, so the hint can change from one index to another without a Hide between
// them.
void TutorialPanel::Show(int index) {
    if (!m_show) {
        m_show = true;
        HubUi::SetActive(m_messageLabelObj.Get(), true);
    }
    if (!m_messageLabel) return;
    m_messageLabel->UpdateDynamicLabel(0, CurTextBank().GetTutorialMessage(index));
    m_messageLabel->Update();
}

void TutorialPanel::Hide() {
    if (!m_show) return;
    m_show = false;
    // The pointer is moved away, not deactivated, and Update ignores positions while m_show is
    // false, so it stays parked until the next Show.
    PlacePointer(kParkedPointer);
    HubUi::SetActive(m_messageLabelObj.Get(), false);
}

Engine::Vector3 TutorialPanel::PointerPosition() const {
    const Engine::GameObject* pointer = m_animatorTransform.Get();
    return pointer ? pointer->transform().position() : Engine::Vector3{0, 0, 0};
}

void TutorialPanel::Update(Engine::Vector3 position) {
    if (m_show) PlacePointer(position);
}

// Takes a world position, unlike Update, which takes one relative to the parent.
void TutorialPanel::UpdateGlobal(Engine::Vector3 position) {
    Engine::GameObject* pointer = m_animatorTransform.Get();
    if (!m_show || !pointer) return;
    const Engine::GameObject* parent = pointer->parent();
    // With the parent at (100, 50, 0), a target at (130, 90, 0) places the pointer at (30, 40, 0).
    PlacePointer(parent ? position - parent->transform().position() : position);
}

// --- The bars and buttons that stay
// -----------------------------------------------------------------------------------

MainKeepShowLayer::MainKeepShowLayer(Engine::GameObject& root) : UiSubLayer(root) {
    // The index paths follow the hub layout's child order, so reordering children there breaks
    // these lookups. The popularity bar and coin label objects are created in any case, since
    // Update uses them untested; the groups below stay null if their object is missing.
    m_popularityValueProcess = std::make_unique<PopularityValueProcess>(HubUi::ChildAt(&root, {0, 1, 2}));
    Engine::GameObject* coin = HubUi::ChildAt(&root, {0, 2, 2});
    m_coinLabel =
        std::make_unique<AutoChangeNumberLabel>(coin ? coin->GetComponent<Engine::WidgetLabel>() : nullptr, 10);
    m_coinLabel->FirstInitValue(HubUi::Coins());
    if (Engine::GameObject* middle = HubUi::ChildAt(&root, {1, 0}))
        m_middleButtonsGroup = std::make_unique<MiddleButtonsGroup>(*middle);
    if (Engine::GameObject* left = HubUi::ChildAt(&root, {1, 1}))
        m_leftButtonGroup = std::make_unique<LeftButtonGroup>(*left);
    if (Engine::GameObject* gift = HubUi::ChildAt(&root, {1, 3})) m_giftButton = std::make_unique<GiftButton>(*gift);
    if (Engine::GameObject* tutorial = HubUi::ChildAt(&root, {5}))
        m_tutorialPanel = std::make_unique<TutorialPanel>(*tutorial);
    if (Engine::AtlasPtr atlas = AtlasOf(HubUi::ChildAt(&root, {4, 2})))
        m_posterTexture = std::make_unique<UiEduPosterTexture>(std::move(atlas));
    if (Engine::GameObject* share = HubUi::ChildAt(&root, {4, 5}))
        m_sharePosterButtonEvent = share->GetComponent<UiButtonEvent>();
    m_sharePosterButtonLabel = HubUi::DynamicLabel(HubUi::ChildAt(&root, {4, 5, 0}));
}

MainKeepShowLayer::~MainKeepShowLayer() = default;

// The slots of m_tweenArray used in this class are: 0 the swap between menu and back button, 1 the
// top bar, 2 the bottom bar, 3 its background, 4 the welfare panel, 5 the share panel. Forward
// shows and reverse hides; an absent slot or tween is skipped.
void MainKeepShowLayer::PlayTween(std::size_t index, bool forward, float delay) {
    if (index >= m_tweenArray.size()) return;
    Engine::WidgetTweener* tween = m_tweenArray[index].Get();
    if (!tween) return;
    if (forward)
        tween->PlayForward(delay);
    else
        tween->PlayReverse(delay);
}

// Two tweens make up three states: the bar's slide and the swap between its menu and back buttons.
// Which of them must run depends on the state being left, so that is saved before m_showTopType is
// overwritten.
void MainKeepShowLayer::UpdateTopState(ShowTopType t) {
    if (t == m_showTopType) return;
    const ShowTopType from = m_showTopType;
    m_showTopType = t;
    auto* menu = m_tweenArray.size() > 0 ? m_tweenArray[0].Get() : nullptr;
    auto* top = m_tweenArray.size() > 1 ? m_tweenArray[1].Get() : nullptr;
    switch (t) {
        case ShowTopType::Hide:
            if (top) top->PlayReverse();
            break;
        case ShowTopType::ShowMenu:
            if (from == ShowTopType::Hide) {
                // Back to the start of the menu-to-back swap, whichever way it last ran.
                if (menu) {
                    // Stop comes first so that a swap still running cannot move the buttons on
                    // from the start position set here. The bar then slides in with the menu
                    // button already in place.
                    menu->Stop();
                    menu->SetTweenFactor(0);
                }
                if (top) top->PlayForward();
            } else if (menu) {
                // Coming from ShowBack the bar is already out, so only the swap runs backwards.
                menu->PlayReverse();
            }
            break;
        case ShowTopType::ShowBack:
            if (menu) {
                // A hidden bar may have kept the swap at its far end from the last visit; it is
                // rewound so that the swap plays in full as the bar slides in.
                if (from == ShowTopType::Hide) menu->SetTweenFactor(0);
                menu->PlayForward();
            }
            // The bar itself comes back too, or a hidden bar (island 9) would never return in this view.
            if (from == ShowTopType::Hide && top) top->PlayForward();
            break;
    }
}

void MainKeepShowLayer::UpdateBottomState(bool show, float delay) {
    // A repeated request ends here, and its delay with it. The flag records the requested state at
    // once, not the end of the slide, so an opposite request during the tween is still obeyed.
    if (show == m_showBottom) return;
    m_showBottom = show;
    PlayTween(2, show, delay);
}

void MainKeepShowLayer::UpdateBottomBgState(bool show, float delay) {
    if (show == m_showBottomBg) return;
    m_showBottomBg = show;
    PlayTween(3, show, delay);
}

void MainKeepShowLayer::UpdateWelfarePanel(bool show, float delay) {
    if (show == m_showWelfare) return;
    m_showWelfare = show;
    PlayTween(4, show, delay);
    // Ad state keeps its own copy of this flag; it is written after the early return, so it
    // changes only together with the panel.
    if (AdStateManager* ads = HubUi::AdStates()) ads->ShowWelFareLayer = show;
}

void MainKeepShowLayer::UpdateSharePanel(bool show, float delay) {
    const UiStateManager* ui = UiState();
    if (!ui || ui->NextShowPosterId < 0 || ui->NextShowPosterId > 4 || show == m_showShare) return;
    m_showShare = show;
    if (!show) {
        PlayTween(5, false, delay);
        return;
    }
    // The button, picture and text are filled in before the slide starts, so the panel appears
    // complete. The poster's index travels as the button event's argument, which ties a tap to the
    // poster on show.
    if (auto* event = m_sharePosterButtonEvent.Get()) event->StateArgs = ui->NextShowPosterId;
    if (m_posterTexture && TextureCache::HasInstance())
        if (const Engine::TexturePtr& view = TextureCache::Instance().GetPosterViewCache())
            m_posterTexture->ReplaceTexture(*view);
    if (m_sharePosterButtonLabel) {
        m_sharePosterButtonLabel->UpdateDynamicLabel(1, DataBalance::Instance().GetSharePosterAchieve());
        m_sharePosterButtonLabel->Update();
    }
    PlayTween(5, true, delay);
}

void MainKeepShowLayer::UpdateTutorialPanel(bool show, int index, Engine::Vector3 position) {
    if (!m_tutorialPanel) return;
    if (!show) {
        m_tutorialPanel->Hide();
        return;
    }
    // Show must come before Update, because the panel ignores a position while it is hidden.
    m_tutorialPanel->Show(index);
    m_tutorialPanel->Update(position);
}

void MainKeepShowLayer::UpdateTutorialGlobalPanel(bool show, int index, Engine::Vector3 position) {
    if (!m_tutorialPanel) return;
    if (!show) {
        m_tutorialPanel->Hide();
        return;
    }
    m_tutorialPanel->Show(index);
    m_tutorialPanel->UpdateGlobal(position);
}

Engine::Vector3 MainKeepShowLayer::MiddleButtonPosition() const {
    return m_middleButtonsGroup ? m_middleButtonsGroup->GetPosition() : Engine::Vector3{0, 0, 0};
}

// Sets the three bars in one call; each part still decides for itself whether anything changes.
void MainKeepShowLayer::UpdateState(ShowTopType newShowType, bool showBottom, float delayTime1, bool showBottomBg,
                                    float delayTime2) {
    UpdateTopState(newShowType);
    UpdateBottomState(showBottom, delayTime1);
    UpdateBottomBgState(showBottomBg, delayTime2);
}

void MainKeepShowLayer::Update() {
    // Polling stops as soon as both bars are asked to hide, even if they are still sliding out.
    // TutorialLevel2 hides the top bar but keeps the bottom one, so its buttons go on updating.
    if (m_showTopType == ShowTopType::Hide && !m_showBottom) return;
    m_popularityValueProcess->Update();
    m_coinLabel->Update(HubUi::Coins());
    if (m_middleButtonsGroup) m_middleButtonsGroup->Update();
    if (m_leftButtonGroup) m_leftButtonGroup->Update();
    if (m_giftButton) m_giftButton->Update();
}

// --- The layer
// --------------------------------------------------------------------------------------------------------

MainUiLayer::MainUiLayer(const UiLayerConfig& config) : UiLayer(config) {
    Engine::GameObject* root = m_gameObject.Get();
    auto child = [root](int i) -> Engine::GameObject& {
        Engine::GameObject* c = HubUi::ChildAt(root, {i});
        // Children 0 to 4 are required: the rest of the class uses the five sub-layers without a
        // null test, so a wrong layout has to fail here. The base texture and the coin effect are
        // optional and tested at each use.
        if (!c) throw std::invalid_argument("The hub's main layer lacks its child " + std::to_string(i));
        return *c;
    };
    m_keepShowLayer = std::make_unique<MainKeepShowLayer>(child(0));
    m_themeSelectLayer = std::make_unique<ThemeSelectLayer>(child(1));
    m_characterSelectLayer = std::make_unique<CharacterSelectLayer>(child(2));
    m_vendingMachineLayer = std::make_unique<VendingMachineLayer>(child(3));
    m_partyLayer = std::make_unique<MainPartyLayer>(child(4));
    if (Engine::AtlasPtr atlas = AtlasOf(HubUi::ChildAt(root, {1, 1, 0})))
        m_baseTexture = std::make_unique<UiBaseTexture>(std::move(atlas));
    if (Engine::GameObject* effect = HubUi::ChildAt(root, {5}))
        m_coinEffect = effect->GetComponent<Engine::ParticleSystem>();
}

MainUiLayer::~MainUiLayer() = default;

void MainUiLayer::Show() {
    if (m_show) return;
    // The flag and the active object come before Update, which returns while m_show is false.
    // Calling Update here applies the entry transition at once instead of one frame late.
    m_show = true;
    m_gameObject->SetActive(true);
    Update();
}

void MainUiLayer::Hide() {
    if (!m_show) return;
    m_show = false;
    // Resetting the bars also resets their flags; otherwise the next Show would find its requests
    // already met and start no tween.
    m_keepShowLayer->UpdateTopState(MainKeepShowLayer::ShowTopType::Hide);
    m_keepShowLayer->UpdateBottomState(false, 0);
    m_keepShowLayer->UpdateBottomBgState(false, 0);
    UpdateLayerShowState(-1, -1, -1, -1);
    m_gameObject->SetActive(false);
    // The next Show then sees a change from LevelPrepare, whatever the view was before, and takes
    // one of the entry rows.
    m_curEduState = EduState::LevelPrepare;
}

void MainUiLayer::Update() {
    if (!m_show) return;
    // The transition goes first so that the sub-layers poll their data with the panels already
    // switched to the new view.
    FollowEduState(HubUi::CurEduState());
    m_keepShowLayer->Update();
    m_themeSelectLayer->Update();
    m_characterSelectLayer->Update();
    m_vendingMachineLayer->Update();
    m_partyLayer->Update();
    if (m_baseTexture && DataManager::Live() && TextureCache::HasInstance()) m_baseTexture->Update();
}

// The order is theme, character, machine, party, the same as the last four numbers of a table row.
// Hide passes -1 for all four.
void MainUiLayer::UpdateLayerShowState(float theme, float character, float machine, float party) {
    m_themeSelectLayer->UpdateShowState(theme);
    m_characterSelectLayer->UpdateShowState(character);
    m_vendingMachineLayer->UpdateShowState(machine);
    m_partyLayer->UpdateShowState(party);
}

void MainUiLayer::SelectThemeId(int id) {
    m_themeSelectLayer->SelectTheme(id);
}

void MainUiLayer::SelectCharacterId(int id) {
    m_characterSelectLayer->SelectCharacter(id);
}

void MainUiLayer::HideFloat() {
    m_keepShowLayer->UpdateSharePanel(false, 0);
    m_keepShowLayer->UpdateWelfarePanel(false, 0);
}

void MainUiLayer::ShowCoinEffect() {
    if (auto* effect = m_coinEffect.Get()) effect->Play();
    // The burst's coins are tweened sprites below the effect's object.
    Engine::GameObject* burst = HubUi::ChildAt(m_gameObject.Get(), {5});
    if (!burst) return;
    std::vector<Engine::WidgetTweener*> tweens;
    burst->GetComponentsInChildren(tweens, true);
    for (Engine::WidgetTweener* tween : tweens) {
        // Each tween is rewound before it plays, so a second grant of coins shows the whole burst
        // again instead of leaving finished tweens at their end.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void MainUiLayer::FollowEduState(EduState state) {
    // SwitchState needs the old state, so it is stored only afterwards. A change of view and a
    // change of island are handled in different frames: the branch below runs once the view has
    // settled in Level1.
    if (state != m_curEduState) {
        SwitchState(m_curEduState, state);
        m_curEduState = state;
    } else if (state == EduState::Level1) {
        const int theme = SelectedTheme();
        if (theme != m_lastSeletThemeId) {
            // Only crossing into or out of the subside theme moves the bars; going between two
            // other islands just updates the remembered id. On entry from Level0 or Level2,
            // SwitchState has already chosen the bars, so a repeat from here is dropped by their
            // flags.
            if (theme != kSubsideTheme && m_lastSeletThemeId == kSubsideTheme) {
                m_keepShowLayer->UpdateTopState(MainKeepShowLayer::ShowTopType::ShowBack);
                m_keepShowLayer->UpdateBottomState(true, 0);
                m_keepShowLayer->UpdateBottomBgState(true, 0);
            } else if (theme == kSubsideTheme && m_lastSeletThemeId != kSubsideTheme) {
                m_keepShowLayer->UpdateTopState(MainKeepShowLayer::ShowTopType::Hide);
                m_keepShowLayer->UpdateBottomState(false, 0);
                m_keepShowLayer->UpdateBottomBgState(false, 0);
            }
            m_lastSeletThemeId = theme;
        }
    }
    // Outside the state comparison on purpose, as the pointer has to follow its target each frame.
    UpdateTutorialPointer(state);
}

void MainUiLayer::UpdateTutorialPointer(EduState state) {
    switch (state) {
        case EduState::TutorialLevel0:
        case EduState::TutorialLevel1: {
            Engine::Vector3 p{0, 0, 0};
            // The character's screen position goes to the panel as a local position. Without the
            // tutorial manager the pointer stands at the panel's origin.
            if (EduManager::HasInstance())
                p = Util::RealScreenPosition(EduManager::Instance().GetStartCharacterScreenPosition());
            m_keepShowLayer->UpdateTutorialPanel(
                true, state == EduState::TutorialLevel0 ? kHintPickIsland : kHintPickDino, p);
            break;
        }
        case EduState::TutorialLevel2:
            // The target here is a widget, whose position is a world position, hence the global
            // variant.
            m_keepShowLayer->UpdateTutorialGlobalPanel(true, kHintConfirm, m_keepShowLayer->MiddleButtonPosition());
            break;
        default:
            m_keepShowLayer->UpdateTutorialPanel(false, 0, {0, 0, 0});
            break;
    }
}

void MainUiLayer::SwitchState(EduState from, EduState to) {
    using Top = MainKeepShowLayer::ShowTopType;
    // One transition: the bars' new state with their delays in seconds, then the values for
    // UpdateLayerShowState.
    struct Row {
        EduState from, to;
        Top top;
        bool bottom;
        float bottomDelay;
        bool bg;
        float bgDelay;
        float theme, character, machine, party;
    };
    using S = EduState;
    // A row gives -1 to every sub-layer except the one that belongs to the view being entered.
    // Level1 to Level2, for example, keeps both bars, sends -1 to the island chooser and 0.2 to
    // the dinosaur chooser. A new hub view needs a row for each way in and out.
    static constexpr Row kRows[] = {
        {S::LevelPrepare, S::Level0, Top::ShowMenu, true, 0, false, 0, -1, -1, -1, -1},
        {S::LevelPrepare, S::TutorialLevel0, Top::Hide, false, 0, false, 0, -1, -1, -1, -1},
        {S::Level0, S::Level1, Top::ShowBack, true, 0, true, 0, 0.2f, -1, -1, -1},
        {S::Level0, S::Level2, Top::ShowBack, true, 0, true, 0, -1, 0.1f, -1, -1},
        {S::Level0, S::Party, Top::Hide, false, 0, false, 0, -1, -1, -1, 0},
        {S::Level0, S::RunStart, Top::Hide, false, 0, false, 0, -1, -1, -1, -1},
        {S::Level1, S::Level0, Top::ShowMenu, true, 0, false, 0.2f, -1, -1, -1, -1},
        {S::Level1, S::Level2, Top::ShowBack, true, 0, true, 0, -1, 0.2f, -1, -1},
        {S::Level1, S::VendingMachine, Top::ShowBack, false, 0.2f, false, 0.2f, -1, -1, 0.4f, -1},
        {S::Level1, S::Party, Top::Hide, false, 0.2f, false, 0.2f, -1, -1, -1, 0},
        {S::Level1, S::RunStart, Top::Hide, false, 0.2f, false, 0.2f, -1, -1, -1, -1},
        {S::Level2, S::Level1, Top::ShowBack, true, 0, true, 0, 0.2f, -1, -1, -1},
        {S::Level2, S::VendingMachine, Top::ShowBack, false, 0.2f, false, 0.2f, -1, -1, 0.4f, -1},
        {S::Level2, S::RunStart, Top::Hide, false, 0.2f, false, 0.2f, -1, -1, -1, -1},
        {S::VendingMachine, S::Level1, Top::ShowBack, true, 0.2f, true, 0.2f, 0.4f, -1, -1, -1},
        // A dinosaur tapped beside the machine: the roster replaces the machine as the island list does.
        {S::VendingMachine, S::Level2, Top::ShowBack, true, 0.2f, true, 0.2f, -1, 0.4f, -1, -1},
        {S::Party, S::Level0, Top::ShowMenu, true, 0, false, 0, -1, -1, -1, -1},
        {S::TutorialLevel0, S::TutorialLevel1, Top::Hide, false, 0, false, 0, -1, -1, -1, -1},
        {S::TutorialLevel1, S::TutorialLevel2, Top::Hide, true, 0, false, 0, -1, -1, -1, -1},
        {S::TutorialLevel2, S::RunStart, Top::Hide, false, 0.2f, false, 0.2f, -1, -1, -1, -1},
    };
    // The first matching row is used. A pair without a row moves no bar and no sub-layer, but
    // FollowEduState still records the new state, so it is not tried again.
    for (const Row& row : kRows) {
        if (row.from != from || row.to != to) continue;
        // Entering the island view on the subside theme overrides the row's bars with hidden ones.
        // The island chooser still gets its value from the row, so the player can move on to
        // another island.
        const bool subside =
            to == S::Level1 && (from == S::Level0 || from == S::Level2) && SelectedTheme() == kSubsideTheme;
        if (subside) {
            m_keepShowLayer->UpdateTopState(Top::Hide);
            m_keepShowLayer->UpdateBottomState(false, 0);
            m_keepShowLayer->UpdateBottomBgState(false, 0);
        } else {
            m_keepShowLayer->UpdateTopState(row.top);
            m_keepShowLayer->UpdateBottomState(row.bottom, row.bottomDelay);
            m_keepShowLayer->UpdateBottomBgState(row.bg, row.bgDelay);
        }
        UpdateLayerShowState(row.theme, row.character, row.machine, row.party);
        if (from == S::LevelPrepare && to == S::Level0) OfferAfterRun();
        break;
    }
    // The offers belong to the overview, so leaving it closes them. This stands after the loop to
    // cover pairs without a row too.
    if (from == S::Level0) HideFloat();
}

void MainUiLayer::OfferAfterRun() {
    // Nothing is offered until a run has been played, so the first arrival in the hub stays quiet.
    if (!StateManager::HasInstance() || !StateManager::Instance().HasInGame || DebugConst::DebugChinaBanhao) return;
    // One draw from 100 values decides: 0 to 29 (30%) opens a panel, 30 to 59 (30%) plays an ad if
    // one is cached, and 60 to 99 (40%) does nothing. In the first range a cached welfare ad has
    // priority, and the share poster is offered only without one; a draw of 12 with neither
    // available shows nothing.
    const int r = Engine::Random::Inclusive(0, 99);
    if (r <= 29) {
        const GameData* game = HubUi::Game();
        if (AdManager::HasCacheAd(AdPoint::Welfare))
            m_keepShowLayer->UpdateWelfarePanel(true, 0);
        else if (game && game->HasUnsharePoster())
            m_keepShowLayer->UpdateSharePanel(true, 0);
    } else if (r <= 59) {
        if (AdManager::HasCacheAd(AdPoint::StartMenu)) AdManager::PlayHZIncentivizedAd();
    }
}

}  // namespace CustomGame
