#pragma once
/// What a component implements to hear the pointer over widgets. The pointer ray hits the topmost widget
/// collider under the finger; each kind of event then goes to the nearest object, from the hit upwards, with
/// a component that handles that kind (a list entry's drag reaches its scroll view). Down, up and click stop
/// at a disabled button.
#include "engine/core/Math.h"

namespace Engine {

class GameObject;

struct PointerEvent {
    int pointerId = 0;
    Vector2 screenPosition{0, 0};  ///< Pixels from the bottom left.
    Vector2 position{0, 0};        ///< Canvas units.
    Vector2 delta{0, 0};           ///< Canvas units moved this frame.
    GameObject* hit = nullptr;     ///< The object under the finger now (may be null).
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& e) = 0;
};
/// Down and up on the same object with no drag begun elsewhere in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEvent& e) = 0;
    /// False lets a drag pass on to the objects above (a click listener with no drag callback).
    virtual bool HandlesDrag() const { return true; }
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& e) = 0;
};

}  // namespace Engine
