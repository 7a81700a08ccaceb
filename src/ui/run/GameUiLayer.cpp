/*
 * Ties the in-run display's parts to one run. The constructor finds five panels and the hint
 * animator by child position, and Update, which does nothing while the layer is hidden or no run
 * exists, first lets the panels refresh what they draw and then sets which of them show. Those
 * choices rest on the play state, the recording and tutorial flags, the distance and the ability;
 * the hint number they yield goes to the animator last.
 */
#include "ui/run/GameUiLayer.h"

#include <stdexcept>
#include <string>

#include "data/DataManager.h"
#include "data/consts/GlobalIntConst.h"
#include "frame/state/StateManager.h"
#include "frame/util/Util.h"
#include "run/states/RunStateManager.h"
#include "ui/menus/MenuUiLayers.h"

namespace CustomGame {
namespace {
template <typename T>
T& PanelOn(Engine::GameObject& layer, std::size_t index) {
    T* panel = LayerChild(layer, index).GetComponent<T>();
    // Failing here, while the layer is being built, lets the later methods use the panel handles
    // without testing them.
    if (!panel) throw std::invalid_argument(layer.Path() + ": child " + std::to_string(index) + " has no panel");
    // The panel may not have been active yet; its creation step runs once either way.
    panel->Awake();
    return *panel;
}

}  // namespace

GameUiLayer::GameUiLayer(const UiLayerConfig& config)
    : UiLayer(config),
      m_iconPanel(&PanelOn<GameIconPanel>(*m_gameObject, 0)),
      m_menuPanel(&PanelOn<GameScoreMenuPanel>(*m_gameObject, 1)),
      m_recordPanel(&PanelOn<GameRecordPanel>(*m_gameObject, 2)),
      m_messagePanel(&PanelOn<GameMessagePanel>(*m_gameObject, 3)),
      m_abilityPanel(&PanelOn<GameAbilityPanel>(*m_gameObject, 4)),
      m_tutorialMessageAnimator(LayerChild(*m_gameObject, 5).GetComponent<Engine::Animator>()) {}

// Only the coin panel is shown here; the others wait for Update, which picks them from the run's
// state.
void GameUiLayer::Show() {
    m_show = true;
    m_gameObject->SetActive(true);
    m_iconPanel->Show();
}

void GameUiLayer::Hide() {
    m_show = false;
    m_iconPanel->Hide();
    m_menuPanel->Hide();
    m_abilityPanel->Hide();
    m_recordPanel->Hide();
    m_messagePanel->Hide();
    m_gameObject->SetActive(false);
}

void GameUiLayer::Update() {
    if (!m_show || !StateManager::HasInstance() || !StateManager::Instance().RunState) return;
    const RunStateManager& run = *StateManager::Instance().RunState;
    m_iconPanel->OnUpdate();
    m_menuPanel->OnUpdate();
    m_recordPanel->OnUpdate();
    m_messagePanel->OnUpdate();
    m_abilityPanel->UpdateIcon();
    m_abilityPanel->UpdateProcess();

    const bool play = run.Game->State == RunGameStateType::Play;
    if (play) {
        // Show and Hide are called on every frame, not just on a change, so the panels have to
        // accept repeated calls.
        m_menuPanel->Show();
        m_abilityPanel->Show();
    } else {
        m_menuPanel->Hide();
        m_abilityPanel->Hide();
    }
    if (play && run.Game->CanRecord && DataManager::TutorialFinished())
        m_recordPanel->Show();
    else
        m_recordPanel->Hide();

    const bool finished = DataManager::TutorialFinished();
    const int d = run.Record->GetCurRunDistance();
    const RunLevelStateType section = run.Ability->AbilityType;
    const bool ready = run.Ability->CurAbilityCollectState == AbilityCollectState::Ready;
    bool message = true;
    if (!play || finished) {
        m_hintState = 0;
        message = false;
    } else if (d < 60) {
        m_hintState = 1;
    } else if (d > 85 && section == RunLevelStateType::SaveCharacter) {
        // The order of these tests matters. At distance 40 the hint is 1 whatever the section. At
        // 90 in SaveCharacter it is 2 if the ability is ready, else 1. At 70 in SaveCharacter
        // nothing matches and the hint line goes away.
        m_hintState = ready ? 2 : 1;
    } else if (section == RunLevelStateType::Normal && ready) {
        m_hintState = 2;
    } else {
        m_hintState = 0;
        message = false;
    }
    if (message)
        m_messagePanel->Show();
    else
        m_messagePanel->Hide();
    if (Engine::Animator* animator = m_tutorialMessageAnimator.Get())
        Util::AnimatorSetInteger(*animator, GlobalIntConst::State, m_hintState);
}

}  // namespace CustomGame
