#pragma once
/// The in-run head-up display: coins, distance, the recording button, the tutorial's hint line and the
/// ability gauge at the head of the queue. Shown and hidden at once (no tween); while shown it decides every
/// frame which panels show from the run's state, and drives the tutorial's hint animation (the hand).
#include "engine/animation/Animator.h"
#include "engine/core/Handle.h"
#include "ui/UiLayer.h"
#include "ui/run/GamePanels.h"

namespace CustomGame {

class GameUiLayer : public UiLayer {
public:
    /// Children 0 to 4 carry the coin, distance, record, message and ability panels, child 5 the hint
    /// animator; a missing one is a configuration fault (std::invalid_argument).
    explicit GameUiLayer(const UiLayerConfig& config);
    void Show() override;
    void Hide() override;
    void Update() override;

    /// 0: no hint, 1: steer, 2: tap to use the ability (the tutorial animator's "state").
    int HintState() const { return m_hintState; }
    GameIconPanel& IconPanel() const { return *m_iconPanel; }
    GameScoreMenuPanel& MenuPanel() const { return *m_menuPanel; }
    GameRecordPanel& RecordPanel() const { return *m_recordPanel; }
    GameMessagePanel& MessagePanel() const { return *m_messagePanel; }
    GameAbilityPanel& AbilityPanel() const { return *m_abilityPanel; }

private:
    Engine::Handle<GameIconPanel> m_iconPanel;
    Engine::Handle<GameScoreMenuPanel> m_menuPanel;
    Engine::Handle<GameRecordPanel> m_recordPanel;
    Engine::Handle<GameMessagePanel> m_messagePanel;
    Engine::Handle<GameAbilityPanel> m_abilityPanel;
    Engine::Handle<Engine::Animator> m_tutorialMessageAnimator;
    int m_hintState = 0;
};

}  // namespace CustomGame
