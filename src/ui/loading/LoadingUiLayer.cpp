/*
 * Runs two loading screens, each behind an m_show flag that makes repeated Show and Hide calls
 * harmless. The start-up layer picks its animator state from the language and polls the state
 * manager to close itself. The other layer owns a TipLabel and forwards to it: FirstShow on
 * opening, then Update while shown. TipLabel keeps one timestamp that opening, a new tip and a
 * language change all reset.
 */
#include "ui/loading/LoadingUiLayer.h"

#include "data/consts/GlobalIntConst.h"
#include "data/consts/GlobalLongConst.h"
#include "data/localization/LocalizationManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/widgets/WidgetLabel.h"
#include "frame/state/StateManager.h"
#include "frame/time/CustomTimeManager.h"
#include "frame/util/Util.h"
#include "ui/UiManager.h"
#include "ui/labels/UiLabel.h"

namespace CustomGame {
namespace {
/// The text bank holds this many loading tips.
constexpr int kTipCount = 18;
}  // namespace

AppLoadingUiLayer::AppLoadingUiLayer(const UiLayerConfig& config)
    : UiLayer(config), m_animator(m_gameObject->GetComponent<Engine::Animator>()) {}

void AppLoadingUiLayer::Show() {
    if (m_show) return;
    m_show = true;
    const bool chinese = LocalizationManager::Instance().GetLanguageType() == LanguageType::SimpleChinese;
    if (Engine::Animator* animator = m_animator.Get())
        Util::AnimatorSetInteger(*animator, GlobalIntConst::State, chinese ? -1 : 1);
}

void AppLoadingUiLayer::Update() {
    // The instance check comes first, so the layer just stays up while there is no state manager.
    if (m_show && StateManager::HasInstance() && StateManager::Instance().FinishLoding) Hide();
}

void AppLoadingUiLayer::Hide() {
    if (!m_show) return;
    m_show = false;
    m_gameObject->SetActive(false);
}

TipLabel::TipLabel(Engine::WidgetLabel* label) : m_tipLabel(label) {
    if (label) label->SetText("", true);
    UiManager::Instance().OnLanguageChange.Add(
        this, [](void* self, void*, RecyclableEventArgs*) { static_cast<TipLabel*>(self)->OnLanguageChange(); });
}

// The subscription holds a raw pointer to this label, so it must be removed before the label dies.
// The UI manager may already be gone by then.
TipLabel::~TipLabel() {
    if (UiManager::HasInstance()) UiManager::Instance().OnLanguageChange.Remove(this);
}

void TipLabel::FirstShow() {
    // Three seconds back, so the first tip comes one second after opening.
    m_lastShowTime = CustomTimeManager::GetCurTime() -
                     static_cast<std::int64_t>(3.0f * static_cast<float>(GlobalLongConst::TimeTransParaSec));
    if (Engine::WidgetLabel* label = m_tipLabel.Get()) label->SetText("", true);
}

void TipLabel::Update() {
    const std::int64_t now = CustomTimeManager::GetCurTime();
    // The wait is two double seconds, 4 s. FirstShow puts the timestamp 3 s back, which leaves 1
    // s.
    if (now <= m_lastShowTime + 2 * GlobalLongConst::TimeTransParaTwiceSec) return;
    m_lastShowTime = now;
    const int index = Engine::Random::Inclusive(0, kTipCount - 1);
    if (Engine::WidgetLabel* label = m_tipLabel.Get()) label->SetText(CurTextBank().GetTipText(index), true);
}

void TipLabel::OnLanguageChange() {
    // Restarting the wait leaves the label empty for 4 s, after which Update reads a tip from the
    // text bank then current.
    m_lastShowTime = CustomTimeManager::GetCurTime();
    if (Engine::WidgetLabel* label = m_tipLabel.Get()) label->SetText("", true);
}

LoadingUiLayer::LoadingUiLayer(const UiLayerConfig& config) : UiLayer(config) {
    // Without a first child the label stays null; TipLabel then keeps its timing but writes
    // nothing.
    Engine::WidgetLabel* text = nullptr;
    if (m_gameObject->childCount() > 0) text = m_gameObject->child(0)->GetComponent<Engine::WidgetLabel>();
    m_tipLabel = std::make_unique<TipLabel>(text);
}

void LoadingUiLayer::Show() {
    if (m_show) return;
    m_show = true;
    m_tipLabel->FirstShow();
    m_gameObject->SetActive(true);
}

void LoadingUiLayer::Update() {
    if (m_show) m_tipLabel->Update();
}

void LoadingUiLayer::Hide() {
    if (!m_show) return;
    m_show = false;
    m_gameObject->SetActive(false);
}

}  // namespace CustomGame
