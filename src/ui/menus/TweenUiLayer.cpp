/*
 * Collects the tweeners on the layer's own object once, then plays them all forward on Show and in
 * reverse on Hide.
 */
#include "ui/menus/TweenUiLayer.h"

namespace CustomGame {

TweenUiLayer::TweenUiLayer(const UiLayerConfig& config) : UiLayer(config) {
    std::vector<Engine::WidgetTweener*> tweens;
    m_gameObject->GetComponents(tweens);
    for (Engine::WidgetTweener* tween : tweens) m_objectTweens.emplace_back(tween);
    if (!tweens.empty()) m_tween = tweens.front();
}

void TweenUiLayer::Show() {
    if (m_show) return;
    m_show = true;
    m_gameObject->SetActive(true);
    OnShow();
    for (auto& tween : m_objectTweens)
        if (Engine::WidgetTweener* t = tween.Get()) t->PlayForward(0);
}

void TweenUiLayer::Hide() {
    if (!m_show) return;
    m_show = false;
    // The object stays active here, since switching it off now would cut the reverse play short.
    for (auto& tween : m_objectTweens)
        if (Engine::WidgetTweener* t = tween.Get()) t->PlayReverse(0);
}

}  // namespace CustomGame
