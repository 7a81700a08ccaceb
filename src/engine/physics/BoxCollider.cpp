/*
 * Keeps a box's local size and turns it into the scaled half extents of a collision shape.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/assets/Fields.h"

namespace Engine {

void BoxCollider::SetSize(Vector3 size) {
    m_size = glm::max(size, Vector3(0.0f));
    ShapeChanged();
}

Collider::Shape BoxCollider::ScaledShape(Vector3 lossyScale) const {
    Shape shape;
    shape.kind = Shape::Kind::Box;
    // abs keeps extents positive under mirroring: size 1 at scale -2 gives 1.
    shape.halfExtents = 0.5f * m_size * glm::abs(lossyScale);
    return shape;
}

void BoxCollider::LoadFields(const Fields& fields) {
    Collider::LoadFields(fields);
    Vector3 size = m_size;
    if (fields.Read("size", size)) {
        if (size.x < 0 || size.y < 0 || size.z < 0) fields.Error("size", "must not be negative");
        // A negative size is reported, then clamped to 0 by SetSize.
        SetSize(size);
    }
}

}  // namespace Engine
