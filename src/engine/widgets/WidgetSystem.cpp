/*
 * Keeps the registered canvases, colliders and animated components and drives them by frame phase.
 * The Input phase lays out the canvases and turns touches into pointer events; the Animate phase
 * advances the animated items and then runs the immediate-mode passes. A touch goes from Raycast
 * to the topmost collider's object, then up its parents to the nearest handler, and its slot in
 * m_pointers remembers those targets until the finger lifts. The lists hold plain pointers, so
 * items must be removed before they die.
 */
#include "engine/widgets/WidgetSystem.h"

#include <algorithm>
#include <type_traits>

#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/ImmediateGui.h"
#include "engine/widgets/PointerEvents.h"
#include "engine/widgets/WidgetButton.h"
#include "engine/widgets/WidgetCollider.h"

namespace Engine {

namespace {
WidgetSystem* g_current = nullptr;

// True only for a button that is active as a component but switched off as a control; an inactive
// one lets the search go on to its parents.
bool BlocksPress(const GameObject& o) {
    auto* b = o.GetComponent<WidgetButton>();
    return b && b->IsActiveAndEnabled() && !b->isEnabled();
}

template <typename I>
bool HasHandler(const GameObject& o) {
    for (const auto& c : o.components()) {
        auto* h = dynamic_cast<I*>(c.get());
        if (!h || !c->IsActiveAndEnabled() || c->IsDestroying()) continue;
        // A component can implement the drag interface and still decline, in which case the search
        // goes on past it.
        if constexpr (std::is_same_v<I, IDragHandler>) {
            if (!h->HandlesDrag()) continue;
        }
        return true;
    }
    return false;
}

/// The nearest object from o upwards with a handler of kind I.
template <typename I>
GameObject* FindHandler(GameObject* o, bool stopAtDisabledButton) {
    for (; o; o = o->parent()) {
        if (stopAtDisabledButton && BlocksPress(*o)) return nullptr;
        if (HasHandler<I>(*o)) return o;
    }
    return nullptr;
}

/// Calls f on every handler of kind I on the object; a handler may change the object's components.
template <typename I, typename F>
void Send(GameObject* o, F&& f) {
    if (!o) return;
    // Goes by index and reads the size again each round, because a handler that adds a component
    // may reallocate the vector and would invalidate iterators.
    for (std::size_t i = 0; i < o->components().size(); ++i) {
        Component* c = o->components()[i].get();
        if (auto* h = dynamic_cast<I*>(c); h && c->IsActiveAndEnabled() && !c->IsDestroying()) f(*h);
    }
}

// While the list is being walked the entry is only set to null, since erasing would shift the next
// item into a place already passed.
template <typename T>
void Remove(std::vector<T*>& list, T* item, bool iterating) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    if (iterating)
        *it = nullptr;
    else
        list.erase(it);
}
}  // namespace

WidgetSystem::WidgetSystem() : m_gui(std::make_unique<ImmediateGui>()) {
    g_current = this;
    m_canvases.reserve(16);
    m_colliders.reserve(256);
    m_animated.reserve(256);
}

WidgetSystem::~WidgetSystem() {
    // A newer system may have taken over as current, and destroying the older one must not clear
    // it.
    if (g_current == this) g_current = nullptr;
}

WidgetSystem* WidgetSystem::Current() {
    return g_current;
}

void WidgetSystem::RunPhase(FramePhase phase) {
    if (phase == FramePhase::Input) {
        // Raycast ignores colliders that the canvas's latest layout pass did not reach, so layout
        // has to precede dispatch.
        Layout();
        DispatchPointer();
    } else if (phase == FramePhase::Animate) {
        Animate(Time::UnscaledDelta());
        RunGuiPasses();
    }
}

// The comparison is strict, so canvases with equal sorting orders keep their relative order. A
// list already in order costs one comparison per neighbouring pair.
void WidgetSystem::Layout(Vector2 screenSize) {
    // Sorting orders may have changed since the canvases were enabled; keep them sorted without allocating.
    for (std::size_t i = 1; i < m_canvases.size(); ++i)
        for (std::size_t j = i; j > 0 && m_canvases[j - 1]->sortingOrder > m_canvases[j]->sortingOrder; --j)
            std::swap(m_canvases[j - 1], m_canvases[j]);
    for (Canvas* c : m_canvases) c->LayoutPass(screenSize);
}
void WidgetSystem::Layout() {
    Layout(Input::ScreenSize());
}

