/*
 * While enabled, the collider is registered with the current WidgetSystem, if there is one. A hit
 * test first checks the clip in canvas space, then converts the point to local space and compares
 * it with Box(), which is either the live layout box or the fixed one.
 */
#include "engine/widgets/WidgetCollider.h"

#include "engine/assets/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/WidgetSystem.h"

namespace Engine {

void WidgetCollider::OnEnable() {
    if (auto* s = WidgetSystem::Current()) s->AddCollider(*this);
}
void WidgetCollider::OnDisable() {
    if (auto* s = WidgetSystem::Current()) s->RemoveCollider(*this);
}

void WidgetCollider::LoadFields(const Fields& f) {
    f.Read("followRect", followRect);
    // Either key, both read, makes the box fixed unless followRect says otherwise.
    const bool hasCenter = f.Read("center", center);
    // Read into its own flag: inside the || below, a found center would skip reading size.
    const bool hasSize = f.Read("size", size);
    if (hasCenter || hasSize) followRect = f.Get("followRect", false);
}

void WidgetCollider::SetBox(Vector2 boxCenter, Vector2 boxSize) {
    followRect = false;
    center = boxCenter;
    size = boxSize;
}

RectTransform* WidgetCollider::rectTransform() const {
    // Only a found RectTransform is cached; a null result is looked up again on the next call.
    if (!m_rt) m_rt = gameObject().GetComponent<RectTransform>();
    return m_rt;
}

WidgetRect WidgetCollider::Box() const {
    if (followRect) {
        if (auto* rt = rectTransform()) return rt->rect();
        return {};
    }
    // Center (10, 0) with size (40, 20) spans (-10, -10) to (30, 10).
    return {center - size * 0.5f, center + size * 0.5f};
}

bool WidgetCollider::HitCanvasPoint(Vector2 p) const {
    RectTransform* rt = rectTransform();
    if (!rt || !rt->canvas()) return false;
    if (rt->clipped() && !rt->clipRect().Contains(p)) return false;
    return Box().Contains(rt->CanvasToLocal(p));
}

}  // namespace Engine
