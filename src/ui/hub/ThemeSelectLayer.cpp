/*
 * Lets the player pick an island and shows its state, with GameData::SelectThemeId as the shared
 * selection. While shown, ThemeMessagePanel::Update writes that id from the scroll list's target
 * and passes it to its labels; ThemeSelectLayer::Update then reads it back to slide the preview in
 * or out. The label classes redraw when a value differs from the last one kept, so their starting
 * fields must agree with what the constructors put on screen. ThemeUnlockButton stands apart and
 * gets its island from its caller.
 */
#include "ui/hub/ThemeSelectLayer.h"

#include "data/CharacterData.h"
#include "data/GameData.h"
#include "data/PopularityData.h"
#include "data/ThemeData.h"
#include "data/consts/GlobalStringConst.h"
#include "data/localization/LocalizationDataElement.h"
#include "data/types/ThemeType.h"
#include "services/textures/AtlasPatch.h"
#include "services/textures/TextureCache.h"
#include "ui/UiManager.h"
#include "ui/hub/HubUiAccess.h"
#include "ui/labels/UiLabel.h"

namespace CustomGame {
namespace {
/// Islands 0..8 are the run islands; only they have a preview picture.
constexpr int kRunThemeCount = 9;

ThemeType Theme(int id) {
    return static_cast<ThemeType>(id);
}

Engine::WidgetTweener* FirstTween(Engine::GameObject& obj) {
    return obj.GetComponent<Engine::WidgetTweener>();
}

void Redraw(UiDynamicLabel* label, int index, std::string_view value) {
    if (!label) return;
    label->UpdateDynamicLabel(index, value);
    label->Update();
}
void Redraw(UiDynamicLabel* label, int index, int value) {
    if (!label) return;
    label->UpdateDynamicLabel(index, value);
    label->Update();
}
}  // namespace

// --- Name, state and lock labels -------------------------------------------------------------------------

ThemeNameLabel::ThemeNameLabel(Engine::GameObject* obj) : m_label(HubUi::DynamicLabel(obj)) {
    // Needed because Update skips an island already shown, so a language switch alone would leave
    // the old name. The raw this pointer is handed to the callback and is also the key the
    // destructor removes it by.
    UiManager::Instance().OnLanguageChange.Add(this, [](void* self, void*, RecyclableEventArgs*) {
        auto* me = static_cast<ThemeNameLabel*>(self);
        if (me->m_showThemeId >= 0 && me->m_label)
            me->m_label->UpdateDynamicLabel(0, CurTextBank().GetThemeName(me->m_showThemeId));
    });
}

ThemeNameLabel::~ThemeNameLabel() {
    if (UiManager::HasInstance()) UiManager::Instance().OnLanguageChange.Remove(this);
}

void ThemeNameLabel::Update(int themeId) {
    if (themeId == m_showThemeId || themeId < 0) return;
    m_showThemeId = themeId;
    Redraw(m_label, 0, CurTextBank().GetThemeName(themeId));
}

ThemeStateLabel::ThemeStateLabel(Engine::GameObject* obj)
    : m_baseObject(obj),
      m_notAllUnLockLabel(HubUi::ChildAt(obj, {0})),
      m_allUnlokLabel(HubUi::ChildAt(obj, {1})),
      m_dynamicLabel(HubUi::DynamicLabel(HubUi::ChildAt(obj, {0}))) {
    // Draws 0 and shows the all-found text to match m_showNumber's start of 0. For an island with
    // nothing left to find, Update sees no change and would not set them itself.
    Redraw(m_dynamicLabel, 0, 0);
    HubUi::SetActive(m_baseObject.Get(), false);
    HubUi::SetActive(m_notAllUnLockLabel.Get(), false);
    HubUi::SetActive(m_allUnlokLabel.Get(), true);
}

void ThemeStateLabel::Update(int themeId) {
    const ThemeData* themes = HubUi::Themes();
    const CharacterData* characters = HubUi::Characters();
    if (!themes || !characters) return;
    const int n = characters->GetLockCharacterNumberInTheme(Theme(themeId));
    const bool visible = themes->CheckUnlockCondition(Theme(themeId), true);
    if (visible != m_show) {
        m_show = visible;
        HubUi::SetActive(m_baseObject.Get(), visible);
    }
    // Runs for a locked island too, so the count is already right when the label appears. With 3
    // dinosaurs left the counter text is on; at 0 the other text replaces it.
    if (n != m_showNumber) {
        m_showNumber = n;
        Redraw(m_dynamicLabel, 0, n);
        HubUi::SetActive(m_notAllUnLockLabel.Get(), n > 0);
        HubUi::SetActive(m_allUnlokLabel.Get(), n == 0);
    }
}

// Starts empty, as m_showNull does, so an open island as the first selection needs no redraw.
ThemeLockLabel::ThemeLockLabel(Engine::GameObject* obj) : m_dynamicLabel(HubUi::DynamicLabel(obj)) {
    if (m_dynamicLabel) {
        m_dynamicLabel->ShowNull(true);
        m_dynamicLabel->Update();
    }
}

void ThemeLockLabel::Update(int themeId) {
    const ThemeData* themes = HubUi::Themes();
    if (!themes) return;
    const bool empty = themes->CheckUnlockCondition(Theme(themeId), true);
    if (empty == m_showNull) return;
    m_showNull = empty;
    if (!m_dynamicLabel) return;
    m_dynamicLabel->ShowNull(empty);
    m_dynamicLabel->UpdateDynamicLabel(0, UiStaticLabelTextType::ThemeLock);
    m_dynamicLabel->Update();
}

// --- The locked island's preview --------------------------------------------------------------------------

ThemeForenoticeTexture::ThemeForenoticeTexture(Engine::GameObject* spriteObj) {
    // Without a sprite or an atlas m_atlas stays null and Update does nothing. The entries are
    // looked up once and kept as raw pointers, so a different atlas would need them looked up
    // again.
    auto* sprite = spriteObj ? spriteObj->GetComponent<Engine::WidgetSprite>() : nullptr;
    if (sprite) m_atlas = sprite->atlas();
    if (!m_atlas) return;
    m_themeForenoticeSprite = m_atlas->FindSprite("00");
    m_character1Sprite = m_atlas->FindSprite("01");
    m_character2Sprite = m_atlas->FindSprite("02");
}

// Ids 0 to 8 pass; other ids, or a missing atlas, cache or character data, leave the earlier
// pictures in place. Each entry is tested alone, so one missing picture does not hold back the
// others.
void ThemeForenoticeTexture::Update(int themeId) {
    if (themeId < 0 || themeId >= kRunThemeCount || !m_atlas || !TextureCache::HasInstance()) return;
    const CharacterData* characters = HubUi::Characters();
    if (!characters) return;
    const TextureCache& cache = TextureCache::Instance();
    if (m_themeForenoticeSprite)
        PatchAtlasSprite(*m_atlas, *m_themeForenoticeSprite, cache.GetThemeForenoticeCache(themeId).get());
    if (m_character1Sprite)
        PatchAtlasSprite(*m_atlas, *m_character1Sprite,
                         cache.GetCharacterCache(characters->GetCharacterTypeInTheme(Theme(themeId), 0)).get());
    // Takes character slot 2, not 1: the preview shows the island's slots 0 and 2.
    if (m_character2Sprite)
        PatchAtlasSprite(*m_atlas, *m_character2Sprite,
                         cache.GetCharacterCache(characters->GetCharacterTypeInTheme(Theme(themeId), 2)).get());
}

ThemeUnlockCondition1Label::ThemeUnlockCondition1Label(Engine::GameObject* obj)
    : m_conditionLabel(HubUi::DynamicLabel(HubUi::ChildAt(obj, {1}))), m_conditionStateObj(HubUi::ChildAt(obj, {0})) {
    HubUi::SetActive(m_conditionStateObj.Get(), false);
}

void ThemeUnlockCondition1Label::Update(int themeId) {
    const ThemeData* themes = HubUi::Themes();
    if (!themes) return;
    const int need = themes->UnlockNeedPopularityLevel(Theme(themeId));
    if (need != m_popularityNeedLevel) {
        m_popularityNeedLevel = need;
        Redraw(m_conditionLabel, 0, need);
    }
    // Equality counts: a need of 5 is met at level 5.
    const bool met = HubUi::PopularityLevel() >= need;
    if (met != m_reachGoal) {
        m_reachGoal = met;
        HubUi::SetActive(m_conditionStateObj.Get(), met);
    }
}

ThemeUnlockCondition2Label::ThemeUnlockCondition2Label(Engine::GameObject* obj)
    : m_conditionLabel(HubUi::DynamicLabel(HubUi::ChildAt(obj, {1}))), m_conditionStateObj(HubUi::ChildAt(obj, {0})) {
    HubUi::SetActive(m_conditionStateObj.Get(), false);
    UiManager::Instance().OnLanguageChange.Add(this, [](void* self, void*, RecyclableEventArgs*) {
        static_cast<ThemeUnlockCondition2Label*>(self)->OnLanguageChange();
    });
}

ThemeUnlockCondition2Label::~ThemeUnlockCondition2Label() {
    if (UiManager::HasInstance()) UiManager::Instance().OnLanguageChange.Remove(this);
}

void ThemeUnlockCondition2Label::OnLanguageChange() {
    const ThemeData* themes = HubUi::Themes();
    // A rank of -1 means Update has not stored one yet, so there is no name to translate.
    if (m_needUnlockRank < 0 || !themes || !m_conditionLabel) return;
    m_conditionLabel->UpdateDynamicLabel(
        0, CurTextBank().GetThemeName(static_cast<int>(themes->GetRankTheme(m_needUnlockRank))));
}

void ThemeUnlockCondition2Label::Update(int themeId) {
    const ThemeData* themes = HubUi::Themes();
    if (!themes) return;
    // The island one rank lower has to be open first: rank 3 asks for the island of rank 2. The
    // floor of 0 keeps rank 0 from giving -1, which stands for nothing drawn; such an island gets
    // the island of rank 0 as its condition.
    const int rank = std::max(themes->GetThemeElementData(themeId).Rank - 1, 0);
    const ThemeType below = themes->GetRankTheme(rank);
    if (rank != m_needUnlockRank) {
        m_needUnlockRank = rank;
        Redraw(m_conditionLabel, 0, CurTextBank().GetThemeName(static_cast<int>(below)));
    }
    const bool met = themes->CheckUnlockCondition(below, true);
    if (met != m_reachGoal) {
        m_reachGoal = met;
        HubUi::SetActive(m_conditionStateObj.Get(), met);
    }
}

ThemeForenoticePanel::ThemeForenoticePanel(Engine::GameObject& root)
    : m_tweener(FirstTween(root)),
      m_showThemeTexture(std::make_unique<ThemeForenoticeTexture>(HubUi::ChildAt(&root, {2}))),
      m_unlockConditionLabel1(std::make_unique<ThemeUnlockCondition1Label>(HubUi::ChildAt(&root, {5}))),
      m_unlockConditionLabel2(std::make_unique<ThemeUnlockCondition2Label>(HubUi::ChildAt(&root, {4}))) {}

void ThemeForenoticePanel::Update(int themeId) {
    // Nothing to do for a hidden panel without an island or for an island already drawn. A shown
    // panel given a negative id forgets its island, so the next valid one is drawn even if it is
    // the same as before.
    if ((themeId < 0 && !m_show) || themeId == m_themeId) return;
    m_themeId = themeId;
    if (themeId < 0) return;
    m_showThemeTexture->Update(themeId);
    m_unlockConditionLabel1->Update(themeId);
    m_unlockConditionLabel2->Update(themeId);
}

void ThemeForenoticePanel::Show() {
    // The tween starts on a change of state alone. ThemeSelectLayer::Update calls Show or Hide on
    // each pass that reaches the preview and would otherwise restart the slide.
    if (m_show) return;
    m_show = true;
    if (auto* tween = m_tweener.Get()) tween->PlayForward();
}

void ThemeForenoticePanel::Hide() {
    if (!m_show) return;
    m_show = false;
    if (auto* tween = m_tweener.Get()) tween->PlayReverse();
}

// --- The list and its labels --------------------------------------------------------------------------------

ThemeMessagePanel::ThemeMessagePanel(Engine::GameObject& root)
    : m_root(&root),
      m_tweener(FirstTween(root)),
      m_selectThemeNameLabel(std::make_unique<ThemeNameLabel>(HubUi::Named(&root, "ThemeNameLabel"))),
      m_themeStateLabel(std::make_unique<ThemeStateLabel>(HubUi::Named(&root, "ThemeStateLabel"))),
      m_themeLockLabel(std::make_unique<ThemeLockLabel>(HubUi::Named(&root, "ThemeLockLabel"))),
      m_machinePicture(HubUi::Named(&root, "Machine")) {
    if (Engine::GameObject* scroll = HubUi::Named(&root, "ThemeSelectScroll")) {
        m_selectScrollView = std::make_unique<ScrollView>(*scroll);
        m_selectScrollView->Reset();
    }
}

void ThemeMessagePanel::Update() {
    if (!m_show) return;
    GameData* game = HubUi::Game();
    const ThemeData* themes = HubUi::Themes();
    if (!game || !themes) return;
    // The list is the source of the selection, so an id written elsewhere lasts until the next
    // pass here. GetOrderTheme turns a display position into an island id; without a list the
    // stored id is used as it is.
    if (m_selectScrollView)
        game->SelectThemeId = static_cast<int>(themes->GetOrderTheme(m_selectScrollView->GetCurTargetOrder()));
    m_showThemeId = game->SelectThemeId;
    m_selectThemeNameLabel->Update(m_showThemeId);
    m_themeStateLabel->Update(m_showThemeId);
    m_themeLockLabel->Update(m_showThemeId);
    // The range test comes first so that this lookup is skipped for ids outside it; level 0 counts
    // as closed.
    const bool open = m_showThemeId >= 0 && m_showThemeId <= static_cast<int>(ThemeType::ThemeCandy) &&
                      themes->GetThemeElementData(m_showThemeId).Level > 0;
    if (Engine::GameObject* picture = m_machinePicture.Get(); picture && picture->activeSelf() != open)
        picture->SetActive(open);
}

// Goes from island id to list position, the reverse of the lookup in Update. Both Show methods
// call this even when already shown, so a repeated call brings the list back to the selected
// island.
void ThemeMessagePanel::Recentre() {
    const GameData* game = HubUi::Game();
    const ThemeData* themes = HubUi::Themes();
    if (!m_selectScrollView || !game || !themes) return;
    m_selectScrollView->Reset();
    m_selectScrollView->Goto(themes->GetThemeElementData(game->SelectThemeId).UIOrder);
}

void ThemeMessagePanel::Show() {
    if (!m_show) {
        m_show = true;
        HubUi::SetTouchable(m_root.Get(), true);
        if (auto* tween = m_tweener.Get()) tween->PlayForward();
    }
    Recentre();
}

void ThemeMessagePanel::Show(float delayTime) {
    // The delay matters on a change to shown alone: if the panel is already up, its tween is left
    // as it is and the list is just recentred.
    if (!m_show) {
        m_show = true;
        HubUi::SetTouchable(m_root.Get(), true);
        if (auto* tween = m_tweener.Get()) tween->PlayForward(delayTime);
    }
    Recentre();
}

void ThemeMessagePanel::Hide() {
    if (!m_show) return;
    m_show = false;
    // The list slides out over the bottom bar: from the moment it leaves, a touch there is the bar's.
    HubUi::SetTouchable(m_root.Get(), false);
    if (auto* tween = m_tweener.Get()) tween->PlayReverse();
}

void ThemeMessagePanel::SelectTheme(int themeId) {
    GameData* game = HubUi::Game();
    const ThemeData* themes = HubUi::Themes();
    if (!game || !themes || themeId < 0) return;
    // Both the list and the id are set. Update derives the id from the list, so an id set alone
    // would be overwritten on the next pass. This works while hidden too, and a later Show
    // recentres on the chosen island.
    if (m_selectScrollView) HubUi::CentreList(*m_selectScrollView, themes->GetThemeElementData(themeId).UIOrder);
    game->SelectThemeId = themeId;
}

// --- The sub-layer -------------------------------------------------------------------------------------------

ThemeSelectLayer::ThemeSelectLayer(Engine::GameObject& root) : UiSubLayer(root) {
    if (Engine::GameObject* preview = HubUi::ChildAt(&root, {0}))
        m_themeForenoticeLayer = std::make_unique<ThemeForenoticePanel>(*preview);
    if (Engine::GameObject* message = HubUi::ChildAt(&root, {1}))
        m_messagePanel = std::make_unique<ThemeMessagePanel>(*message);
}

void ThemeSelectLayer::Show(float delayTime) {
    // Has to be set before the Update below, which returns at once while it is false. That call
    // fills the labels right away instead of waiting for the next poll.
    m_show = true;
    if (m_messagePanel) m_messagePanel->Show(delayTime);
    Update();
}

// The delay is ignored: both panels are told to hide at once, and the preview's Hide does nothing
// if it was not shown.
void ThemeSelectLayer::Hide(float) {
    if (!m_show) return;
    m_show = false;
    if (m_messagePanel) m_messagePanel->Hide();
    if (m_themeForenoticeLayer) m_themeForenoticeLayer->Hide();
}

void ThemeSelectLayer::SelectTheme(int themeId) {
    if (m_messagePanel) m_messagePanel->SelectTheme(themeId);
}

void ThemeSelectLayer::Update() {
    if (!m_show) return;
    // Must run before SelectThemeId is read below, since it writes the id. In the other order the
    // preview would lag the list by one update.
    if (m_messagePanel) m_messagePanel->Update();
    const GameData* game = HubUi::Game();
    const ThemeData* themes = HubUi::Themes();
    if (!game || !themes || !m_themeForenoticeLayer) return;
    const int theme = game->SelectThemeId;
    m_showThemeLevel = themes->GetThemeElementData(theme).Level;
    if (m_showThemeLevel <= 0)
        m_themeForenoticeLayer->Show();
    else
        m_themeForenoticeLayer->Hide();
    if (theme != m_showThemeId) {
        m_showThemeId = theme;
        m_themeForenoticeLayer->Update(theme);
    }
}

// --- The unlock button ----------------------------------------------------------------------------------------

ThemeUnlockButton::ThemeUnlockButton(Engine::GameObject& obj)
    : LayerPanel(obj),
      m_button(obj.GetComponent<Engine::WidgetButton>()),
      m_unlockIcon(HubUi::ChildAt(&obj, {0}) ? HubUi::ChildAt(&obj, {0})->GetComponent<Engine::WidgetSprite>()
                                             : nullptr),
      m_unlockPriceLabel(HubUi::DynamicLabel(HubUi::ChildAt(&obj, {1}))) {
    // Matches m_unlockButtonEnable's start of true. Update returns when its result equals that
    // field, so a button left disabled in the view would stay so for an island that can be
    // unlocked.
    if (auto* button = m_button.Get()) button->SetIsEnabled(true);
}

void ThemeUnlockButton::Update(int themeId) {
    if (themeId < 0 || !IsShown()) return;
    const ThemeData* themes = HubUi::Themes();
    if (!themes) return;
    const ThemeType theme = Theme(themeId);
    const int price = themes->GetUnlockPrice(theme);
    if (price != m_lastPrice) {
        m_lastPrice = price;
        Redraw(m_unlockPriceLabel, 0, price);
    }
    // All three tests must hold, and exact amounts count: with a price of 500, 500 coins are
    // enough and 499 are not.
    const bool enable = HubUi::Coins() >= price &&
                        HubUi::PopularityLevel() >= themes->UnlockNeedPopularityLevel(theme) &&
                        themes->CheckNextRankUnlock(theme);
    if (enable == m_unlockButtonEnable) return;
    m_unlockButtonEnable = enable;
    if (auto* button = m_button.Get()) button->SetIsEnabled(enable);
    if (auto* icon = m_unlockIcon.Get()) icon->SetSprite(GlobalStringConst::UnlockIconName[enable ? 0 : 1]);
}

}  // namespace CustomGame
