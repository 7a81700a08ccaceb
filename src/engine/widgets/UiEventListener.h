#pragma once
/// Callbacks for the pointer on one object: a click, a press (true on down, false on up), a drag (delta in
/// canvas units) and its start and end. Without drag callbacks a drag passes on to the objects above, so a
/// clickable entry of a scroll list still scrolls the list. The object needs a WidgetCollider to be hit.
#include <functional>

#include "engine/scene/Component.h"
#include "engine/widgets/PointerEvents.h"

namespace Engine {

class UiEventListener : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
public:
    /// The object's listener, added when it has none.
    static UiEventListener& Get(GameObject& object);

    std::function<void(GameObject&)> onClick;
    std::function<void(GameObject&, bool)> onPress;
    std::function<void(GameObject&)> onDragStart;
    std::function<void(GameObject&, Vector2)> onDrag;
    std::function<void(GameObject&)> onDragEnd;

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;
    bool HandlesDrag() const override { return onDrag || onDragStart || onDragEnd; }
};

}  // namespace Engine
