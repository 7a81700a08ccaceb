/*
 * Drives the party screens from one shared value, the PartyState held by EduStateManager. On each
 * Update MainPartyLayer reads that state, shows the matching panel, hides the others, switches off
 * panels that have finished shrinking, and then lets the panels poll PartyData. Two panels write
 * the state back: the score moves on to Result when its time is up, and the result returns to
 * Preview when the countdown ends. Closing is split in two: Hide clears a flag, and the object
 * goes off when SubLayerEventController reports the end of the reverse tween.
 */
#include "ui/party/MainPartyLayer.h"

#include <algorithm>

#include "data/CharacterData.h"
#include "data/consts/GlobalLongConst.h"
#include "data/consts/GlobalStringConst.h"
#include "data/types/UiStaticLabelTextType.h"
#include "engine/core/Time.h"
#include "engine/widgets/RectTransform.h"
#include "frame/state/EduStateManager.h"
#include "frame/util/Util.h"
#include "hub/EduManager.h"
#include "hub/PartyData.h"
#include "services/ads/AdManager.h"
#include "ui/UiEventController.h"
#include "ui/UiManager.h"
#include "ui/buttons/UiButtonEvent.h"
#include "ui/hub/HubUiAccess.h"
#include "ui/hub/SpecialAdElement.h"
#include "ui/labels/UiLabel.h"
#include "ui/layout/AutoOffset.h"

