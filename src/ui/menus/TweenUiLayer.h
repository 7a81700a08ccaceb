#pragma once
/// A pop-up screen: Show switches the object on, lets the screen fill what it shows and plays the object's
/// tweeners forward (the pop-in); Hide plays them in reverse, and the object goes off when that reverse play
/// reports its end for the layer's type.
#include <vector>

#include "engine/core/Handle.h"
#include "ui/UiLayer.h"

#include "engine/widgets/WidgetTweener.h"

namespace CustomGame {

class TweenUiLayer : public UiLayer {
public:
    explicit TweenUiLayer(const UiLayerConfig& config);
    void Show() override;
    void Hide() override;

protected:
    /// Fills the labels between the object's activation and the pop-in.
    virtual void OnShow() {}

    /// The first tweener of the layer's object; its reverse end is the hide event.
    Engine::Handle<Engine::WidgetTweener> m_tween;
    /// Every tweener of the layer's object (the scale pop and the fade play together).
    std::vector<Engine::Handle<Engine::WidgetTweener>> m_objectTweens;
};

}  // namespace CustomGame
