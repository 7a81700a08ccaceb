#pragma once
/// The mission lists. MissionPanel shows the active missions, one item per mission slot, each with its text,
/// its progress when the goal spans runs, and a button that swaps the mission for coins. MissionScorePanel
/// lists the missions completed in the last run with the coins each pays. Items redraw their text only when
/// their mission or the language changes, and their progress only when it moves.
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"

#include "engine/widgets/WidgetButton.h"

namespace CustomGame {

class UiDynamicLabel;

class MissionItem {
public:
    /// slotIndex is the state the change button posts.
    MissionItem(Engine::GameObject& baseTransform, int slotIndex);
    ~MissionItem();
    MissionItem(const MissionItem&) = delete;
    MissionItem& operator=(const MissionItem&) = delete;

    void Update(int curShowMissionId);
    void OnLanguageChange();

    bool IsShow() const { return m_show; }
    int MissionId() const { return m_missionId; }

private:
    void FillTexts();

    Engine::Handle<Engine::GameObject> m_gameObject;
    bool m_show = false;
    int m_missionId = -1;
    UiDynamicLabel* m_hasGoalDescribeLabel = nullptr;
    Engine::Handle<Engine::GameObject> m_hasGoalLabelObj;
    UiDynamicLabel* m_noGoalDescribeLabel = nullptr;
    Engine::Handle<Engine::GameObject> m_noGoalLabelObj;
    bool m_showGoalLabel = false;
    Engine::Handle<Engine::WidgetButton> m_changeButton;
    UiDynamicLabel* m_changeCostLabel = nullptr;
    bool m_canChangeButton = true;
    int m_lastShowCurGoal = -1;
};

class MissionPanel {
public:
    explicit MissionPanel(Engine::GameObject& baseObj);
    void Update();
    const MissionItem& Item(int i) const { return *m_missionItemArray.at(std::size_t(i)); }
    int ItemCount() const { return static_cast<int>(m_missionItemArray.size()); }

private:
    Engine::Handle<Engine::GameObject> m_baseTransform;
    std::vector<std::unique_ptr<MissionItem>> m_missionItemArray;
};

class MissionScoreItem {
public:
    explicit MissionScoreItem(Engine::GameObject& baseTransform);
    ~MissionScoreItem();
    MissionScoreItem(const MissionScoreItem&) = delete;
    MissionScoreItem& operator=(const MissionScoreItem&) = delete;

    void Update(int curShowMissionId);
    void OnLanguageChange();

    bool IsShow() const { return m_show; }
    int MissionId() const { return m_missionId; }

private:
    void FillText();

    Engine::Handle<Engine::GameObject> m_gameObject;
    bool m_show = false;
    int m_missionId = -1;
    UiDynamicLabel* m_describeLabel = nullptr;
    UiDynamicLabel* m_achieveLabel = nullptr;
    UiDynamicLabel* m_achieveEffectLabel = nullptr;
};

class MissionScorePanel {
public:
    explicit MissionScorePanel(Engine::GameObject& baseObj);
    void Update();
    const MissionScoreItem& Item(int i) const { return *m_missionScoreItemArray.at(std::size_t(i)); }

private:
    Engine::Handle<Engine::GameObject> m_baseTransform;
    std::vector<std::unique_ptr<MissionScoreItem>> m_missionScoreItemArray;
};

/// The dynamic label of an object's AutoCreateDynamicLabel; null when the object or the component is missing.
UiDynamicLabel* DynamicLabelOf(Engine::GameObject* object);

}  // namespace CustomGame
