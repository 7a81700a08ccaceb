#pragma once
/// A tweened panel inside a screen (the hub's sub-layers). It collects the tweeners of its root's direct
/// children, in child order; subclasses address them by index.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "frame/observers/NormalObserver.h"

#include "engine/widgets/WidgetTweener.h"

namespace CustomGame {

class UiSubLayer : public NormalObserver {
public:
    explicit UiSubLayer(Engine::GameObject& root);

    virtual void Update() = 0;
    virtual void Show(float delayTime) = 0;
    virtual void Hide(float delayTime) = 0;

    /// delayTime <= -1 hides with the tween starting at once; >= 0 shows after delayTime seconds; a value in
    /// between does nothing.
    void UpdateShowState(float delayTime);

    bool IsShow() const { return m_show; }

protected:
    bool m_show = false;
    std::vector<Engine::Handle<Engine::WidgetTweener>> m_tweenArray;
    Engine::Handle<Engine::GameObject> m_gameObject;  ///< The panel's root.
};

}  // namespace CustomGame
