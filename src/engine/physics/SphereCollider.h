#pragma once
/// A ball. Under a non-uniform scale its radius takes the largest scale.
#include "engine/physics/Collider.h"

namespace Engine {

class SphereCollider : public Collider {
public:
    float radius() const { return m_radius; }
    void SetRadius(float radius);

    Shape ScaledShape(Vector3 lossyScale) const override;
    void LoadFields(const Fields& fields) override;

private:
    float m_radius = 0.5f;  ///< Local units.
};

}  // namespace Engine
