#pragma once
/// A box aligned with its transform.
#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
public:
    /// Full edge lengths, local units.
    Vector3 size() const { return m_size; }
    void SetSize(Vector3 size);

    Shape ScaledShape(Vector3 lossyScale) const override;
    void LoadFields(const Fields& fields) override;

private:
    Vector3 m_size{1, 1, 1};
};

}  // namespace Engine
