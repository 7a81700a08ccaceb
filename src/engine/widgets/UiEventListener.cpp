/*
 * Forwards pointer events to whichever callbacks are set, skipping empty ones because calling an
 * empty std::function throws.
 */
#include "engine/widgets/UiEventListener.h"

#include "engine/scene/GameObject.h"

namespace Engine {

// Repeated calls reach the same listener, and each callback is a single slot: assigning one
// replaces what another caller had put there.
UiEventListener& UiEventListener::Get(GameObject& object) {
    if (auto* l = object.GetComponent<UiEventListener>()) return *l;
    return object.AddComponent<UiEventListener>();
}

void UiEventListener::OnPointerDown(const PointerEvent&) {
    if (onPress) onPress(gameObject(), true);
}
void UiEventListener::OnPointerUp(const PointerEvent&) {
    if (onPress) onPress(gameObject(), false);
}
void UiEventListener::OnPointerClick(const PointerEvent&) {
    if (onClick) onClick(gameObject());
}
void UiEventListener::OnBeginDrag(const PointerEvent&) {
    if (onDragStart) onDragStart(gameObject());
}
void UiEventListener::OnDrag(const PointerEvent& e) {
    if (onDrag) onDrag(gameObject(), e.delta);
}
void UiEventListener::OnEndDrag(const PointerEvent&) {
    if (onDragEnd) onDragEnd(gameObject());
}

}  // namespace Engine
