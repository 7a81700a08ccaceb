/*
 * Turns a local radius into the world-space sphere, clamping a negative radius to 0 on every set
 * and passing each change on through ShapeChanged().
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include "engine/assets/Fields.h"

namespace Engine {

void SphereCollider::SetRadius(float radius) {
    m_radius = std::max(radius, 0.0f);
    ShapeChanged();
}

Collider::Shape SphereCollider::ScaledShape(Vector3 lossyScale) const {
    const Vector3 s = glm::abs(lossyScale);
    Shape shape;
    shape.kind = Shape::Kind::Sphere;
    // A radius of 0.5 under scale (1, -3, 2) gives 0.5 * 3 = 1.5; the abs above lets a mirrored
    // axis count by its size.
    shape.radius = m_radius * std::max({s.x, s.y, s.z});
    return shape;
}

void SphereCollider::LoadFields(const Fields& fields) {
    Collider::LoadFields(fields);
    float radius = m_radius;
    if (fields.Read("radius", radius)) {
        if (radius < 0) fields.Error("radius", "must not be negative");
        SetRadius(radius);
    }
}

}  // namespace Engine
