#pragma once
/// A draggable list: dragging anywhere over its object (which needs a WidgetCollider, and usually a WidgetClip)
/// moves its content along one axis; let go, the content glides on and slows down, and is held within the
/// view unless a WidgetCenterOnChild on the content snaps it instead.
#include <functional>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/widgets/PointerEvents.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/WidgetSystem.h"

namespace Engine {

enum class ScrollMovement { Horizontal, Vertical };

class WidgetScrollView : public Component,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public WidgetAnimated {
public:
    ScrollMovement movement = ScrollMovement::Horizontal;
    /// Share of the glide speed left after one second.
    float decelerationRate = 0.135f;
    /// Keeps the content's entries over the view when nothing snaps them.
    bool restrictWithinBounds = true;

    RectTransform* content() const { return m_content.Get(); }
    void SetContent(RectTransform* content) { m_content = content; }
    bool dragging() const { return m_dragging; }
    /// Glide speed along the axis, canvas units a second.
    float velocity() const { return m_velocity; }
    void StopMomentum() { m_velocity = 0; }
    int axis() const { return movement == ScrollMovement::Horizontal ? 0 : 1; }
    /// Called when a drag ends; a centring component takes over from here.
    std::function<void()> onDragFinished;

    /// Moves the content by an offset in this object's space, along the axis.
    void MoveContent(float offset);
    /// The content's entries' box in this object's space, as of now.
    WidgetRect ContentBounds() const;

    void OnEnable() override;
    void OnDisable() override;
    void LoadFields(const Fields& fields) override;
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;
    void Animate(float unscaledDelta) override;

private:
    Handle<RectTransform> m_content;
    float m_velocity = 0;
    bool m_dragging = false;
    bool m_movedThisFrame = false;
};

}  // namespace Engine