void WidgetSystem::AddCanvas(Canvas& c) {
    if (std::find(m_canvases.begin(), m_canvases.end(), &c) != m_canvases.end()) return;
    // upper_bound places a new canvas after those of equal order, so among equals the one enabled
    // last is on top.
    auto it = std::upper_bound(m_canvases.begin(), m_canvases.end(), &c,
                               [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    m_canvases.insert(it, &c);
}
void WidgetSystem::RemoveCanvas(Canvas& c) {
    Remove(m_canvases, &c, false);
}
void WidgetSystem::AddCollider(WidgetCollider& c) {
    if (std::find(m_colliders.begin(), m_colliders.end(), &c) == m_colliders.end()) m_colliders.push_back(&c);
}
void WidgetSystem::RemoveCollider(WidgetCollider& c) {
    Remove(m_colliders, &c, false);
}
void WidgetSystem::AddAnimated(WidgetAnimated& a) {
    if (std::find(m_animated.begin(), m_animated.end(), &a) == m_animated.end()) m_animated.push_back(&a);
}
void WidgetSystem::RemoveAnimated(WidgetAnimated& a) {
    Remove(m_animated, &a, m_animating);
}

void WidgetSystem::Animate(float dt) {
    m_animating = true;
    // Items added meanwhile start next frame; removed ones leave a hole that is swept below.
    const std::size_t n = m_animated.size();
    // Walks by index because AddAnimated may reallocate the vector during a call. An item removed
    // and added again meanwhile gets a new entry past n and waits for the next frame.
    for (std::size_t i = 0; i < n; ++i)
        if (WidgetAnimated* a = m_animated[i]) a->Animate(dt);
    m_animating = false;
    std::erase(m_animated, nullptr);
}

void WidgetSystem::RunGuiPasses() {
    m_gui->RunPasses(Input::ScreenSize());
}

// Searches the canvases from top to bottom and stops at the first one with a hit, so a lower
// canvas is never reached through a collider above it. Within a canvas the highest draw order
// wins; the order is checked first, which saves hit tests that could not change the result.
WidgetCollider* WidgetSystem::Raycast(Vector2 pixel) const {
    for (auto ci = m_canvases.rbegin(); ci != m_canvases.rend(); ++ci) {
        const Canvas* canvas = *ci;
        const Vector2 p = canvas->ScreenToCanvas(pixel);
        WidgetCollider* best = nullptr;
        int bestOrder = -1;
        for (WidgetCollider* c : m_colliders) {
            RectTransform* rt = c->rectTransform();
            if (!rt || rt->canvas() != canvas || rt->layoutPass() != canvas->pass() || rt->drawOrder() <= bestOrder)
                continue;
            if (c->HitCanvasPoint(p)) {
                best = c;
                bestOrder = rt->drawOrder();
            }
        }
        if (best) return best;
    }
    return nullptr;
}

void WidgetSystem::DispatchPointer() {
    for (std::size_t i = 0; i < Input::TouchCount(); ++i) {
        const Touch& t = Input::GetTouch(i);
        HandleTouch(t.fingerId, static_cast<int>(t.phase), t.position, t.deltaPosition);
    }
}

void WidgetSystem::HandleTouch(int fingerId, int phaseValue, Vector2 pixel, Vector2 deltaPixels) {
    const auto phase = static_cast<TouchPhase>(phaseValue);
    Pointer* ptr = nullptr;
    // A slot belongs to a finger from Began until Ended or Canceled. Events of a finger without a
    // slot are dropped, so one that found all slots taken stays ignored until it touches down
    // again.
    for (Pointer& p : m_pointers)
        if (p.down && p.fingerId == fingerId) ptr = &p;
    if (phase == TouchPhase::Began) {
        if (!ptr)
            for (Pointer& p : m_pointers)
                if (!p.down) {
                    ptr = &p;
                    break;
                }
        if (!ptr) return;  // more fingers than anyone needs
    }
    if (!ptr) return;

    WidgetCollider* hitCollider = Raycast(pixel);
    GameObject* hit = hitCollider ? &hitCollider->gameObject() : nullptr;
    // Off every collider the top canvas supplies the units, so a drag that leaves its object still
    // gets a delta: 30 pixels at scale factor 1.5 are 20 canvas units.
    const Canvas* canvas = hitCollider && hitCollider->rectTransform()
                               ? hitCollider->rectTransform()->canvas()
                               : (m_canvases.empty() ? nullptr : m_canvases.back());
    PointerEvent e;
    e.pointerId = fingerId;
    e.screenPosition = pixel;
    e.hit = hit;
    if (canvas) {
        e.position = canvas->ScreenToCanvas(pixel);
        e.delta = deltaPixels / canvas->scaleFactor();
    }

    switch (phase) {
        case TouchPhase::Began: {
            *ptr = Pointer{};
            ptr->down = true;
            ptr->fingerId = fingerId;
            // A disabled button swallows the press and the click, so they do not reach a parent,
            // but the drag search passes it: a list can still be dragged by a disabled button
            // inside it.
            ptr->press = FindHandler<IPointerDownHandler>(hit, true);
            ptr->click = FindHandler<IPointerClickHandler>(hit, true);
            ptr->drag = FindHandler<IDragHandler>(hit, false);
            Send<IPointerDownHandler>(ptr->press.Get(), [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
            break;
        }
        case TouchPhase::Moved:
        case TouchPhase::Stationary: {
            // A still finger sends no OnDrag, which is how WidgetScrollView notices a hold and
            // lets its speed fade.
            if (deltaPixels == Vector2{0, 0}) break;
            GameObject* drag = ptr->drag.Get();
            if (!drag) break;
            if (!ptr->dragging) {
                if (glm::length(e.delta) < dragThreshold) break;
                ptr->dragging = true;
                // Once the drag starts, other objects lose the click and the press, so a button
                // inside a list is released and does not fire when the list is scrolled. An object
                // that handles both keeps them.
                if (ptr->click.Get() != drag) ptr->click = nullptr;
                if (GameObject* press = ptr->press.Get(); press && press != drag) {
                    Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
                    ptr->press = nullptr;
                }
                Send<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
            }
            // The target is fetched again, since the begin handlers have just run and may have
            // changed things; Send does nothing for null.
            Send<IDragHandler>(ptr->drag.Get(), [&](IDragHandler& h) { h.OnDrag(e); });
            break;
        }
        case TouchPhase::Ended:
        case TouchPhase::Canceled: {
            Send<IPointerUpHandler>(ptr->press.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
            GameObject* click = ptr->click.Get();
            // The release has to lead to the same click target as the press, though not to the
            // same collider: pressing a button's icon and releasing on its label both lead up to
            // the button. A cancelled touch gets its pointer-up and end-drag but no click.
            if (phase == TouchPhase::Ended && click && FindHandler<IPointerClickHandler>(hit, true) == click)
                Send<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
            if (ptr->dragging) Send<IEndDragHandler>(ptr->drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(e); });
            *ptr = Pointer{};
            break;
        }
    }
}

}  // namespace Engine
