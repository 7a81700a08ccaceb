/*
 * Turns anchors, pivot and size delta into a box around the pivot and a local position, and
 * converts points through the stored canvas matrix.
 */
#include "engine/widgets/RectTransform.h"

#include "engine/assets/Fields.h"
#include "engine/scene/GameObject.h"

namespace Engine {

void RectTransform::LoadFields(const Fields& f) {
    f.Read("anchorMin", anchorMin);
    f.Read("anchorMax", anchorMax);
    f.Read("pivot", pivot);
    f.Read("anchoredPosition", anchoredPosition);
    f.Read("sizeDelta", sizeDelta);
    f.Read("alpha", alpha);
}

// Solves Layout's size formula for the delta: width 300 in a 1080 parent with anchors 0 and 1
// gives -780. Before the first Layout the parent box is empty, so the delta becomes the whole
// size.
void RectTransform::SetSize(Vector2 size) {
    sizeDelta = size - m_parentRect.size() * (anchorMax - anchorMin);
    Layout(m_parentRect);
}

// Sets the fields only; rect() changes with the next Layout.
void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

void RectTransform::Layout(const WidgetRect& parentRect) {
    m_parentRect = parentRect;
    const Vector2 parentSize = parentRect.size();
    // On one axis, a parent from -540 to 540, anchors 0 and 1 and delta -40 give size 1040.
    const Vector2 size = parentSize * (anchorMax - anchorMin) + sizeDelta;
    const Vector2 anchor = parentRect.min + parentSize * (anchorMin + (anchorMax - anchorMin) * pivot);
    const Vector2 p = anchor + anchoredPosition;
    Transform& t = transform();
    const Vector3 old = t.localPosition();
    if (old.x != p.x || old.y != p.y) t.SetLocalPosition({p.x, p.y, old.z});
    m_rect.min = -pivot * size;
    m_rect.max = m_rect.min + size;
}

Vector2 RectTransform::CanvasToLocal(Vector2 c) const {
    const Vector4 l = glm::inverse(m_canvasMatrix) * Vector4(c, 0, 1);
    return {l.x, l.y};
}

Vector2 RectTransform::LocalToCanvas(Vector2 p) const {
    const Vector4 c = m_canvasMatrix * Vector4(p, 0, 1);
    return {c.x, c.y};
}

}  // namespace Engine
