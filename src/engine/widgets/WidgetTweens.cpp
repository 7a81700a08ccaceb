/*
 * Turns the eased value into a property of the object: the base class calls OnUpdate with t, which
 * mixes from and to and writes the result. The target component is looked up on every update, so
 * none is cached. Each LoadFields first lets the base read the shared timing fields.
 */
#include "engine/widgets/WidgetTweens.h"

#include "engine/assets/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Widget.h"

namespace Engine {

namespace {
// Tweens overshoot with BackOut, so these do not clamp t.
Vector3 Mix(Vector3 a, Vector3 b, float t) {
    // With t at 1.1, a mix from 0 to 100 gives 110.
    return a + (b - a) * t;
}
float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}
}  // namespace

void WidgetTweenPosition::LoadFields(const Fields& f) {
    WidgetTweener::LoadFields(f);
    f.Read("from", from);
    f.Read("to", to);
}
void WidgetTweenPosition::OnUpdate(float t, bool) {
    const Vector3 p = Mix(from, to, t);
    if (auto* rt = gameObject().GetComponent<RectTransform>()) {
        rt->anchoredPosition = {p.x, p.y};
        // The anchored position carries only x and y, so depth goes through the local position,
        // with its current x and y written back.
        const Vector3 old = transform().localPosition();
        transform().SetLocalPosition({old.x, old.y, p.z});
    } else {
        transform().SetLocalPosition(p);
    }
}

void WidgetTweenScale::LoadFields(const Fields& f) {
    WidgetTweener::LoadFields(f);
    f.Read("from", from);
    f.Read("to", to);
}
void WidgetTweenScale::OnUpdate(float t, bool) {
    transform().SetLocalScale(Mix(from, to, t));
}

void WidgetTweenAlpha::LoadFields(const Fields& f) {
    WidgetTweener::LoadFields(f);
    f.Read("from", from);
    f.Read("to", to);
}
void WidgetTweenAlpha::OnUpdate(float t, bool) {
    const float a = Mix(from, to, t);
    // The group alpha wins when both components exist; with neither, nothing is written.
    if (auto* rt = gameObject().GetComponent<RectTransform>())
        rt->alpha = a;
    else if (auto* w = gameObject().GetComponent<Widget>())
        w->SetAlpha(a);
}

void WidgetTweenColor::LoadFields(const Fields& f) {
    WidgetTweener::LoadFields(f);
    f.Read("from", from);
    f.Read("to", to);
}
void WidgetTweenColor::OnUpdate(float t, bool) {
    // Mixes alpha along with the colour channels; without a widget the tween runs with no visible
    // effect.
    if (auto* w = gameObject().GetComponent<Widget>())
        w->SetColor({Mix(from.r, to.r, t), Mix(from.g, to.g, t), Mix(from.b, to.b, t), Mix(from.a, to.a, t)});
}

}  // namespace Engine
