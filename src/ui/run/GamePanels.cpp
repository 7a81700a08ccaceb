/*
 * Drives the panels shown during a run: coin count, distance, record button, tutorial message and
 * the ability gauge that follows the head character. Awake looks up the child widgets once,
 * guarded by InitPanel, and must run before the other methods have anything to draw on. Show and
 * Hide move a panel between two anchored positions, while the updates poll the run state and
 * record data and push changes to the widgets. For the gauge, UpdateIcon records the current
 * section and UpdateProcess then reads it, so the icon step belongs first.
 */
#include "ui/run/GamePanels.h"

#include <algorithm>
#include <cmath>

#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "data/localization/LocalizationDataElement.h"
#include "data/localization/LocalizationManager.h"
#include "data/record/RecordData.h"
#include "data/types/RecordDataType.h"
#include "engine/assets/Fields.h"
#include "frame/managers/MainManager.h"
#include "frame/state/StateManager.h"
#include "frame/time/CustomTimeManager.h"
#include "frame/util/Util.h"
#include "run/queue/CharacterManager.h"
#include "run/states/RunStateManager.h"
#include "services/textures/TextureCache.h"
#include "ui/labels/AutoChangeNumberLabel.h"
#include "ui/labels/UiLabel.h"

namespace CustomGame {
namespace {
// Null while no StateManager exists, so callers check the result before using it.
RunStateManager* Run() {
    return StateManager::HasInstance() ? StateManager::Instance().RunState.get() : nullptr;
}

// Falls back to 0 when the data manager or its record data is not available.
int RecordInt(RecordDataType type) {
    DataManager* data = DataManager::Live();
    return data && data->RecordData() ? data->RecordData()->GetIntValue(type) : 0;
}

bool Chinese() {
    return LocalizationManager::Instance().GetLanguageType() == LanguageType::SimpleChinese;
}

// An index past the last child gives null, which ComponentOf passes on; a panel with a missing
// child ends up with an empty handle and skips that widget.
Engine::GameObject* ChildOf(Engine::GameObject& o, std::size_t i) {
    return i < o.childCount() ? o.child(i) : nullptr;
}

template <typename T>
T* ComponentOf(Engine::GameObject* o) {
    return o ? o->GetComponent<T>() : nullptr;
}

/// Where the gauge waits while hidden: far off the canvas.
constexpr Engine::Vector2 kParkedGauge{6000, 0};
// Added to the head character's UI position: a head at (200, 300) puts the gauge at (350, 400).
constexpr Engine::Vector2 kGaugeOffset{150, 100};
}  // namespace

Engine::Vector3 HeadCharacterScreenPosition() {
    if (!MainManager::HasInstance()) return {0, 0, 0};
    const auto* characters = MainManager::Instance().GetManager<CharacterManager>(BaseManagerType::Character);
    return characters ? characters->GetHeadCharacterScreenPosition() : Engine::Vector3{0, 0, 0};
}

void SimpleUiPanel::LoadFields(const Engine::Fields& fields) {
    fields.Read("ShowAnchoredPosition", ShowAnchoredPosition);
    fields.Read("HideAnchoredPosition", HideAnchoredPosition);
}

// Returns true on the first call only. Derived Awake methods stop on false, so their widget
// lookups and start values are not repeated.
bool SimpleUiPanel::InitPanel() {
    if (m_created) return false;
    m_created = true;
    m_rTransform = gameObject().GetComponent<Engine::RectTransform>();
    return true;
}

void SimpleUiPanel::Awake() {
    InitPanel();
}

// Showing is a move, not an activation: the object's active flag is left alone. A repeated call
// returns early and does not write the position again.
void SimpleUiPanel::Show() {
    if (m_show) return;
    m_show = true;
    if (auto* rt = m_rTransform.Get()) rt->anchoredPosition = ShowAnchoredPosition;
}

void SimpleUiPanel::Hide() {
    if (!m_show) return;
    m_show = false;
    if (auto* rt = m_rTransform.Get()) rt->anchoredPosition = HideAnchoredPosition;
}

GameIconPanel::GameIconPanel() = default;
GameIconPanel::~GameIconPanel() = default;

void GameIconPanel::Awake() {
    if (!InitPanel()) return;
    m_label = std::make_unique<AutoChangeNumberULabel>(ComponentOf<Engine::WidgetLabel>(ChildOf(gameObject(), 1)), 10);
}

// The base call's early return does not end this method, so the label is given the current coin
// count on each call, even if the panel is already showing.
void GameIconPanel::Show() {
    SimpleUiPanel::Show();
    if (m_label) m_label->FirstInitValue(RecordInt(RecordDataType::GlobalCoinNum));
}

void GameIconPanel::OnUpdate() {
    if (m_show && m_label) m_label->Update(RecordInt(RecordDataType::GlobalCoinNum));
}

int GameIconPanel::ShownNumber() const {
    return m_label ? m_label->CurNumber() : 0;
}

void GameScoreMenuPanel::Awake() {
    if (!InitPanel()) return;
    m_label = ComponentOf<Engine::WidgetLabel>(ChildOf(gameObject(), 1));
}

void GameScoreMenuPanel::Show() {
    SimpleUiPanel::Show();
    OnUpdate();
}

void GameScoreMenuPanel::OnUpdate() {
    if (!m_show) return;
    // Counts only calls made while shown and lets every tenth through, so the record lookup and
    // text rebuild are skipped on the other nine.
    if (++m_number % 10 != 0) return;
    const int distance = RecordInt(RecordDataType::CurDistance);
    if (distance == m_curScore) return;
    m_curScore = distance;
    m_labelValueCache.Clear();
    m_labelValueCache.Append(distance);
    m_labelValueCache.Append(Chinese() ? std::string_view("米") : std::string_view("M"));
    if (auto* label = m_label.Get()) label->SetText(m_labelValueCache.View(), true);
}

void GameRecordPanel::Awake() {
    if (!InitPanel()) return;
    Engine::GameObject& o = gameObject();
    m_buttonBgObj = ChildOf(o, 0);
    m_buttonObj = ChildOf(o, 1);
    m_tipObjCn = ChildOf(o, 2);
    m_tipObjEn = ChildOf(o, 3);
    for (auto* obj : {m_buttonObj.Get(), m_buttonBgObj.Get()})
        if (obj) obj->SetActive(true);
    for (auto* obj : {m_tipObjCn.Get(), m_tipObjEn.Get()})
        if (obj) obj->SetActive(false);
}

void GameRecordPanel::OnUpdate() {
    RunStateManager* run = Run();
    // Acts only when the recording flag flips. The button and its background give way to one tip,
    // and the language picks which of the two tips that is.
    if (!run || run->Game->IsRecord == m_isRecord) return;
    m_isRecord = run->Game->IsRecord;
    for (auto* obj : {m_buttonObj.Get(), m_buttonBgObj.Get()})
        if (obj) obj->SetActive(!m_isRecord);
    const bool chinese = Chinese();
    if (auto* cn = m_tipObjCn.Get()) cn->SetActive(m_isRecord && chinese);
    if (auto* en = m_tipObjEn.Get()) en->SetActive(m_isRecord && !chinese);
}

void GameMessagePanel::Awake() {
    if (!InitPanel()) return;
    m_label = ComponentOf<Engine::WidgetLabel>(ChildOf(gameObject(), 3));
}

void GameMessagePanel::Show() {
    SimpleUiPanel::Show();
}

void GameMessagePanel::OnUpdate() {
    // Once the tutorial is finished the label is no longer touched and keeps its last text.
    if (!m_show || DataManager::TutorialFinished()) return;
    RunStateManager* run = Run();
    if (!run) return;
    const int d = run->Record->GetCurRunDistance();
    const RunLevelStateType section = run->Ability->AbilityType;
    const bool ready = run->Ability->CurAbilityCollectState == AbilityCollectState::Ready;
    // Starts from the current message so that a case matching no branch keeps it: at distance 70
    // in a Normal section with the ability not ready, nothing changes.
    int index = m_curMessageIndex;
    if (d < 20) {
        index = 0;
    } else if (d < 35) {
        index = 10;
    } else if (d < 50) {
        index = 9;
    } else if (d < 60) {
        index = 3;
    } else if (d > 85 && section == RunLevelStateType::SaveCharacter) {
        // Ready wins over the dazzy check: at distance 90 in a SaveCharacter section, ready gives
        // 2; otherwise a dazzy character gives 5 and none gives 4.
        index = ready ? 2 : (run->Character->HasCharacterDazzy() ? 5 : 4);
    } else if (section == RunLevelStateType::Normal && ready) {
        index = 1;
    }
    if (index == m_curMessageIndex) return;
    m_curMessageIndex = index;
    if (auto* label = m_label.Get()) label->SetText(CurTextBank().GetTutorialMessage(index), true);
}

void GameAbilityPanel::Awake() {
    if (!InitPanel()) return;
    Engine::GameObject* gauge = ChildOf(gameObject(), 0);
    m_abilityRTransform = ComponentOf<Engine::RectTransform>(gauge);
    // The lookups below dereference the gauge, so a panel without child 0 stops here with its
    // remaining handles empty.
    if (!gauge) return;
    m_effect = ChildOf(*gauge, 4);
    m_process = ComponentOf<Engine::WidgetSprite>(gauge->Find("AbilityProcess"));
    m_abilityIconSprite = ComponentOf<Engine::WidgetImage>(gauge->Find("AbilityIcon"));
    if (auto* process = m_process.Get()) process->SetFillAmount(0);
    if (auto* effect = m_effect.Get()) effect->SetActive(false);
}

float GameAbilityPanel::FillAmount() const {
    return m_process ? m_process->fillAmount() : 0;
}

Engine::Vector2 GameAbilityPanel::GaugePosition() const {
    return m_abilityRTransform ? m_abilityRTransform->anchoredPosition : Engine::Vector2{0, 0};
}

void GameAbilityPanel::UpdateIcon() {
    RunStateManager* run = Run();
    DataManager* data = DataManager::Live();
    if (!run || !data) return;
    // A negative id means there is no head character to ask, so the BigBuff picture is used.
    const int headId = run->Character->GetCharacterId(0);
    const int abilitySlot = TextureCache::AbilityPictureSlot(
        headId < 0 ? BuffType::BigBuff : data->CharacterData()->GetCharacterAbilityType(headId));
    const int theme = static_cast<int>(run->Theme->CurThemeType);
    const RunLevelStateType section = run->Ability->AbilityType;
    auto setTexture = [this](const Engine::TexturePtr& texture) {
        if (auto* icon = m_abilityIconSprite.Get()) icon->SetTexture(texture);
    };
    const bool haveCache = TextureCache::HasInstance();
    // A section change always picks the picture anew, because the icon switches between theme and
    // ability pictures. Within a section only the id that section displays is compared.
    if (section != m_showLevelState) {
        m_abilityId = abilitySlot;
        m_themeId = theme;
        if (haveCache)
            setTexture(section == RunLevelStateType::SaveCharacter
                           ? TextureCache::Instance().GetThemeTextureCache(theme)
                           : TextureCache::Instance().GetAbilityTextureCache(abilitySlot));
    } else if (section == RunLevelStateType::SaveCharacter) {
        if (theme != m_themeId) {
            m_themeId = theme;
            if (haveCache) setTexture(TextureCache::Instance().GetThemeTextureCache(theme));
        }
    } else if (abilitySlot != m_abilityId) {
        m_abilityId = abilitySlot;
        if (haveCache) setTexture(TextureCache::Instance().GetAbilityTextureCache(abilitySlot));
    }
    m_showLevelState = section;
}

void GameAbilityPanel::UpdateProcess() {
    RunStateManager* run = Run();
    Engine::WidgetSprite* process = m_process.Get();
    if (!run || !process) return;
    const AbilityCollectState collect = run->Ability->CurAbilityCollectState;
    bool visible = false;
    bool glow = false;
    if (m_showLevelState == RunLevelStateType::SaveCharacter) {
        // In this section the gauge jumps between empty and full without easing, and shows and
        // glows only when full.
        m_targetFillAmount = collect == AbilityCollectState::Ready ? 1.0f : 0.0f;
        process->SetFillAmount(m_targetFillAmount);
        visible = glow = collect == AbilityCollectState::Ready;
    } else {
        m_addSpeed = 0.6f;
        m_minusSpeed = 2;
        switch (collect) {
            case AbilityCollectState::Collect: {
                const int need = RunRecordState::BuffReadyNeedSkillNumber();
                // With 3 of 12 elements collected the target is 0.25. The float casts prevent
                // integer division, and a need of 0 gives an empty gauge instead of dividing by
                // zero.
                m_targetFillAmount =
                    need > 0 ? float(RecordInt(RecordDataType::CurCollectSkillElement)) / float(need) : 0.0f;
                break;
            }
            case AbilityCollectState::Ready:
                m_targetFillAmount = 1;
                break;
            case AbilityCollectState::Keep:
                m_targetFillAmount = run->Record->BuffStateRate;
                break;
        }
        float fill = process->fillAmount();
        const float dt = CustomTimeManager::GetDelateTime();
        if (fill < m_targetFillAmount) {
            // The clamp makes the fill land exactly on the target, which the equality tests below
            // rely on. Rising to 0.25 with steps of 0.1 s adds 0.06 each: 0.06, 0.12, 0.18, 0.24,
            // then 0.25.
            fill = std::min(m_targetFillAmount, fill + m_addSpeed * dt);
        } else if (fill > m_targetFillAmount) {
            fill = std::max(m_targetFillAmount, fill - m_minusSpeed * dt);
        }
        process->SetFillAmount(fill);
        const bool keep = collect == AbilityCollectState::Keep;
        // A partly filled gauge is visible only while it moves: resting at 0.25 in Collect it
        // hides, while a target of 1 or the Keep state holds it on screen.
        visible = fill != m_targetFillAmount || m_targetFillAmount == 1 || keep;
        glow = (fill == m_targetFillAmount && m_targetFillAmount == 1) || keep;
    }
    // Outside Play the gauge is hidden whatever its fill, while the fill and glow above are still
    // worked out.
    m_isShow = visible && run->Game->State == RunGameStateType::Play;
    if (glow != m_isShowEffect) {
        m_isShowEffect = glow;
        if (auto* effect = m_effect.Get()) effect->SetActive(glow);
    }
    m_curPosition = HeadCharacterScreenPosition();
    const Engine::Vector3 ui = Util::RealScreenPosition(m_curPosition);
    // Hiding parks the gauge off the canvas instead of deactivating it; the position is rewritten
    // on each call, so a visible gauge tracks the character.
    if (auto* rt = m_abilityRTransform.Get())
        rt->anchoredPosition = m_isShow ? Engine::Vector2{ui.x + kGaugeOffset.x, ui.y + kGaugeOffset.y} : kParkedGauge;
}

}  // namespace CustomGame
