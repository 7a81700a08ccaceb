#pragma once
/// A button's looks: while pressed its object shrinks to pressedScale and its widget takes the pressed tint;
/// disabled, the widget takes the disabled tint, and the pointer's down, up and click stop at it (visible but
/// not clickable). Looks ease on unscaled time. What a click does is up to the object's UiEventListener.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/widgets/PointerEvents.h"
#include "engine/widgets/WidgetSystem.h"

namespace Engine {

class Widget;

class WidgetButton : public Component, public IPointerDownHandler, public IPointerUpHandler, public WidgetAnimated {
public:
    float pressedScale = 0.92f;
    Color pressedTint{0.85f, 0.85f, 0.85f, 1};
    Color disabledTint{0.6f, 0.6f, 0.6f, 0.75f};
    /// Seconds to ease between looks.
    float duration = 0.08f;

    bool isEnabled() const { return m_isEnabled; }
    void SetIsEnabled(bool enabled);
    bool pressed() const { return m_pressed; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LoadFields(const Fields& fields) override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void Animate(float unscaledDelta) override;

private:
    void ApplyTint();
    Widget* m_target = nullptr;
    Color m_baseColor{1, 1, 1, 1};
    Vector3 m_baseScale{1, 1, 1};
    float m_press = 0;  ///< 0 released .. 1 pressed, eased.
    bool m_pressed = false;
    bool m_isEnabled = true;
};

}  // namespace Engine
