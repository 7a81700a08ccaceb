#pragma once
/// The score screen at the end of a run: distance and best, the dinosaurs found in this run, the missions
/// completed and still active, and the share-recording and rate-the-game offers. The panel grows with the
/// number of missions listed.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "ui/menus/MissionPanel.h"
#include "ui/menus/TweenUiLayer.h"

#include "engine/widgets/WidgetLabel.h"
#include "engine/widgets/WidgetSprite.h"

namespace CustomGame {

class AutoOffset;

/// One found-dinosaur slot: the head picture and name, or a black silhouette of a random head with the
/// "new dino" text when empty.
class ScoreNewCharacterPanelElement {
public:
    explicit ScoreNewCharacterPanelElement(Engine::GameObject& baseObj);
    ~ScoreNewCharacterPanelElement();
    ScoreNewCharacterPanelElement(const ScoreNewCharacterPanelElement&) = delete;
    ScoreNewCharacterPanelElement& operator=(const ScoreNewCharacterPanelElement&) = delete;

    /// -1 (or any negative id) is an empty slot.
    void Update(int id);
    void OnLanguageChange();
    int ShownId() const { return m_showCharacterId; }

private:
    void DrawName();

    int m_showCharacterId = -2;
    Engine::Handle<Engine::WidgetSprite> m_showCharacterIcon;
    /// The star beside the head (child 1): it marks a dinosaur found, so an empty slot goes without.
    Engine::Handle<Engine::GameObject> m_foundMark;
    Engine::Handle<Engine::WidgetLabel> m_showCharacterNameLabel;
};

class ScoreNewCharacterPanel {
public:
    static constexpr int kSlotCount = 5;
    explicit ScoreNewCharacterPanel(Engine::GameObject& baseObj);
    void Update();
    const ScoreNewCharacterPanelElement& Slot(int i) const { return *m_saveElementList.at(std::size_t(i)); }

private:
    std::vector<std::unique_ptr<ScoreNewCharacterPanelElement>> m_saveElementList;
    std::vector<int> m_curSaveCharacterList;
};

/// The share-recording offer: shown while a recording waits.
class ScoreShareRecord {
public:
    explicit ScoreShareRecord(Engine::GameObject& baseObject);
    void Update();

private:
    Engine::Handle<Engine::GameObject> m_baseObject;
    bool m_show = false;
};

/// The rate-the-game offer: shown until the player has rated, and not beside a recording.
class ScoreScoreGamePanel {
public:
    explicit ScoreScoreGamePanel(Engine::GameObject& baseObject);
    void Update();

private:
    Engine::Handle<Engine::GameObject> m_baseObject;
    bool m_show = false;
};

/// The double-coins advertisement offer of the score screen. No screen builds one.
class ScoreWatchAdTwiceCoin {
public:
    explicit ScoreWatchAdTwiceCoin(Engine::GameObject& baseObject);
    void Update();

private:
    Engine::Handle<Engine::GameObject> m_baseObject;
    UiDynamicLabel* m_describeLabel = nullptr;
    [[maybe_unused]] bool m_watched = false;  // kept with the layout; nothing reads it
    int m_curShowAchieveNum = -1;
};

class ScoreUiLayer : public UiLayer {
public:
    static constexpr float kMissionRowHeight = 140;
    static constexpr float kPanelBaseHeight = 642;

    explicit ScoreUiLayer(const UiLayerConfig& config);
    void Show() override;
    void Hide() override;
    void Update() override;

    float PanelHeight() const;
    const ScoreNewCharacterPanel& SaveCharacterPanel() const { return *m_saveCharacterPanel; }

private:
    Engine::Handle<Engine::WidgetTweener> m_tween;
    std::vector<Engine::Handle<Engine::WidgetTweener>> m_tweenArray;
    std::vector<Engine::Handle<AutoOffset>> m_offsetArray;
    Engine::Handle<Engine::WidgetSprite> m_panelBg;
    UiDynamicLabel* m_curScoreLabel = nullptr;
    UiDynamicLabel* m_bestScoreLabel = nullptr;
    std::unique_ptr<ScoreNewCharacterPanel> m_saveCharacterPanel;
    std::unique_ptr<MissionScorePanel> m_missionScorePanel;
    std::unique_ptr<MissionPanel> m_missionPanel;
    std::unique_ptr<ScoreShareRecord> m_shareRecord;
    std::unique_ptr<ScoreScoreGamePanel> m_scoreGame;
};

}  // namespace CustomGame
