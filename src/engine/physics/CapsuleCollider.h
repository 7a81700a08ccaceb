#pragma once
/// A capsule along one local axis. `height` is the whole length, caps included; a height under twice the
/// radius gives a ball. The radius takes the larger scale of the two other axes.
#include "engine/physics/Collider.h"

namespace Engine {

class CapsuleCollider : public Collider {
public:
    float radius() const { return m_radius; }
    void SetRadius(float radius);
    float height() const { return m_height; }
    void SetHeight(float height);
    /// 0 x, 1 y, 2 z.
    int direction() const { return m_direction; }
    void SetDirection(int axis);

    Shape ScaledShape(Vector3 lossyScale) const override;
    void LoadFields(const Fields& fields) override;

private:
    float m_radius = 0.5f;
    float m_height = 2.0f;
    int m_direction = 1;
};

}  // namespace Engine
