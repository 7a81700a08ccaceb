/*
 * Gathers the tweeners of the root's direct children, leaving out the root's own and deeper ones,
 * and turns one signed delay into Show or Hide.
 */
#include "ui/UiSubLayer.h"

#include "engine/widgets/WidgetTweener.h"

namespace CustomGame {

UiSubLayer::UiSubLayer(Engine::GameObject& root) : m_gameObject(&root) {
    std::vector<Engine::WidgetTweener*> found;
    for (const auto& child : root.children()) {
        found.clear();
        child->GetComponents(found);
        for (Engine::WidgetTweener* tween : found) m_tweenArray.emplace_back(tween);
    }
}

void UiSubLayer::UpdateShowState(float delayTime) {
    // -1 calls Hide(-2), so through this path overrides receive -2 or less.
    if (delayTime <= -1)
        Hide(delayTime - 1);
    else if (delayTime >= 0)
        Show(delayTime);
}

}  // namespace CustomGame