namespace CustomGame {
namespace {
/// The number of parties the preview's counter runs to; it stays at its end after that.
constexpr int kPartyCounterEnd = 20;

Engine::WidgetSprite* SpriteOf(Engine::GameObject* obj) {
    return obj ? obj->GetComponent<Engine::WidgetSprite>() : nullptr;
}

// Sets one placeholder and rebuilds the label. A missing label is skipped, so panels can be built
// on objects that lack some of their children.
void Redraw(UiDynamicLabel* label, int index, int value) {
    if (!label) return;
    label->UpdateDynamicLabel(index, value);
    label->Update();
}
void Redraw(UiDynamicLabel* label, int index, std::string_view value) {
    if (!label) return;
    label->UpdateDynamicLabel(index, value);
    label->Update();
}
void Blank(UiDynamicLabel* label, bool blank) {
    if (!label) return;
    label->ShowNull(blank);
    label->Update();
}

// Only stores the state; the panels follow when MainPartyLayer next runs UpdateState. Without a
// state manager the request is dropped.
void SetPartyState(PartyState state) {
    if (EduStateManager* states = HubUi::EduStates()) states->PartyState = state;
}

std::string CharacterName(int id) {
    const CharacterData* characters = HubUi::Characters();
    return characters ? characters->GetCharacterName(id, CurTextBank()) : std::string();
}

// An id that the character data does not know falls back to type 0, so there is a head name to set
// in every case.
std::string HeadName(int id) {
    const CharacterData* characters = HubUi::Characters();
    return Util::GetCharacterHeadName(characters && characters->HasCharacter(id) ? characters->GetCharacterType(id)
                                                                                 : 0);
}

// The time left, never negative: an overdue party gives 0, and so does missing party data. Callers
// can therefore test for exactly 0.
std::int64_t PartyLastTime() {
    const PartyData* party = HubUi::Party();
    return party ? std::max<std::int64_t>(party->GetPartyLastTime(), 0) : 0;
}
}  // namespace

// --- Panels ---------------------------------------------------------------------------------------------------

MainPartyPanel::MainPartyPanel(Engine::GameObject& obj) : m_transform(&obj) {
    // All tweeners are kept, but Show, Hide and Settle use only the first one found.
    std::vector<Engine::WidgetTweener*> found;
    obj.GetComponents(found);
    for (Engine::WidgetTweener* tween : found) m_tweeners.emplace_back(tween);
}

// The object must be on before the tween starts, because Settle may have switched it off after the
// last Hide. Update runs even if the panel was already shown, so a repeated Show refreshes its
// values.
void MainPartyPanel::Show(float delayTime) {
    if (!m_show) {
        m_show = true;
        Wake();
        if (!m_tweeners.empty())
            if (auto* tween = m_tweeners[0].Get()) tween->PlayForward(delayTime);
    }
    Update();
}

void MainPartyPanel::Wake() {
    if (Engine::GameObject* obj = m_transform.Get()) obj->SetActive(true);
}

// Finishes what Hide began. Hide leaves the object on while the reverse tween plays, and this
// switches it off once the tween has stopped. A panel without a tweener goes off on the first call
// after Hide. Calling it every frame costs little, as a shown or inactive panel returns at once.
void MainPartyPanel::Settle() {
    if (m_show) return;
    Engine::GameObject* obj = m_transform.Get();
    if (!obj || !obj->activeSelf()) return;
    const Engine::WidgetTweener* tween = m_tweeners.empty() ? nullptr : m_tweeners[0].Get();
    if (!tween || !tween->isPlaying()) obj->SetActive(false);
}

void MainPartyPanel::Hide(float delayTime) {
    if (!m_show) return;
    m_show = false;
    if (!m_tweeners.empty())
        if (auto* tween = m_tweeners[0].Get()) tween->PlayReverse(delayTime);
}

MainPartyPreviewPanel::MainPartyPreviewPanel(Engine::GameObject& obj)
    : MainPartyPanel(obj),
      m_titleLabel(HubUi::DynamicLabel(HubUi::ChildAt(&obj, {2}))),
      m_describeLabel(HubUi::DynamicLabel(HubUi::ChildAt(&obj, {4}))),
      m_partyNumberLabel(HubUi::DynamicLabel(HubUi::ChildAt(&obj, {6, 1}))) {}

void MainPartyPreviewPanel::Update() {
    const PartyData* party = HubUi::Party();
    if (!m_show || !party) return;
    // The preview announces the next party, so a count of 4 shows as 5. The ad and guess panels
    // show the count itself.
    const int number = party->GetPartyNumber() + 1;
    if (number != m_curPartyNumber) {
        m_curPartyNumber = number;
        Redraw(m_titleLabel, 0, number);
    }
    const int sponsors = party->GetAllUnlockAdElementNumber(HubUi::PopularityLevel());
    if (sponsors != m_curShowAdNumber) {
        m_curShowAdNumber = sponsors;
        Redraw(m_describeLabel, 0, sponsors);
    }
    // The counter counts all parties and stays at its end once the twentieth has been.
    const int counted = std::min(party->GetPartyNumber(), kPartyCounterEnd - 1);
    // A count of 7 shows as 8 of 20. Counts of 19 and 25 both give 19 here and show as 20 of 20,
    // so nothing is redrawn after that.
    if (counted != m_curDayPartyNumber) {
        m_curDayPartyNumber = counted;
        if (m_partyNumberLabel) {
            m_partyNumberLabel->UpdateDynamicLabel(0, counted + 1);
            m_partyNumberLabel->UpdateDynamicLabel(1, kPartyCounterEnd);
            m_partyNumberLabel->Update();
        }
    }
}

AdElement::AdElement(Engine::GameObject& baseObject)
    : m_baseObject(&baseObject),
      m_adIconSprite(SpriteOf(HubUi::ChildAt(&baseObject, {0}))),
      m_adAchieveLabel(HubUi::DynamicLabel(HubUi::ChildAt(&baseObject, {2}))) {
    baseObject.SetActive(false);
}

// Ranks start at 1 in this file's calls. Reaching the unlock level exactly is enough, and without
// party data nothing is unlocked.
bool AdElement::IsAdElementShow(int rank) const {
    const PartyData* party = HubUi::Party();
    return party && HubUi::PopularityLevel() >= party->GetAdElementUnlockPopularityLevel(rank);
}

void AdElement::Update(int rank) {
    const PartyData* party = HubUi::Party();
    if (!party) return;
    const bool show = IsAdElementShow(rank);
    if (show != m_show) {
        m_show = show;
        HubUi::SetActive(m_baseObject.Get(), show);
    }
    // Chinese icons sit 100 above the others: ad 7 is looked up as 107. Because the language is
    // part of the cached id, switching it changes the icon on the next Update without any event.
    const int id = party->GetAdId(rank) + (HubUi::IsChinese() ? 100 : 0);
    if (id != m_adId) {
        m_adId = id;
        if (auto* icon = m_adIconSprite.Get())
            if (auto name = GlobalStringConst::AdIconNameDic.Find(id)) icon->SetSprite(*name);
    }
    // The reward depends on the popularity level and not on the rank, so all elements show the
    // same amount.
    const int reward = party->GetAdElementAchieve(HubUi::PopularityLevel());
    if (reward != m_curShowAchieveNum) {
        m_curShowAchieveNum = reward;
        Redraw(m_adAchieveLabel, 0, reward);
    }
}

MainPartyAdPanel::MainPartyAdPanel(Engine::GameObject& obj)
    : MainPartyPanel(obj),
      m_panelBg(HubUi::ChildAt(&obj, {1})),
      m_titleLabel(HubUi::DynamicLabel(HubUi::ChildAt(&obj, {2}))),
      m_globalAchieveNumber(HubUi::DynamicLabel(HubUi::ChildAt(&obj, {5, 1}))) {
    if (Engine::GameObject* list = HubUi::ChildAt(&obj, {3}))
        for (std::size_t i = 0; i < 5 && i < list->childCount(); ++i) m_adElementArray.emplace_back(*list->child(i));
    if (Engine::GameObject* special = HubUi::ChildAt(&obj, {4}))
        m_specialAdElement = std::make_unique<SpecialAdElement>(*special);
    std::vector<AutoOffset*> offsets;
    obj.GetComponentsInChildren(offsets, true);
    for (AutoOffset* offset : offsets) {
        // InitCache has to run on each offset before Show calls Offset on it.
        offset->InitCache();
        m_offsetArray.emplace_back(offset);
    }
}

MainPartyAdPanel::~MainPartyAdPanel() = default;

// Takes the place of the base Show because the panel has to be sized before it pops in. The sizing
// happens only on the change from hidden to shown, so a popularity level that rises meanwhile
// affects the size at the next opening.
void MainPartyAdPanel::Show(float delayTime) {
    if (!m_show) {
        m_show = true;
        Wake();
        if (m_specialAdElement) {
            // Whether a sponsor ad is cached is asked once per opening; an ad that arrives later
            // does not bring the element up until the panel is shown again.
            if (AdManager::HasCacheAd(AdPoint::Sponsor))
                m_specialAdElement->Show();
            else
                m_specialAdElement->Hide();
        }
        const PartyData* party = HubUi::Party();
        // Without party data the panel is laid out for one element.
        const int n = party ? party->GetAdElementUnlockNumber(HubUi::PopularityLevel()) : 1;
        if (Engine::GameObject* bg = m_panelBg.Get())
            if (auto* rect = bg->GetComponent<Engine::RectTransform>())
                rect->sizeDelta = {rect->sizeDelta.x, static_cast<float>(n) * 180 + 612};
        for (auto& handle : m_offsetArray)
            if (AutoOffset* offset = handle.Get()) offset->Offset(0, static_cast<float>(n - 1) * 90, 0);
        if (!m_tweeners.empty())
            if (auto* tween = m_tweeners[0].Get()) tween->PlayForward(delayTime);
    }
    Update();
}

void MainPartyAdPanel::Update() {
    const PartyData* party = HubUi::Party();
    if (!m_show || !party) return;
    const int number = party->GetPartyNumber();
    if (number != m_curPartyNumber) {
        m_curPartyNumber = number;
        Redraw(m_titleLabel, 0, number);
    }
    // The elements poll for themselves, each with its rank; locked ones are updated too, which is
    // how they notice that they have been unlocked.
    for (std::size_t i = 0; i < m_adElementArray.size(); ++i) m_adElementArray[i].Update(static_cast<int>(i) + 1);
    if (m_specialAdElement) m_specialAdElement->Update();
    const int total = party->GetAllAdAchieve(HubUi::PopularityLevel());
    if (total != m_curShowAchieve) {
        m_curShowAchieve = total;
        Redraw(m_globalAchieveNumber, 0, total);
    }
}

// The object may be null. The button and label are then null as well, and Update skips them.
GuessButton::GuessButton(Engine::GameObject* obj)
    : m_button(obj ? obj->GetComponent<Engine::WidgetButton>() : nullptr),
      m_guessPriceLabel(HubUi::DynamicLabel(HubUi::ChildAt(obj, {1}))) {}

void GuessButton::Update() {
    const PartyData* party = HubUi::Party();
    if (!party) return;
    const int price = party->GetGuessPrice();
    // The player must hold more than the price: with a price of 100, 100 coins leave the button
    // off and 101 switch it on.
    const bool enable = price < HubUi::Coins();
    if (enable != m_isEnabled) {
        m_isEnabled = enable;
        if (auto* button = m_button.Get()) button->SetIsEnabled(enable);
    }
    // The price is not cached, so this label is rebuilt on every call.
    Redraw(m_guessPriceLabel, 0, price);
}

GuessItem::GuessItem(Engine::GameObject& obj)
    : m_showName(HubUi::DynamicLabel(HubUi::ChildAt(&obj, {0}))),
      m_headIcon(SpriteOf(HubUi::ChildAt(&obj, {2}))),
      m_guessButton(HubUi::ChildAt(&obj, {3})) {}

// A negative id leaves the last name and head standing. The button is updated regardless, since
// price and coins move independently of the character.
void GuessItem::Update(int showId) {
    if (showId >= 0 && showId != m_showId) {
        m_showId = showId;
        if (auto* head = m_headIcon.Get()) head->SetSprite(HeadName(showId));
        Redraw(m_showName, 0, CharacterName(showId));
    }
    m_guessButton.Update();
}

MainPartyGuessPanel::MainPartyGuessPanel(Engine::GameObject& obj)
    : MainPartyPanel(obj),
      m_titleLabel(HubUi::DynamicLabel(HubUi::ChildAt(&obj, {2}))),
      m_guessWinDinoLabel(HubUi::ChildAt(&obj, {3})),
      m_guessWinCoinLabel(HubUi::ChildAt(&obj, {4})) {
    for (int i : {5, 6, 7})
        if (Engine::GameObject* item = HubUi::ChildAt(&obj, {i})) m_guessItemArray.emplace_back(*item);
    // Starts on the dinosaur line; Update swaps the two lines when CanWinCharacter differs from
    // the remembered value, so exactly one of them is meant to be on.
    HubUi::SetActive(m_guessWinDinoLabel.Get(), true);
    HubUi::SetActive(m_guessWinCoinLabel.Get(), false);
}

void MainPartyGuessPanel::Update() {
    const PartyData* party = HubUi::Party();
    if (!m_show || !party) return;
    const int number = party->GetPartyNumber();
    if (number != m_curPartyNumber) {
        m_curPartyNumber = number;
        Redraw(m_titleLabel, 0, number);
    }
    // The line names what a right bet wins: the winning dinosaur when it can be won, else coins.
    if (party->CanWinCharacter != m_canWinCharacter) {
        m_canWinCharacter = party->CanWinCharacter;
        HubUi::SetActive(m_guessWinDinoLabel.Get(), m_canWinCharacter);
        HubUi::SetActive(m_guessWinCoinLabel.Get(), !m_canWinCharacter);
    }
    for (std::size_t i = 0; i < m_guessItemArray.size(); ++i)
        m_guessItemArray[i].Update(party->GetCharacterId(static_cast<int>(i)));
}

PartyResultButton::PartyResultButton(Engine::GameObject* obj)
    : m_buyButton(obj ? obj->GetComponent<Engine::WidgetButton>() : nullptr),
      m_butButtonEvent(obj ? obj->GetComponent<UiButtonEvent>() : nullptr),
      m_ownLabel(HubUi::DynamicLabel(HubUi::ChildAt(obj, {1}))) {
    if (m_ownLabel) {
        m_ownLabel->UpdateDynamicLabel(0, UiStaticLabelTextType::CharacterUnlock);
        m_ownLabel->Update();
    }
    if (auto* button = m_buyButton.Get()) button->SetIsEnabled(false);
}

void PartyResultButton::Update(int newCharacterId) {
    // Set before the checks below, so a click carries the current id even when the character data
    // is absent or does not know it.
    if (auto* event = m_butButtonEvent.Get()) event->StateArgs = newCharacterId;
    const CharacterData* characters = HubUi::Characters();
    if (!characters || !characters->HasCharacter(newCharacterId)) return;
    const bool found = characters->IsCharacterFinded(newCharacterId);
    // The label is rebuilt only when ownership changes, for example from the unlock text to the
    // owned text once the character is found.
    if (found == m_showCharacterFinded) return;
    m_showCharacterFinded = found;
    if (m_ownLabel) {
        m_ownLabel->UpdateDynamicLabel(0, found ? UiStaticLabelTextType::Own : UiStaticLabelTextType::CharacterUnlock);
        m_ownLabel->Update();
    }
}

// The subscription stores the address of this panel, so the panel must not move. That is why the
// result panel keeps these behind unique_ptr, while the ad and guess items, which subscribe to
// nothing, are stored by value.
PartyResultCharacterPanel::PartyResultCharacterPanel(Engine::GameObject& obj)
    : m_sprite(SpriteOf(HubUi::ChildAt(&obj, {0}))),
      m_showCharacterName(HubUi::DynamicLabel(HubUi::ChildAt(&obj, {1}))),
      m_button(HubUi::ChildAt(&obj, {2})) {
    UiManager::Instance().OnLanguageChange.Add(this, [](void* self, void* sender, RecyclableEventArgs* args) {
        static_cast<PartyResultCharacterPanel*>(self)->OnLanguageChange(sender, args);
    });
}

PartyResultCharacterPanel::~PartyResultCharacterPanel() {
    if (UiManager::HasInstance()) UiManager::Instance().OnLanguageChange.Remove(this);
}

void PartyResultCharacterPanel::OnLanguageChange(void*, RecyclableEventArgs*) {
    if (m_showCharacterId >= 0 && m_showCharacterName)
        m_showCharacterName->UpdateDynamicLabel(0, CharacterName(m_showCharacterId));
}

void PartyResultCharacterPanel::Update(int newId) {
    if (newId >= 0 && newId != m_showCharacterId) {
        m_showCharacterId = newId;
        if (auto* head = m_sprite.Get()) head->SetSprite(HeadName(newId));
        Redraw(m_showCharacterName, 0, CharacterName(newId));
    }
    // Called even when the id is unchanged, because the character can become owned while its
    // picture stays.
    m_button.Update(newId);
}

MainPartyResultPanel::MainPartyResultPanel(Engine::GameObject& obj) : MainPartyPanel(obj) {
    if (Engine::GameObject* countDown = HubUi::ChildAt(&obj, {3}))
        m_countDownLabel = std::make_unique<TimeCountDownLabel>(*countDown);
    for (int i : {5, 6, 7})
        if (Engine::GameObject* place = HubUi::ChildAt(&obj, {i}))
            m_resultCharacterPanelArray.push_back(std::make_unique<PartyResultCharacterPanel>(*place));
}

void MainPartyResultPanel::Update() {
    const PartyData* party = HubUi::Party();
    if (!m_show || !party) return;
    const std::int64_t t = PartyLastTime();
    // Party data was checked above, so 0 here means the countdown is over and not that data is
    // missing. The panel still finishes this Update and is hidden on a later state pass.
    if (t == 0) SetPartyState(PartyState::Preview);
    if (m_countDownLabel) m_countDownLabel->Update(t);
    for (std::size_t i = 0; i < m_resultCharacterPanelArray.size(); ++i)
        m_resultCharacterPanelArray[i]->Update(party->GetCharacterIdByIndex(static_cast<int>(i)));
}

// --- Score -------------------------------------------------------------------------------------------------------

MainPartyScoreLayer::MainPartyScoreLayer(Engine::GameObject& obj)
    : m_tweener(obj.GetComponent<Engine::WidgetTweener>()),
      m_transform(&obj),
      m_effect(HubUi::ChildAt(&obj, {1})),
      m_winCharacterObj(HubUi::ChildAt(&obj, {4})),
      m_winCoinObj(HubUi::ChildAt(&obj, {5})),
      m_winDescribe(HubUi::DynamicLabel(HubUi::ChildAt(&obj, {2}))),
      m_failDescribe(HubUi::DynamicLabel(HubUi::ChildAt(&obj, {3}))),
      m_winCharacterName(HubUi::DynamicLabel(HubUi::ChildAt(&obj, {4, 3}))),
      m_gainCoinNumber(HubUi::DynamicLabel(HubUi::ChildAt(&obj, {5, 1}))),
      m_characterIcon(SpriteOf(HubUi::ChildAt(&obj, {4, 1}))) {
    if (Engine::GameObject* fail = HubUi::ChildAt(&obj, {3}); fail && fail->childCount() > 0)
        m_failPicture = fail->child(0);
    // The widgets start as for a right guess that wins the character: win text and character on,
    // fail text, fail picture and coins off. Update changes them only when the outcome differs
    // from m_win and m_winCharacter.
    Blank(m_winDescribe, false);
    Blank(m_failDescribe, true);
    HubUi::SetActive(m_failPicture.Get(), false);
    HubUi::SetActive(m_winCharacterObj.Get(), true);
    HubUi::SetActive(m_winCoinObj.Get(), false);
    UiManager::Instance().OnFinishShowPartyScore.Add(this, [](void* self, void* sender, RecyclableEventArgs* args) {
        static_cast<MainPartyScoreLayer*>(self)->OnFinishShowPartyScore(sender, args);
    });
    // The end of the show animation is the UI event component's "FinishShowPartyScore".
    if (auto* tween = m_tweener.Get())
        if (auto* events = obj.GetComponent<UIEventController>())
            tween->AddOnFinished([e = Engine::Handle<UIEventController>(events), t = m_tweener] {
                // The forward test keeps the end of a reverse play from counting as the end of the
                // show. Handles are captured instead of raw pointers, so a component destroyed
                // before the callback runs is skipped.
                if (e && t && t->isForward()) e->FinishShowPartyScore();
            });
}

MainPartyScoreLayer::~MainPartyScoreLayer() {
    if (UiManager::HasInstance()) UiManager::Instance().OnFinishShowPartyScore.Remove(this);
}

// The effect waits for this event and is switched on only for a right guess.
void MainPartyScoreLayer::OnFinishShowPartyScore(void*, RecyclableEventArgs*) {
    HubUi::SetActive(m_effect.Get(), m_win);
}

void MainPartyScoreLayer::Show(float delayTime) {
    if (!m_show) {
        m_show = true;
        if (auto* tween = m_tweener.Get()) tween->PlayForward(delayTime);
        // The 5 s count from this call and include the tween's start delay, so with a delay of 0.4
        // s about 4.6 s remain once the tween starts.
        m_autoShowTime = 5;
    }
    Update();
}

// Closes at once, without a reverse tween. The tween is stopped before the scale is set, because a
// running one could overwrite the zero. The object itself stays active, and the effect is switched
// off so that the next showing starts without it.
void MainPartyScoreLayer::Hide(float) {
    if (!m_show) return;
    m_show = false;
    if (auto* tween = m_tweener.Get()) tween->Stop();
    if (Engine::GameObject* obj = m_transform.Get()) obj->transform().SetLocalScale({0, 0, 0});
    HubUi::SetActive(m_effect.Get(), false);
}

// Refreshes the outcome and counts the display time down. A hidden score does neither, so its
// timer runs only while it is shown.
void MainPartyScoreLayer::Update() {
    const PartyData* party = HubUi::Party();
    if (!m_show || !party) return;
    const int id = party->GetWinCharacterId();
    if (id != m_showCharacterId) {
        m_showCharacterId = id;
        if (auto* icon = m_characterIcon.Get()) icon->SetSprite(HeadName(id));
        Redraw(m_winCharacterName, 0, CharacterName(id));
    }
    const int coins = party->GetGuessAchieveCoin();
    if (coins != m_achieveNumber) {
        m_achieveNumber = coins;
        Redraw(m_gainCoinNumber, 0, coins);
    }
    const bool right = party->GuessRight();
    const bool canWin = party->CanWinCharacter;
    // Either flag can change which prize is visible. A right guess shows the character if it can
    // be won and the coins otherwise; a wrong guess shows neither.
    if (right != m_win || canWin != m_winCharacter) {
        HubUi::SetActive(m_winCharacterObj.Get(), right && canWin);
        HubUi::SetActive(m_winCoinObj.Get(), right && !canWin);
    }
    if (right != m_win) {
        Blank(m_winDescribe, !right);
        Blank(m_failDescribe, right);
        HubUi::SetActive(m_failPicture.Get(), !right);
    }
    // Stored only after both comparisons above; storing earlier would hide the change from the
    // second one.
    m_winCharacter = canWin;
    m_win = right;
    m_autoShowTime -= Engine::Time::Delta();
    if (m_autoShowTime < 0) {
        // Reset to 0, the timer goes below zero again on the next Update, so the request for
        // Result is repeated until the panel is hidden.
        m_autoShowTime = 0;
        SetPartyState(PartyState::Result);
    }
}

// --- The sub-layer ------------------------------------------------------------------------------------------------

MainPartyLayer::MainPartyLayer(Engine::GameObject& root) : UiSubLayer(root) {
    // Each panel is built only if its child exists. UpdateState needs all five and changes nothing
    // if one is missing.
    if (auto* o = HubUi::ChildAt(&root, {0})) m_previewPanel = std::make_unique<MainPartyPreviewPanel>(*o);
    if (auto* o = HubUi::ChildAt(&root, {1})) m_adPanel = std::make_unique<MainPartyAdPanel>(*o);
    if (auto* o = HubUi::ChildAt(&root, {2})) m_guessPanel = std::make_unique<MainPartyGuessPanel>(*o);
    if (auto* o = HubUi::ChildAt(&root, {3})) m_resultPanel = std::make_unique<MainPartyResultPanel>(*o);
    if (auto* o = HubUi::ChildAt(&root, {4})) m_scorePanel = std::make_unique<MainPartyScoreLayer>(*o);
    UiManager::Instance().OnPartyHideObj.Add(this, [](void* self, void* sender, RecyclableEventArgs* args) {
        static_cast<MainPartyLayer*>(self)->PartyHideObj(sender, args);
    });
}

MainPartyLayer::~MainPartyLayer() {
    if (UiManager::HasInstance()) UiManager::Instance().OnPartyHideObj.Remove(this);
}

void MainPartyLayer::Show(float) {
    if (m_show) return;
    m_show = true;
    if (Engine::GameObject* obj = m_gameObject.Get()) obj->SetActive(true);
}

// Only clears the flag. The object stays on for the closing tween and goes off in PartyHideObj.
void MainPartyLayer::Hide(float) {
    m_show = false;
}

// The flag is tested because the layer may have been shown again while the closing tween was still
// running; it must then stay on.
void MainPartyLayer::PartyHideObj(void*, RecyclableEventArgs*) {
    if (!m_show)
        if (Engine::GameObject* obj = m_gameObject.Get()) obj->SetActive(false);
}

// Compares the shared state with each panel in turn. At most one panel matches, and a state that
// matches none hides them all.
void MainPartyLayer::UpdateState() {
    const EduStateManager* states = HubUi::EduStates();
    if (!states || !m_previewPanel || !m_adPanel || !m_guessPanel || !m_resultPanel || !m_scorePanel) return;
    const PartyState state = states->PartyState;
    // A panel already shown is only polled by the update pass, once a frame, so that the score's 5 s run
    // at the clock's pace.
    auto place = [](auto& panel, bool show, float delay) {
        if (!show)
            panel->Hide(0);
        else if (!panel->IsShow())
            panel->Show(delay);
    };
    // Preview and score wait 0.4 s before they pop in; the other panels start at once.
    place(m_previewPanel, state == PartyState::Preview, 0.4f);
    place(m_adPanel, state == PartyState::Prepare, 0);
    place(m_guessPanel, state == PartyState::Guess, 0);
    place(m_resultPanel, state == PartyState::Result, 0);
    place(m_scorePanel, state == PartyState::Score, 0.4f);
}

// The state pass and the settling run even when the layer is hidden, so panels keep following the
// party and finish closing. Only the polling of values stops. The state is read first, so a change
// made by a panel below takes effect on the next call.
void MainPartyLayer::Update() {
    UpdateState();
    // A panel that has shrunk away is switched off, so that its buttons, collapsed at its centre, are gone
    // from under the panel on show.
    for (MainPartyPanel* panel :
         {static_cast<MainPartyPanel*>(m_previewPanel.get()), static_cast<MainPartyPanel*>(m_adPanel.get()),
          static_cast<MainPartyPanel*>(m_guessPanel.get()), static_cast<MainPartyPanel*>(m_resultPanel.get())})
        if (panel) panel->Settle();
    if (!m_show) return;
    m_previewPanel->Update();
    m_adPanel->Update();
    m_guessPanel->Update();
    m_resultPanel->Update();
    m_scorePanel->Update();
}

// --- Buttons --------------------------------------------------------------------------------------------------------

PartyButton::PartyButton(Engine::GameObject& buttonObj)
    : m_transform(&buttonObj),
      m_unlockState(HubUi::ChildAt(&buttonObj, {0})),
      m_lockState(HubUi::ChildAt(&buttonObj, {1})) {
    if (Engine::GameObject* countDown = HubUi::ChildAt(&buttonObj, {1, 1}))
        m_countDownLabel = std::make_unique<TimeCountDownLabel>(*countDown);
    // Starts in the locked look; Update turns it round when the time left is 0.
    HubUi::SetActive(m_unlockState.Get(), false);
    HubUi::SetActive(m_lockState.Get(), true);
}

void PartyButton::Update() {
    const std::int64_t t = PartyLastTime();
    // Ready means exactly 0 left, which PartyLastTime also gives for an overdue party. The
    // countdown is fed only while the button is locked.
    const bool ready = t == 0;
    if (ready != m_isReady) {
        m_isReady = ready;
        HubUi::SetActive(m_unlockState.Get(), ready);
        HubUi::SetActive(m_lockState.Get(), !ready);
    }
    if (!ready && m_countDownLabel) m_countDownLabel->Update(t);
}

PartyStartButton::PartyStartButton(Engine::GameObject& buttonObj) : m_transform(&buttonObj), m_gameObject(&buttonObj) {}

void PartyStartButton::Update() {
    const PartyData* party = HubUi::Party();
    if (!party) return;
    // Integer division drops the fraction, so 0.9 s left already counts as ready while 1.0 s does
    // not. Negative times are ready too, which is why the raw value is used here without clamping.
    const bool ready = party->GetPartyLastTime() / GlobalLongConst::TimeTransParaSec <= 0;
    if (ready != m_isReady) {
        m_isReady = ready;
        HubUi::SetActive(m_gameObject.Get(), ready);
    }
    if (EduManager::HasInstance())
        if (Engine::GameObject* obj = m_transform.Get())
            obj->transform().SetLocalPosition(Util::RealScreenPosition(EduManager::Instance().GetScreenPosition(3)));
}

PartyGuessCharacterIcon::PartyGuessCharacterIcon(Engine::GameObject& baseObject)
    : m_iconSprite(SpriteOf(&baseObject)), m_newTagObj(HubUi::ChildAt(&baseObject, {0})) {}

// An unknown id changes nothing, so the last icon and tag remain.
void PartyGuessCharacterIcon::Update(int newId) {
    const CharacterData* characters = HubUi::Characters();
    if (!characters || !characters->HasCharacter(newId)) return;
    if (newId != m_showCharacterId) {
        m_showCharacterId = newId;
        if (auto* icon = m_iconSprite.Get())
            if (auto name = GlobalStringConst::CharacterHeadIconNameDic.Find(characters->GetCharacterType(newId)))
                icon->SetSprite(*name);
    }
    // Checked apart from the id, since the character can be found while the same icon is on show;
    // the tag then goes off.
    const bool isNew = !characters->IsCharacterFinded(newId);
    if (isNew != m_showCharacterNew) {
        m_showCharacterNew = isNew;
        HubUi::SetActive(m_newTagObj.Get(), isNew);
    }
}

void SubLayerEventController::HideLayerObj() {
    // Sender and arguments are null; MainPartyLayer's handler uses neither.
    UiManager::Instance().OnPartyHideObj.Raise(nullptr, nullptr);
}

// Ties the end of the object's tween to HideLayerObj. Without a tweener nothing is hooked up, and
// the event can then come only from a direct call or a message.
void SubLayerEventController::Start() {
    auto* tween = gameObject().GetComponent<Engine::WidgetTweener>();
    if (!tween) return;
    tween->AddOnFinished(
        [self = Engine::Handle<SubLayerEventController>(this), t = Engine::Handle<Engine::WidgetTweener>(tween)] {
            // Only the end of a reverse play hides the layer; the end of the opening play must
            // leave it on. The handles make the callback do nothing if the controller or the tween
            // is gone.
            if (SubLayerEventController* controller = self.Get(); controller && t && !t->isForward())
                controller->HideLayerObj();
        });
}

// Lets the same step be triggered by name. The result tells the sender whether the message was
// handled, and other names are left alone.
bool SubLayerEventController::OnMessage(std::string_view method, std::string_view) {
    if (method != "HideLayerObj") return false;
    HideLayerObj();
    return true;
}

}  // namespace CustomGame
