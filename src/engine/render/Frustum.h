#pragma once
/// Axis-aligned boxes and view frustums: the culling test that decides what a camera sees. Pure maths, so the
/// game computes visibility with no renderer at all.
#include <array>

#include "engine/core/Math.h"

namespace Engine {

/// An axis-aligned box in world units.
struct Bounds {
    Vector3 center{0, 0, 0};
    Vector3 extents{0, 0, 0};  ///< Half the size along each axis.

    static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    /// The box around this one after a transform (rotation and scale included).
    Bounds Transformed(const Matrix4& m) const;
    void Encapsulate(const Bounds& other);
};

/// The six planes of a view-projection's clip volume, normals pointing inwards.
class Frustum {
public:
    Frustum() = default;
    /// From a matrix that maps world space to GL clip space (-w..w on all three axes).
    explicit Frustum(const Matrix4& viewProjection);

    /// False only when the box lies wholly outside one plane (conservative: a box near a corner may pass).
    bool Intersects(const Bounds& box) const;
    bool Contains(Vector3 point) const;

private:
    std::array<Vector4, 6> m_planes{};
};

}  // namespace Engine
