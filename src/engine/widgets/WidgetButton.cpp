/*
 * Pointer events only flip m_pressed; Animate then moves the eased m_press toward it and derives
 * both scale and colour from that one value. Both start from the base scale and colour captured in
 * Awake, so repeated presses do not add up. A colour given to the widget later is not picked up as
 * the new base: the next ApplyTint replaces it.
 */
#include "engine/widgets/WidgetButton.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Widget.h"

namespace Engine {

void WidgetButton::Awake() {
    m_target = gameObject().GetComponent<Widget>();
    if (m_target) m_baseColor = m_target->color();
    m_baseScale = transform().localScale();
    // Disabled before it was first active: the tint could not be applied then.
    if (!m_isEnabled) ApplyTint();
}

void WidgetButton::OnEnable() {
    if (auto* s = WidgetSystem::Current()) s->AddAnimated(*this);
}

void WidgetButton::OnDisable() {
    if (auto* s = WidgetSystem::Current()) s->RemoveAnimated(*this);
    m_pressed = false;
    // No Animate call will ease the look back once this is off the animated list, so it snaps to
    // released here.
    if (m_press != 0) {
        m_press = 0;
        transform().SetLocalScale(m_baseScale);
        ApplyTint();
    }
}

void WidgetButton::LoadFields(const Fields& f) {
    f.Read("pressedScale", pressedScale);
    f.Read("pressedTint", pressedTint);
    f.Read("disabledTint", disabledTint);
    f.Read("duration", duration);
    bool e = m_isEnabled;
    if (f.Read("isEnabled", e)) SetIsEnabled(e);
}

void WidgetButton::SetIsEnabled(bool enabled) {
    if (enabled == m_isEnabled) return;
    m_isEnabled = enabled;
    if (!enabled) m_pressed = false;
    ApplyTint();
}

void WidgetButton::OnPointerDown(const PointerEvent&) {
    if (m_isEnabled) m_pressed = true;
}
void WidgetButton::OnPointerUp(const PointerEvent&) {
    m_pressed = false;
}

void WidgetButton::Animate(float dt) {
    const float target = m_pressed ? 1.0f : 0.0f;
    if (m_press == target) return;
    // A dt of 0.02 with duration 0.08 moves m_press by 0.25, so four such frames finish the press;
    // a duration of 0 or less jumps in one frame.
    const float step = duration > 0 ? dt / duration : 1.0f;
    m_press = m_press < target ? std::min(target, m_press + step) : std::max(target, m_press - step);
    // With pressedScale 0.92 and m_press 0.5 the factor is 0.96.
    const float s = 1 + (pressedScale - 1) * m_press;
    transform().SetLocalScale(m_baseScale * s);
    ApplyTint();
}

void WidgetButton::ApplyTint() {
    if (!m_target) return;
    Color t{1, 1, 1, 1};
    if (!m_isEnabled)
        t = disabledTint;
    else
        t = {Lerp(1, pressedTint.r, m_press), Lerp(1, pressedTint.g, m_press), Lerp(1, pressedTint.b, m_press),
             Lerp(1, pressedTint.a, m_press)};
    m_target->SetColor({m_baseColor.r * t.r, m_baseColor.g * t.g, m_baseColor.b * t.b, m_baseColor.a * t.a});
}

}  // namespace Engine
