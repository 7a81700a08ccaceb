/*
 * Draws the end-of-run score screen and the small panels on it. The layer's Show sizes the
 * background and shifts the offset groups by the number of missions, then starts the tweens; its
 * Update, run while shown, refreshes the two distances and hands on to the panels. The panels poll
 * the run state and saved data themselves and mostly touch their objects only when a value differs
 * from the one they remember. The caught-character slot also listens for language changes, so its
 * name is redrawn without a new id.
 */
#include "ui/run/ScoreUiLayer.h"

#include <algorithm>

#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/MissionData.h"
#include "data/localization/LocalizationDataElement.h"
#include "data/record/RecordData.h"
#include "data/types/RecordDataType.h"
#include "engine/core/Random.h"
#include "frame/state/StateManager.h"
#include "frame/util/Util.h"
#include "run/states/RunStateManager.h"
#include "ui/UiManager.h"
#include "ui/labels/UiLabel.h"
#include "ui/layout/AutoOffset.h"
#include "ui/menus/MenuUiLayers.h"

namespace CustomGame {
namespace {
/// Heads of the first forty types stand in for a dinosaur not found.
constexpr int kSilhouetteTypes = 40;

// Null when there is no state manager or no run, which callers must test.
const RunGameState* Game() {
    return StateManager::HasInstance() && StateManager::Instance().RunState ? StateManager::Instance().RunState->Game
                                                                            : nullptr;
}

// Compares with the caller's remembered flag, not with the object, so the flag has to match the
// object's real state from the start and nothing else should switch the object.
void SwitchTo(Engine::Handle<Engine::GameObject>& object, bool& shown, bool show) {
    if (show == shown) return;
    shown = show;
    if (Engine::GameObject* o = object.Get()) o->SetActive(show);
}

// Walks down the tree and leaves out a switched-off child with everything below it, even
// descendants that are themselves on. The starting object is taken whatever its own state.
void CollectSwitchedOn(Engine::GameObject& o, std::vector<Engine::WidgetTweener*>& tweens,
                       std::vector<AutoOffset*>& offsets) {
    o.GetComponents(tweens);
    o.GetComponents(offsets);
    for (const auto& child : o.children())
        if (child->activeSelf()) CollectSwitchedOn(*child, tweens, offsets);
}
}  // namespace

ScoreNewCharacterPanelElement::ScoreNewCharacterPanelElement(Engine::GameObject& baseObj)
    : m_showCharacterIcon(LayerChild(baseObj, 0).GetComponent<Engine::WidgetSprite>()),
      m_foundMark(&LayerChild(baseObj, 1)),
      m_showCharacterNameLabel(LayerChild(baseObj, 2).GetComponent<Engine::WidgetLabel>()) {
    // The subscription holds this object's address, so the element must stay where it is until the
    // destructor removes it.
    UiManager::Instance().OnLanguageChange.Add(this, [](void* self, void*, RecyclableEventArgs*) {
        static_cast<ScoreNewCharacterPanelElement*>(self)->OnLanguageChange();
    });
}

ScoreNewCharacterPanelElement::~ScoreNewCharacterPanelElement() {
    // The manager may already be gone at shutdown; asking first avoids calling Instance() then.
    if (UiManager::HasInstance()) UiManager::Instance().OnLanguageChange.Remove(this);
}

void ScoreNewCharacterPanelElement::DrawName() {
    Engine::WidgetLabel* label = m_showCharacterNameLabel.Get();
    // An id of -2 draws no name at all, unlike other negative ids, which get the unlock text.
    if (!label || m_showCharacterId == -2) return;
    if (m_showCharacterId < 0) {
        label->SetText(CurTextBank().GetStaticLabelText(UiStaticLabelTextType::CharacterUnlock), true);
    } else {
        label->SetText(DataManager::Instance().CharacterData()->GetCharacterName(m_showCharacterId, CurTextBank()),
                       true);
    }
}

void ScoreNewCharacterPanelElement::Update(int id) {
    // Besides saving work, this keeps the silhouette steady: the score panel calls Update every
    // frame, and without the test an empty slot would pick a new random head each time.
    if (id == m_showCharacterId) return;
    m_showCharacterId = id;
    if (Engine::WidgetSprite* icon = m_showCharacterIcon.Get()) {
        if (id < 0) {
            icon->SetSprite(Util::GetCharacterHeadName(Engine::Random::Exclusive(0, kSilhouetteTypes)));
            // Painting the head black leaves only its outline.
            icon->SetColor({0, 0, 0, 1});
        } else {
            icon->SetSprite(Util::GetCharacterHeadName(DataManager::Instance().CharacterData()->GetCharacterType(id)));
            // White undoes the black tint left by an earlier empty state, as both cases share one
            // icon.
            icon->SetColor({1, 1, 1, 1});
        }
    }
    if (Engine::GameObject* mark = m_foundMark.Get()) mark->SetActive(id >= 0);
    DrawName();
}

void ScoreNewCharacterPanelElement::OnLanguageChange() {
    DrawName();
}

ScoreNewCharacterPanel::ScoreNewCharacterPanel(Engine::GameObject& baseObj) {
    for (int i = 0; i < kSlotCount; ++i)
        m_saveElementList.push_back(
            std::make_unique<ScoreNewCharacterPanelElement>(LayerChild(baseObj, std::size_t(i))));
}

void ScoreNewCharacterPanel::Update() {
    if (!StateManager::HasInstance() || !StateManager::Instance().RunState) return;
    m_curSaveCharacterList = StateManager::Instance().RunState->Character->GetCharacterSaveList();
    const int found = static_cast<int>(m_curSaveCharacterList.size());
    // Slots past the end of the list get -1 and show a silhouette. With two characters caught,
    // slots 0 and 1 show them and the rest stay unknown; catches beyond the number of slots are
    // not drawn.
    for (int i = 0; i < kSlotCount; ++i)
        m_saveElementList[std::size_t(i)]->Update(i < found ? m_curSaveCharacterList[std::size_t(i)] : -1);
}

ScoreShareRecord::ScoreShareRecord(Engine::GameObject& baseObject) : m_baseObject(&baseObject) {
    // Starts switched off, so that the object and the remembered flag can agree before the first
    // Update.
    baseObject.SetActive(false);
}

void ScoreShareRecord::Update() {
    const RunGameState* game = Game();
    SwitchTo(m_baseObject, m_show, game && game->HasRecordCache);
}

ScoreScoreGamePanel::ScoreScoreGamePanel(Engine::GameObject& baseObject) : m_baseObject(&baseObject) {
    baseObject.SetActive(false);
}

void ScoreScoreGamePanel::Update() {
    const RunGameState* game = Game();
    DataManager* data = DataManager::Live();
    const bool rated = data && data->GameData() && data->GameData()->HasScoreGame;
    // Shown only if the game has not been rated and no recording is cached. The share panel needs
    // a cached recording, so the two are not wanted together. Missing saved data counts as not
    // rated.
    SwitchTo(m_baseObject, m_show, !rated && !(game && game->HasRecordCache));
}

ScoreWatchAdTwiceCoin::ScoreWatchAdTwiceCoin(Engine::GameObject& baseObject)
    : m_baseObject(&baseObject),
      m_describeLabel(DynamicLabelOf(baseObject.childCount() ? baseObject.child(0) : nullptr)) {}

void ScoreWatchAdTwiceCoin::Update() {
    const RunGameState* game = Game();
    Engine::GameObject* base = m_baseObject.Get();
    if (!game || !base) return;
    // Once the score has been doubled the offer is withdrawn, and the coin figure is left as it
    // was.
    if (game->TwiceScore) {
        base->SetActive(false);
        return;
    }
    base->SetActive(true);
    DataManager* data = DataManager::Live();
    const int coins = data ? data->RecordData()->GetIntValue(RecordDataType::CurCoinNum) : 0;
    // The label is rewritten only when the coin count changes; without live data the count is
    // taken as 0.
    if (coins != m_curShowAchieveNum && m_describeLabel) {
        m_curShowAchieveNum = coins;
        m_describeLabel->UpdateDynamicLabel(0, coins);
    }
}

ScoreUiLayer::ScoreUiLayer(const UiLayerConfig& config) : UiLayer(config) {
    Engine::GameObject& root = *m_gameObject;
    // This tweener sits on the root, so the walk below collects it into the array as well; Hide
    // has to tell it apart.
    m_tween = root.GetComponent<Engine::WidgetTweener>();
    // Collected over the parts that are switched on as built (the layer's own object may be off).
    std::vector<Engine::WidgetTweener*> tweens;
    std::vector<AutoOffset*> offsets;
    // Must run before the share and rating panels are built further down, because their
    // constructors switch their objects off and the walk would then miss the tweens and offsets in
    // them.
    CollectSwitchedOn(root, tweens, offsets);
    for (Engine::WidgetTweener* t : tweens) m_tweenArray.emplace_back(t);
    for (AutoOffset* o : offsets) {
        o->InitCache();
        m_offsetArray.emplace_back(o);
    }
    m_panelBg = LayerChild(root, 0).GetComponent<Engine::WidgetSprite>();
    m_curScoreLabel = DynamicLabelOf(&LayerChild(root, 1));
    m_bestScoreLabel = DynamicLabelOf(&LayerChild(root, 2));
    m_saveCharacterPanel = std::make_unique<ScoreNewCharacterPanel>(LayerChild(root, 3));
    m_missionScorePanel = std::make_unique<MissionScorePanel>(LayerChild(root, 4));
    m_missionPanel = std::make_unique<MissionPanel>(LayerChild(root, 5));
    m_shareRecord = std::make_unique<ScoreShareRecord>(LayerChild(root, 6));
    m_scoreGame = std::make_unique<ScoreScoreGamePanel>(LayerChild(root, 7));
}

// Gives the background's current height, as last set by Show, or 0 if the background is gone.
float ScoreUiLayer::PanelHeight() const {
    const Engine::WidgetSprite* bg = m_panelBg.Get();
    return bg ? bg->gameObject().GetComponent<Engine::RectTransform>()->sizeDelta.y : 0;
}

void ScoreUiLayer::Show() {
    if (m_show) return;
    m_show = true;
    m_gameObject->SetActive(true);
    MissionData* missions = DataManager::Live() ? DataManager::Instance().MissionData() : nullptr;
    // Without live data both counts are 0, which leaves the panel at its base height.
    const int listed = missions ? missions->GetShowMissionNumber() : 0;
    const int completed = missions ? missions->GetScoreMissionNumber() : 0;
    if (Engine::WidgetSprite* bg = m_panelBg.Get())
        bg->rectTransform().sizeDelta.y = float(listed) * kMissionRowHeight + kPanelBaseHeight;
    for (auto& handle : m_offsetArray) {
        AutoOffset* offset = handle.Get();
        if (!offset) continue;
        if (offset->GroupId == 0) {
            // Half of the height the rows add. With three missions listed, group 0 moves by one
            // and a half rows.
            offset->Offset(0, float(listed) * kMissionRowHeight / 2, 0);
        } else if (offset->GroupId == 1) {
            // Group 1 moves by one more row for each completed mission short of three. With three
            // listed and one completed that is 1.5 + 2 = 3.5 rows; with all three completed it is
            // 1.5. Other groups are not moved.
            offset->Offset(0, float(listed) * kMissionRowHeight / 2 + float(3 - completed) * kMissionRowHeight, 0);
        }
    }
    if (Engine::WidgetTweener* t = m_tween.Get()) t->PlayForward(0);
    for (auto& handle : m_tweenArray)
        if (Engine::WidgetTweener* t = handle.Get()) t->PlayForward();
}

void ScoreUiLayer::Hide() {
    if (!m_show) return;
    m_show = false;
    if (Engine::WidgetTweener* t = m_tween.Get()) t->PlayReverse(0);
    // The root's tween has just been started in reverse, so it is left out here; resetting it
    // would cut off the closing movement. The rest return to their start, ready for the next Show.
    for (auto& handle : m_tweenArray)
        if (Engine::WidgetTweener* t = handle.Get(); t && t != m_tween.Get()) t->ResetToBeginning();
}

void ScoreUiLayer::Update() {
    if (!m_show) return;
    DataManager* data = DataManager::Live();
    if (!data) return;
    const RecordData& records = *data->RecordData();
    if (m_curScoreLabel) {
        m_curScoreLabel->UpdateDynamicLabel(0, records.GetIntValue(RecordDataType::CurDistance));
        // The new value is set first and the label updated straight after, so the text is current
        // in the same frame.
        m_curScoreLabel->Update();
    }
    if (m_bestScoreLabel) {
        m_bestScoreLabel->UpdateDynamicLabel(0, records.GetIntValue(RecordDataType::SingleMostDistance));
        m_bestScoreLabel->Update();
    }
    m_saveCharacterPanel->Update();
    m_missionScorePanel->Update();
    m_missionPanel->Update();
    m_shareRecord->Update();
    m_scoreGame->Update();
}

}  // namespace CustomGame
