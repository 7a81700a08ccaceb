/*
 * Runs the hub's character chooser by polling: each frame the layer asks the list which entry is
 * centred, turns that order into a character id and hands the id to the name, hint and detail
 * parts. Each part remembers the last id it drew and rewrites its texts only when the id changes
 * or the language does. The selection lives in GameData and follows the centred entry, so code
 * that wants another selection has to move the list as well. The hint and the detail panel exclude
 * each other, depending on whether the shown character has been found.
 */
#include "ui/hub/CharacterSelectLayer.h"

#include <charconv>
#include <cmath>

#include "data/CharacterData.h"
#include "data/GameData.h"
#include "data/consts/GlobalColorConst.h"
#include "data/consts/GlobalStringConst.h"
#include "data/localization/LocalizationDataElement.h"
#include "ui/UiManager.h"
#include "ui/hub/HubUiAccess.h"
#include "ui/labels/UiLabel.h"

namespace CustomGame {
namespace {
Engine::WidgetSprite* SpriteOf(Engine::GameObject* obj) {
    return obj ? obj->GetComponent<Engine::WidgetSprite>() : nullptr;
}

// Gives the name of the character's theme in the current language, or an empty string while the
// character data does not exist.
std::string ThemeNameOfCharacter(int id) {
    const CharacterData* characters = HubUi::Characters();
    if (!characters) return {};
    return CurTextBank().GetThemeName(static_cast<int>(characters->GetCharacterTheme(id)));
}
}  // namespace

// --- The list ---------------------------------------------------------------------------------------------

CharacterSelectScrollViewItem::CharacterSelectScrollViewItem(Engine::GameObject& obj)
    : m_headSprite(SpriteOf(HubUi::ChildAt(&obj, {1}))),
      m_unlockObj(HubUi::ChildAt(&obj, {2})),
      m_lockObj(HubUi::ChildAt(&obj, {3})),
      m_levelLabel(HubUi::DynamicLabel(HubUi::ChildAt(&obj, {2, 1}))) {
    // These two states match the initial true of m_showCharacterFinded. Update touches the objects
    // only when the flag changes, so an entry that is unlocked from the start relies on them being
    // set here.
    HubUi::SetActive(m_unlockObj.Get(), true);
    HubUi::SetActive(m_lockObj.Get(), false);
}

// Compares type, unlock state and level separately with what was last drawn, so a frame without
// changes touches no widget. The type can change during the entry's life, because the list asks
// again each frame which type stands at this position. A negative type leaves the entry as it was.
void CharacterSelectScrollViewItem::Update(int typeId) {
    const CharacterData* characters = HubUi::Characters();
    if (typeId < 0 || !characters) return;
    if (typeId != m_showCharacterTypeId) {
        m_showCharacterTypeId = typeId;
        if (auto* head = m_headSprite.Get())
            if (auto name = GlobalStringConst::CharacterHeadIconNameDic.Find(typeId)) head->SetSprite(*name);
    }
    const bool unlocked = characters->IsCharacterTypeUnlock(typeId);
    if (unlocked != m_showCharacterFinded) {
        m_showCharacterFinded = unlocked;
        if (auto* head = m_headSprite.Get())
            head->SetColor(unlocked ? GlobalColorConst::OriColor : GlobalColorConst::LockColor);
        HubUi::SetActive(m_unlockObj.Get(), unlocked);
        HubUi::SetActive(m_lockObj.Get(), !unlocked);
    }
    // The level label sits below the unlocked object, which is hidden for a locked type, so no
    // level is read for it.
    if (!unlocked) return;
    // Levels are looked up by character id, not by type, so the type is first mapped to its
    // unlocked character.
    const int level = characters->GetCharacterLevel(characters->GetUnlockCharacterBelongType(typeId));
    if (level != m_showLevel) {
        m_showLevel = level;
        if (m_levelLabel) {
            m_levelLabel->UpdateDynamicLabel(0, level);
            m_levelLabel->Update();
        }
    }
}

// Builds one item for each entry the base class has collected. Item i stays bound to entry i, and
// the same index is the display order used to look up its type. Every handle in the array must be
// alive here, since it is dereferenced directly.
CharacterSelectScrollView::CharacterSelectScrollView(Engine::GameObject& scroll) : ScrollView(scroll) {
    const CharacterData* characters = HubUi::Characters();
    m_showItemArray.reserve(m_targetTransformArray.size());
    for (std::size_t i = 0; i < m_targetTransformArray.size(); ++i) {
        CharacterSelectScrollViewItem& item = m_showItemArray.emplace_back(*m_targetTransformArray[i].Get());
        if (characters) item.Update(characters->GetCharacterTypeIdByRealOrderId(static_cast<int>(i)));
    }
}

void CharacterSelectScrollView::Update() {
    const CharacterData* characters = HubUi::Characters();
    if (!characters) return;
    for (std::size_t i = 0; i < m_showItemArray.size(); ++i)
        m_showItemArray[i].Update(characters->GetCharacterTypeIdByRealOrderId(static_cast<int>(i)));
}

// --- Name and hint -------------------------------------------------------------------------------------------

CharacterNameLabel::CharacterNameLabel(Engine::GameObject* obj) : m_label(HubUi::DynamicLabel(obj)) {
    // Update returns early while the id stays the same, so a language switch has to rewrite the
    // name from here. The registration is keyed by this object's address, which the destructor
    // uses to remove it.
    UiManager::Instance().OnLanguageChange.Add(this, [](void* self, void*, RecyclableEventArgs*) {
        auto* me = static_cast<CharacterNameLabel*>(self);
        const CharacterData* characters = HubUi::Characters();
        if (me->m_characterId >= 0 && me->m_label && characters)
            me->m_label->UpdateDynamicLabel(0, characters->GetCharacterTypeName(me->m_characterId, CurTextBank()));
    });
}

CharacterNameLabel::~CharacterNameLabel() {
    // The manager may already be gone at shutdown, so its existence is checked before the callback
    // is removed.
    if (UiManager::HasInstance()) UiManager::Instance().OnLanguageChange.Remove(this);
}

void CharacterNameLabel::Update(int characterId) {
    const CharacterData* characters = HubUi::Characters();
    if (characterId == m_characterId || !characters) return;
    // The id is stored before the label check, so an object without a label does the lookup at
    // most once for each new id.
    m_characterId = characterId;
    if (!m_label) return;
    m_label->UpdateDynamicLabel(0, characters->GetCharacterTypeName(characterId, CurTextBank()));
    m_label->Update();
}

// Starts with the label blanked, in step with m_show being false, because Show and Hide act only
// on a change of that flag.
CharacterStateLabel::CharacterStateLabel(Engine::GameObject* obj)
    : m_characterForenoticeLabel(HubUi::DynamicLabel(obj)) {
    if (m_characterForenoticeLabel) {
        m_characterForenoticeLabel->ShowNull(true);
        m_characterForenoticeLabel->Update();
    }
    UiManager::Instance().OnLanguageChange.Add(this, [](void* self, void*, RecyclableEventArgs*) {
        auto* me = static_cast<CharacterStateLabel*>(self);
        if (me->m_characterId >= 0 && me->m_characterForenoticeLabel)
            me->m_characterForenoticeLabel->UpdateDynamicLabel(0, ThemeNameOfCharacter(me->m_characterId));
    });
}

CharacterStateLabel::~CharacterStateLabel() {
    if (UiManager::HasInstance()) UiManager::Instance().OnLanguageChange.Remove(this);
}

void CharacterStateLabel::Show() {
    if (m_show) return;
    m_show = true;
    if (m_characterForenoticeLabel) m_characterForenoticeLabel->ShowNull(false);
}

void CharacterStateLabel::Hide() {
    if (!m_show) return;
    m_show = false;
    if (m_characterForenoticeLabel) m_characterForenoticeLabel->ShowNull(true);
}

// A hidden label still takes the theme name of a new valid id, so a later Show has the right text
// without rewriting it. The language callback likewise works whether or not the label is shown.
void CharacterStateLabel::Update(int characterId) {
    if ((characterId < 0 && !m_show) || characterId == m_characterId) return;
    m_characterId = characterId;
    if (!m_characterForenoticeLabel) return;
    m_characterForenoticeLabel->UpdateDynamicLabel(0, ThemeNameOfCharacter(characterId));
    m_characterForenoticeLabel->Update();
}

// --- Details ---------------------------------------------------------------------------------------------------

CharacterAbilityProcess::CharacterAbilityProcess(Engine::GameObject* obj)
    : m_process(SpriteOf(obj)), m_processDynamicLabel(HubUi::DynamicLabel(HubUi::Named(obj, "ProgressLabel"))) {}

void CharacterAbilityProcess::Update(float curKeepTime, int curLevel, int maxLevel) {
    if (m_processDynamicLabel) {
        // Written here with at most one decimal ("2", "2.5"): the buffer's own float form pads its
        // fraction to the whole capacity, which leaves no room for the unit after it.
        char text[16];
        // Rounds to tenths first and then decides on the form: 2.46 becomes 2.5 and prints "2.5",
        // while 2.96 becomes 3.0 and prints "3". The small tolerance below absorbs the float error
        // left by dividing by ten.
        const float rounded = std::round(curKeepTime * 10) / 10;
        const bool whole = std::fabs(rounded - std::round(rounded)) < 0.01f;
        const auto [end, ec] = whole ? std::to_chars(text, text + sizeof text, static_cast<int>(std::round(rounded)))
                                     : std::to_chars(text, text + sizeof text, rounded, std::chars_format::fixed, 1);
        // If the conversion fails, an empty text is passed instead of the unfinished buffer.
        m_processDynamicLabel->UpdateDynamicLabel(0, std::string_view(text, ec == std::errc() ? end - text : 0));
        m_processDynamicLabel->Update();
    }
    // Both operands are cast because integer division would give 0 for every level below the
    // maximum. Level 3 of 10 gives 0.3, which a bar starting at 0 reaches in about six frames; a
    // maximum of 0 gives an empty bar.
    m_targetProcess = maxLevel > 0 ? static_cast<float>(curLevel) / static_cast<float>(maxLevel) : 0.0f;
    m_curProcess = HubUi::StepFill(m_curProcess, m_targetProcess);
    if (auto* sprite = m_process.Get()) sprite->SetFillAmount(m_curProcess);
}

// The ability bar is created even when its object is missing, so Update can call it unchecked,
// whereas the level-up button exists only if its object was found. The panel starts inactive to
// agree with m_show.
CharacterDetailMessage::CharacterDetailMessage(Engine::GameObject* obj)
    : m_baseObject(obj),
      m_abilityProcess(std::make_unique<CharacterAbilityProcess>(HubUi::Named(obj, "AbilityProgress"))),
      m_abilityNameLabel(HubUi::DynamicLabel(HubUi::Named(obj, "AbilityNameLabel"))),
      m_abilityDescribeLabel(HubUi::DynamicLabel(HubUi::Named(obj, "AbilityDiscribeLabel"))) {
    if (Engine::GameObject* button = HubUi::Named(obj, "CharacterLevelUpButton"))
        m_levelUpButton = std::make_unique<LevelUpButton>(*button);
    HubUi::SetActive(obj, false);
    UiManager::Instance().OnLanguageChange.Add(this, [](void* self, void*, RecyclableEventArgs*) {
        auto* me = static_cast<CharacterDetailMessage*>(self);
        if (me->m_showCharacterId >= 0) me->FillTexts();
    });
}

CharacterDetailMessage::~CharacterDetailMessage() {
    if (UiManager::HasInstance()) UiManager::Instance().OnLanguageChange.Remove(this);
}

// Works from m_showCharacterId, so that field must be set before the call. Both a change of
// character and a change of language come through here.
void CharacterDetailMessage::FillTexts() {
    const CharacterData* characters = HubUi::Characters();
    if (!characters) return;
    const int ability = static_cast<int>(characters->GetCharacterAbilityType(m_showCharacterId));
    if (m_abilityNameLabel) m_abilityNameLabel->UpdateDynamicLabel(0, CurTextBank().GetAbilityName(ability));
    if (m_abilityDescribeLabel)
        m_abilityDescribeLabel->UpdateDynamicLabel(0, CurTextBank().GetAbilityDescribe(ability));
}

// Does nothing while the panel is hidden, so Show has to come first for a new id to be taken in
// the same frame.
void CharacterDetailMessage::Update(int id) {
    const CharacterData* characters = HubUi::Characters();
    if (!m_show || !characters || id < 0) return;
    if (id != m_showCharacterId) {
        m_showCharacterId = id;
        FillTexts();
        if (m_abilityNameLabel) m_abilityNameLabel->Update();
        if (m_abilityDescribeLabel) m_abilityDescribeLabel->Update();
    }
    // Price, level and duration are read again each frame, outside the id check, because a
    // level-up changes them while the id stays the same.
    if (m_levelUpButton)
        m_levelUpButton->Update(characters->GetAddCharacterLevelPrice(id), characters->IsCharacterMaxLevel(id));
    // The character data supplies only the added time; 2 is the base of the displayed duration, so
    // an addition of 0.5 shows as "2.5".
    m_abilityProcess->Update(characters->GetCharacterAbilityAddTime(id) + 2, characters->GetCharacterLevel(id),
                             characters->GetCharacterMaxLevel(id));
}

void CharacterDetailMessage::Show() {
    if (m_show) return;
    m_show = true;
    HubUi::SetActive(m_baseObject.Get(), true);
}

void CharacterDetailMessage::Hide() {
    if (!m_show) return;
    m_show = false;
    HubUi::SetActive(m_baseObject.Get(), false);
}

// --- The sub-layer -----------------------------------------------------------------------------------------------

CharacterSelectLayer::CharacterSelectLayer(Engine::GameObject& root) : UiSubLayer(root) {
    // The name, hint and detail parts are made even if their objects are missing, which lets
    // Update use them unchecked. The list is made only when found, and Update returns at once
    // without it.
    Engine::GameObject* panel = HubUi::ChildAt(&root, {0});
    m_characterNameLabel = std::make_unique<CharacterNameLabel>(HubUi::Named(panel, "CharacterNameLabel"));
    m_stateLabel = std::make_unique<CharacterStateLabel>(HubUi::Named(panel, "CharacterStateLabel"));
    m_detailMessage = std::make_unique<CharacterDetailMessage>(HubUi::Named(panel, "CharacterDetailMessage"));
    if (Engine::GameObject* scroll = HubUi::Named(panel, "CharacterSelectScroll")) {
        m_selectScrollView = std::make_unique<CharacterSelectScrollView>(*scroll);
        m_selectScrollView->Reset();
    }
    const CharacterData* characters = HubUi::Characters();
    // Uses the same id as the initial m_showCharacterId, so the two getters agree before the first
    // Update.
    m_showCharacterFinded = characters && characters->HasCharacter(350) && characters->IsCharacterFinded(350);
}

void CharacterSelectLayer::Update() {
    if (!m_show || !m_selectScrollView) return;
    GameData* game = HubUi::Game();
    const CharacterData* characters = HubUi::Characters();
    if (!game || !characters) return;
    m_selectScrollView->Update();
    const int order = m_selectScrollView->GetCurTargetOrder();
    // A negative result means that the centred type has no unlocked character. Its first character
    // is then shown, but the selection stays untouched. For an unlocked type the selection changes
    // only if the types differ or the selected character does not exist, so a selected character
    // of the same type is kept.
    int id = characters->GetUnlockCharacterIdByRealOrderId(order);
    if (id < 0) {
        id = characters->GetFirstCharacterIdByRealOrderId(order);
    } else if (!characters->HasCharacter(game->SelectCharacterId) ||
               characters->GetCharacterType(id) != characters->GetCharacterType(game->SelectCharacterId)) {
        game->SelectCharacterId = id;
    }
    m_showCharacterId = id;
    m_showCharacterFinded = characters->IsCharacterFinded(id);
    // Show and Hide run before the two Update calls below, because the detail panel ignores an id
    // while it is hidden.
    m_characterNameLabel->Update(id);
    if (m_showCharacterFinded) {
        m_stateLabel->Hide();
        m_detailMessage->Show();
    } else {
        m_stateLabel->Show();
        m_detailMessage->Hide();
    }
    m_stateLabel->Update(id);
    m_detailMessage->Update(id);
}

void CharacterSelectLayer::Show(float delayTime) {
    if (!m_show) {
        m_show = true;
        HubUi::SetTouchable(m_gameObject.Get(), true);
        if (!m_tweenArray.empty())
            if (auto* tween = m_tweenArray[0].Get()) tween->PlayForward(delayTime);
    }
    // This part also runs when the layer is already shown, bringing the list back to the selected
    // character. The list must be positioned before the closing Update, which takes the selection
    // from the list's current target.
    const GameData* game = HubUi::Game();
    const CharacterData* characters = HubUi::Characters();
    if (m_selectScrollView && game && characters) {
        m_selectScrollView->Reset();
        if (characters->HasCharacter(game->SelectCharacterId))
            m_selectScrollView->Goto(characters->GetCharacterRealOrder(game->SelectCharacterId));
    }
    Update();
}

void CharacterSelectLayer::Hide(float delayTime) {
    if (!m_show) return;
    m_show = false;
    // The roster slides out over the bottom bar: from the moment it leaves, a touch there is the bar's.
    HubUi::SetTouchable(m_gameObject.Get(), false);
    // A negative delay is passed on as 0.
    if (!m_tweenArray.empty())
        if (auto* tween = m_tweenArray[0].Get()) tween->PlayReverse(delayTime < 0 ? 0 : delayTime);
}

// Ignores a character the data does not know. Centring the list is as necessary as the assignment:
// the next Update reads the centred entry and would replace the selection if another unlocked type
// were there.
void CharacterSelectLayer::SelectCharacter(int characterId) {
    GameData* game = HubUi::Game();
    const CharacterData* characters = HubUi::Characters();
    if (!game || !characters || !characters->HasCharacter(characterId)) return;
    if (m_selectScrollView) HubUi::CentreList(*m_selectScrollView, characters->GetCharacterRealOrder(characterId));
    game->SelectCharacterId = characterId;
}

}  // namespace CustomGame
