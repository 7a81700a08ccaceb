#pragma once
// Small flat-shaded meshes for the render tests and the benchmark.
#include <memory>

#include "engine/render/Mesh.h"

namespace Engine::TestMeshes {

/// Adds one flat quad: centre c, half-axes u and v, facing cross(u, v).
inline void AddQuad(Mesh& m, Vector3 c, Vector3 u, Vector3 v, Color color) {
    const Vector3 n = glm::normalize(glm::cross(u, v));
    const auto base = std::uint32_t(m.vertices.size());
    const Vector3 corners[4] = {c - u - v, c + u - v, c + u + v, c - u + v};
    for (const auto& p : corners) m.vertices.push_back({p, n, color, {0, 0}});
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

/// A box of the given half size centred at c; with split, the top face is submesh 1 and the rest submesh 0.
inline std::shared_ptr<Mesh> Box(Vector3 half, Color color, bool split = false, Vector3 c = {0, 0, 0}) {
    auto m = std::make_shared<Mesh>();
    const Vector3 x{half.x, 0, 0}, y{0, half.y, 0}, z{0, 0, half.z};
    AddQuad(*m, c + x, y, z, color);
    AddQuad(*m, c - x, z, y, color);
    AddQuad(*m, c + z, x, y, color);
    AddQuad(*m, c - z, y, x, color);
    AddQuad(*m, c - y, x, z, color);
    if (split) m->submeshStarts.push_back(std::uint32_t(m->indices.size()));
    AddQuad(*m, c + y, z, x, color);
    m->RecomputeBounds();
    return m;
}

/// A flat square in the x-z plane facing up.
inline std::shared_ptr<Mesh> Ground(float half, Color color) {
    auto m = std::make_shared<Mesh>();
    AddQuad(*m, {0, 0, 0}, {0, 0, half}, {half, 0, 0}, color);
    m->RecomputeBounds();
    return m;
}

}  // namespace Engine::TestMeshes
