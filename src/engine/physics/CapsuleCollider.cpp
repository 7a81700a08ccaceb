/*
 * Keeps a capsule's radius, height and axis in the transform's local units and turns them into
 * world dimensions when ScaledShape is asked. The setters clamp their input and then call
 * ShapeChanged, and LoadFields goes through them, so loaded values get the same limits.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/Fields.h"

namespace Engine {

void CapsuleCollider::SetRadius(float radius) {
    m_radius = std::max(radius, 0.0f);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    m_height = std::max(height, 0.0f);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    m_direction = std::clamp(axis, 0, 2);
    ShapeChanged();
}

Collider::Shape CapsuleCollider::ScaledShape(Vector3 lossyScale) const {
    // Signs go, as a mirrored scale has the same size. With radius 0.5, height 2, axis 1 and scale
    // (2, 3, 1) the radius is 0.5 * 2 = 1 and halfHeight is 0.5 * 2 * 3 - 1 = 2.
    const Vector3 s = glm::abs(lossyScale);
    const int a = m_direction;
    Shape shape;
    shape.kind = Shape::Kind::Capsule;
    shape.axis = a;
    shape.radius = m_radius * std::max(s[(a + 1) % 3], s[(a + 2) % 3]);
    shape.halfHeight = std::max(0.5f * m_height * s[a] - shape.radius, 0.0f);
    return shape;
}

void CapsuleCollider::LoadFields(const Fields& fields) {
    Collider::LoadFields(fields);
    float value = m_radius;
    if (fields.Read("radius", value)) SetRadius(value);
    value = m_height;
    if (fields.Read("height", value)) SetHeight(value);
    // The axis by index or by name.
    if (fields.Has("direction")) {
        int axis = m_direction;
        const bool read = fields.Raw("direction").is_number_integer()
                              ? fields.Read("direction", axis)
                              : fields.ReadEnum("direction", axis, {"X", "Y", "Z"});
        // An index out of range is reported but still applied, clamped by SetDirection: 5 becomes
        // 2.
        if (read && (axis < 0 || axis > 2)) fields.Error("direction", "expected 0, 1 or 2");
        if (read) SetDirection(axis);
    }
}

}  // namespace Engine
