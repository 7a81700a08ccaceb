/*
 * Refits boxes after a transform and tests boxes and points against the six planes taken from a
 * matrix. Normals point inwards, so a negative signed distance means outside.
 */
#include "engine/render/Frustum.h"

#include <cmath>

namespace Engine {

Bounds Bounds::Transformed(const Matrix4& m) const {
    const Vector3 c = Vector3(m * Vector4(center, 1));
    Vector3 e{0, 0, 0};
    for (int axis = 0; axis < 3; ++axis)
        for (int k = 0; k < 3; ++k) e[axis] += std::abs(m[k][axis]) * extents[k];
    return {c, e};
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

Frustum::Frustum(const Matrix4& vp) {
    // glm indexes by column first, so rows are gathered by hand.
    const Vector4 row0{vp[0][0], vp[1][0], vp[2][0], vp[3][0]};
    const Vector4 row1{vp[0][1], vp[1][1], vp[2][1], vp[3][1]};
    const Vector4 row2{vp[0][2], vp[1][2], vp[2][2], vp[3][2]};
    const Vector4 row3{vp[0][3], vp[1][3], vp[2][3], vp[3][3]};
    // Inside means -w <= x <= w, thus row3 + row0 and row3 - row0 are both non-negative there; y
    // and z likewise.
    m_planes = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
    for (auto& p : m_planes) p /= glm::length(Vector3(p));
}

bool Frustum::Intersects(const Bounds& box) const {
    for (const auto& p : m_planes) {
        const Vector3 n{p};
        // The box's half-width along the plane's normal.
        const float r = std::abs(n.x) * box.extents.x + std::abs(n.y) * box.extents.y + std::abs(n.z) * box.extents.z;
        if (glm::dot(n, box.center) + p.w < -r) return false;
    }
    return true;
}

bool Frustum::Contains(Vector3 point) const {
    for (const auto& p : m_planes)
        if (glm::dot(Vector3(p), point) + p.w < 0) return false;
    return true;
}

}  // namespace Engine
