/*
 * Fills two mission lists by polling. Each panel creates one item per child object, up to the
 * configured slot number, and on every Update asks MissionData which mission id belongs to each
 * slot. An item compares that id, its visibility and its other values with what it last showed,
 * and touches the widgets only on a difference. Language changes arrive separately, through a UI
 * manager event that each item subscribes to for its whole life.
 */
#include "ui/menus/MissionPanel.h"

#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "data/MissionData.h"
#include "data/config/DataBalance.h"
#include "data/config/GameGlobalConfig.h"
#include "data/localization/LocalizationDataElement.h"
#include "frame/state/StateManager.h"
#include "run/states/RunStateManager.h"
#include "ui/UiManager.h"
#include "ui/buttons/UiButtonEvent.h"
#include "ui/labels/LabelComponents.h"
#include "ui/labels/UiLabel.h"

namespace CustomGame {
namespace {
// Null when no data manager is live. Callers then leave the display as it is and try again on the
// next Update.
MissionData* Missions() {
    DataManager* data = DataManager::Live();
    return data ? data->MissionData() : nullptr;
}

// The event knows its subscribers by the pointer given to Add, so self must be that same pointer.
// The instance check covers items destroyed after the UI manager.
void Unsubscribe(void* self) {
    if (UiManager::HasInstance()) UiManager::Instance().OnLanguageChange.Remove(self);
}
}  // namespace

UiDynamicLabel* DynamicLabelOf(Engine::GameObject* object) {
    if (!object) return nullptr;
    auto* component = object->GetComponent<AutoCreateDynamicLabel>();
    return component ? &component->AutoCreateUiLabel() : nullptr;
}

MissionItem::MissionItem(Engine::GameObject& baseTransform, int slotIndex) : m_gameObject(&baseTransform) {
    // Off matches m_show = false, so the first Update with a valid id sees a difference and
    // switches the item on.
    baseTransform.SetActive(false);
    m_hasGoalLabelObj = baseTransform.Find("DescribeLabel1");
    m_hasGoalDescribeLabel = DynamicLabelOf(m_hasGoalLabelObj.Get());
    m_noGoalLabelObj = baseTransform.Find("DescribeLabel2");
    m_noGoalDescribeLabel = DynamicLabelOf(m_noGoalLabelObj.Get());
    // The label without a goal is the one on at first, in step with m_showGoalLabel = false.
    if (Engine::GameObject* o = m_hasGoalLabelObj.Get()) o->SetActive(false);
    if (Engine::GameObject* o = m_noGoalLabelObj.Get()) o->SetActive(true);
    if (Engine::GameObject* button = baseTransform.Find("MissionChangeButton")) {
        m_changeButton = button->GetComponent<Engine::WidgetButton>();
        if (auto* click = button->GetComponent<UiButtonEvent>()) {
            click->HasState = true;
            // The click carries the slot and not the mission id, so it stays right when another
            // mission takes the slot.
            click->StateArgs = slotIndex;
        }
        if (button->childCount() > 1) m_changeCostLabel = DynamicLabelOf(button->child(1));
        if (m_changeCostLabel) {
            // The price is written only here; Update compares coins with the configured price but
            // does not redraw it.
            m_changeCostLabel->UpdateDynamicLabel(0, DataBalance::Instance().Config.MissionChangePrice);
            m_changeCostLabel->Update();
        }
        // Enabled matches m_canChangeButton = true, so the first Update acts on the button only
        // when the coins fall short.
        if (auto* b = m_changeButton.Get()) b->SetIsEnabled(true);
    }
    UiManager::Instance().OnLanguageChange.Add(
        this, [](void* self, void*, RecyclableEventArgs*) { static_cast<MissionItem*>(self)->OnLanguageChange(); });
}

MissionItem::~MissionItem() {
    Unsubscribe(this);
}

// Writes both labels, whichever is visible, so switching between them needs no further fill.
// Placeholder 0 is the text, 1 the progress and 2 the goal. Before the first mission the id is -1
// and nothing is written.
void MissionItem::FillTexts() {
    MissionData* missions = Missions();
    if (!missions || m_missionId < 0) return;
    MissionElementData& mission = missions->GetMissionElementData(m_missionId);
    const std::string& text = mission.Describe(CurTextBank());
    // Recorded here so that Update does not redraw the same progress straight after a fill.
    m_lastShowCurGoal = mission.GetCurGoalState();
    if (m_hasGoalDescribeLabel) {
        m_hasGoalDescribeLabel->UpdateDynamicLabel(0, std::string_view(text));
        m_hasGoalDescribeLabel->UpdateDynamicLabel(1, m_lastShowCurGoal);
        m_hasGoalDescribeLabel->UpdateDynamicLabel(2, mission.GetGoal());
        m_hasGoalDescribeLabel->Update();
    }
    if (m_noGoalDescribeLabel) {
        m_noGoalDescribeLabel->UpdateDynamicLabel(0, std::string_view(text));
        m_noGoalDescribeLabel->Update();
    }
}

// A negative id means an empty slot and hides the item. m_missionId is kept, so if the same
// mission comes back its text is still in place and only the progress is compared again.
void MissionItem::Update(int id) {
    const bool visible = id >= 0;
    if (visible != m_show) {
        m_show = visible;
        if (Engine::GameObject* o = m_gameObject.Get()) o->SetActive(visible);
    }
    if (!visible) return;
    MissionData* missions = Missions();
    if (!missions) return;
    if (id != m_missionId) {
        m_missionId = id;
        // Only missions with the WholeTime life cycle show progress; the others use the plain
        // label.
        const bool withGoal = missions->GetMissionElementData(id).LifeCycle == MissionLifeCycle::WholeTime;
        m_showGoalLabel = withGoal;
        if (Engine::GameObject* o = m_hasGoalLabelObj.Get()) o->SetActive(withGoal);
        if (Engine::GameObject* o = m_noGoalLabelObj.Get()) o->SetActive(!withGoal);
        FillTexts();
    }
    if (m_showGoalLabel && m_hasGoalDescribeLabel) {
        const int progress = missions->GetMissionElementData(id).GetCurGoalState();
        // When progress goes from 3 to 4, say, only placeholder 1 is rewritten; text and goal keep
        // what FillTexts gave them.
        if (progress != m_lastShowCurGoal) {
            m_lastShowCurGoal = progress;
            m_hasGoalDescribeLabel->UpdateDynamicLabel(1, progress);
            m_hasGoalDescribeLabel->Update();
        }
    }
    // A balance equal to the price is enough. This is checked on each Update because coins can
    // change while the mission stays.
    const bool canChange = DataManager::CoinBalance() >= DataBalance::Instance().Config.MissionChangePrice;
    if (canChange != m_canChangeButton) {
        m_canChangeButton = canChange;
        if (auto* b = m_changeButton.Get()) b->SetIsEnabled(canChange);
    }
}

void MissionItem::OnLanguageChange() {
    FillTexts();
}

MissionPanel::MissionPanel(Engine::GameObject& baseObj) : m_baseTransform(&baseObj) {
    const int slots = GameGlobalConfig::Instance().GlobalMissionConfig.MaxActivityNumber;
    // The smaller of slot number and child count wins: 3 slots over 5 children give 3 items, 3
    // slots over 2 children give 2. Child index, item index and slot index are the same number.
    for (int i = 0; i < slots && std::size_t(i) < baseObj.childCount(); ++i)
        m_missionItemArray.push_back(std::make_unique<MissionItem>(*baseObj.child(std::size_t(i)), i));
}

void MissionPanel::Update() {
    MissionData* missions = Missions();
    if (!missions) return;
    for (int i = 0; i < ItemCount(); ++i)
        m_missionItemArray[std::size_t(i)]->Update(missions->GetActivityMissionElementId(i));
}

MissionScoreItem::MissionScoreItem(Engine::GameObject& baseTransform) : m_gameObject(&baseTransform) {
    baseTransform.SetActive(false);
    m_describeLabel = DynamicLabelOf(baseTransform.Find("MissionDescribeLabel"));
    m_achieveLabel = DynamicLabelOf(baseTransform.Find("MissionAddIconLabel"));
    m_achieveEffectLabel = DynamicLabelOf(baseTransform.Find("AddEffect/MissionAddIconLabel"));
    UiManager::Instance().OnLanguageChange.Add(this, [](void* self, void*, RecyclableEventArgs*) {
        static_cast<MissionScoreItem*>(self)->OnLanguageChange();
    });
}

MissionScoreItem::~MissionScoreItem() {
    Unsubscribe(this);
}

void MissionScoreItem::FillText() {
    MissionData* missions = Missions();
    if (!missions || m_missionId < 0 || !m_describeLabel) return;
    m_describeLabel->UpdateDynamicLabel(
        0, std::string_view(missions->GetMissionElementData(m_missionId).Describe(CurTextBank())));
    m_describeLabel->Update();
}

// Shows or hides the row first, then fills it once per mission. The reward is worked out only when
// the id changes, so a doubling that starts later does not alter a row already filled.
void MissionScoreItem::Update(int id) {
    const bool visible = id >= 0;
    if (visible != m_show) {
        m_show = visible;
        if (Engine::GameObject* o = m_gameObject.Get()) o->SetActive(visible);
    }
    if (!visible || id == m_missionId) return;
    MissionData* missions = Missions();
    // Returning before the id is stored means the row is filled later, once mission data is there.
    if (!missions) return;
    m_missionId = id;
    FillText();
    int reward = 0;
    const RunGameState* game = StateManager::HasInstance() && StateManager::Instance().RunState
                                   ? StateManager::Instance().RunState->Game
                                   : nullptr;
    // Without a run, or with this flag unset, the reward stays 0 and 0 is what the labels show.
    if (game && game->WatchMustReliveAd) {
        reward = missions->GetMissionAchieve(id);
        // The two doublings multiply: a mission worth 50 shows 100 with one of them and 200 with
        // both.
        if (game->TwiceScore) reward *= 2;
        if (DataManager::Instance().CharacterData()->HasTwiceCoinCharacter()) reward *= 2;
    }
    for (UiDynamicLabel* label : {m_achieveLabel, m_achieveEffectLabel})
        if (label) {
            label->UpdateDynamicLabel(0, reward);
            label->Update();
        }
}

void MissionScoreItem::OnLanguageChange() {
    FillText();
}

MissionScorePanel::MissionScorePanel(Engine::GameObject& baseObj) : m_baseTransform(&baseObj) {
    const int slots = GameGlobalConfig::Instance().GlobalMissionConfig.MaxActivityNumber;
    for (int i = 0; i < slots && std::size_t(i) < baseObj.childCount(); ++i)
        m_missionScoreItemArray.push_back(std::make_unique<MissionScoreItem>(*baseObj.child(std::size_t(i))));
}

void MissionScorePanel::Update() {
    MissionData* missions = Missions();
    if (!missions) return;
    // Items ask for the missions of the score list here, not for the active ones that MissionPanel
    // shows.
    for (std::size_t i = 0; i < m_missionScoreItemArray.size(); ++i)
        m_missionScoreItemArray[i]->Update(missions->GetScoreMissionElementId(int(i)));
}

}  // namespace CustomGame
