/*
 * Scrolls by shifting the content's anchoredPosition along one axis. While a finger drags, OnDrag
 * moves the content directly and keeps a smoothed speed in m_velocity; after release, Animate
 * spends that speed as a glide and then springs the entries back over the view. Animate runs only
 * while the component is registered with the current WidgetSystem, which OnEnable and OnDisable
 * take care of.
 */
#include "engine/widgets/WidgetScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace Engine {

void WidgetScrollView::OnEnable() {
    if (auto* s = WidgetSystem::Current()) s->AddAnimated(*this);
}
void WidgetScrollView::OnDisable() {
    if (auto* s = WidgetSystem::Current()) s->RemoveAnimated(*this);
    m_dragging = false;
    m_velocity = 0;
}

void WidgetScrollView::LoadFields(const Fields& f) {
    int v = static_cast<int>(movement);
    if (f.ReadEnum("movement", v, {"Horizontal", "Vertical"})) movement = static_cast<ScrollMovement>(v);
    f.Read("decelerationRate", decelerationRate);
    f.Read("restrictWithinBounds", restrictWithinBounds);
    if (f.Has("content")) m_content = f.ComponentOf<RectTransform>("content");
}

void WidgetScrollView::MoveContent(float offset) {
    RectTransform* c = content();
    if (!c || offset == 0) return;
    c->anchoredPosition[axis()] += offset;
    // Animate measures the entries right after moving them, so the layout is brought up to date
    // here.
    c->Relayout();
}

WidgetRect WidgetScrollView::ContentBounds() const {
    RectTransform* c = content();
    // Starts inside out, so the first entry's box replaces it whatever its position. Inactive
    // children are left out; with no entries the result is an empty box at the content's origin.
    WidgetRect b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    if (!c) return {};
    const Vector2 base{c->transform().localPosition()};
    bool any = false;
    for (const auto& child : c->gameObject().children()) {
        auto* rt = child->GetComponent<RectTransform>();
        if (!child->activeSelf() || !rt) continue;
        const Vector2 p = base + Vector2(child->transform().localPosition());
        b.min = glm::min(b.min, p + rt->rect().min);
        b.max = glm::max(b.max, p + rt->rect().max);
        any = true;
    }
    return any ? b : WidgetRect{base, base};
}

void WidgetScrollView::OnBeginDrag(const PointerEvent&) {
    m_dragging = true;
    m_velocity = 0;
}

void WidgetScrollView::OnDrag(const PointerEvent& e) {
    const float d = e.delta[axis()];
    MoveContent(d);
    const float dt = std::max(Time::UnscaledDelta(), 1e-4f);
    // Averages the new speed with the old one to even out jitter: from rest, two moves at 400
    // units a second give 200, then 300. The floor on dt prevents a division by zero.
    m_velocity = Lerp(m_velocity, d / dt, 0.5f);
    m_movedThisFrame = true;
}

void WidgetScrollView::OnEndDrag(const PointerEvent&) {
    m_dragging = false;
    if (onDragFinished) onDragFinished();
}

void WidgetScrollView::Animate(float dt) {
    if (m_dragging) {
        // A finger held still loses its speed: letting go then does not glide.
        if (!m_movedThisFrame) m_velocity *= 0.5f;
        m_movedThisFrame = false;
        return;
    }
    if (!content()) return;
    if (m_velocity != 0) {
        MoveContent(m_velocity * dt);
        // Raising the rate to dt makes the decay independent of the frame rate: at 0.135, a speed
        // of 1000 is 135 after one second. The cut-off below ends a decay that would otherwise
        // creep on.
        m_velocity *= std::pow(decelerationRate, dt);
        if (std::abs(m_velocity) < 1) m_velocity = 0;
    }
    if (!restrictWithinBounds || onDragFinished) return;
    // Spring back so the entries cover the view (or start at its edge when they are fewer).
    auto* own = gameObject().GetComponent<RectTransform>();
    if (!own) return;
    const int a = axis();
    const WidgetRect view = own->rect(), b = ContentBounds();
    float offset = 0;
    // Short content is aligned to the left edge, or to the top when vertical; long content moves
    // only if it leaves a gap. A view of -100..100 with entries at -80..300 gives -20.
    if (b.max[a] - b.min[a] <= view.max[a] - view.min[a])
        offset = (a == 0 ? view.min[a] - b.min[a] : view.max[a] - b.max[a]);
    else if (b.min[a] > view.min[a])
        offset = view.min[a] - b.min[a];
    else if (b.max[a] < view.max[a])
        offset = view.max[a] - b.max[a];
    if (std::abs(offset) < 0.01f) return;
    m_velocity = 0;
    // Closes a share of the gap that depends on dt, about 18% at 60 frames a second; the last half
    // unit is taken in one step so that it ends.
    const float k = 1 - std::exp(-12 * dt);
    MoveContent(std::abs(offset) < 0.5f ? offset : offset * k);
}

}  // namespace Engine
