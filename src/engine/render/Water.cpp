/*
 * Gives the renderer a flat water grid when it has no mesh of its own, and keeps that grid's
 * triangles sorted by the shores that reach them. Awake builds the grid from size and cellSize, so
 * loading those fields later does not resize it. Patches() then groups it, and regroups when the
 * shores, reach or wave height differ from the values last used. Regrouping reorders the indices
 * of the very mesh the renderer holds, so the ranges fit only the mesh's current index order.
 */
#include "engine/render/Water.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace Engine {

void Water::Awake() {
    auto* r = gameObject().GetComponent<MeshRenderer>();
    if (!r || r->mesh()) return;
    m_grid = Grid(size, cellSize);
    // The mesh is set before Patches() is called, because Patches() does nothing unless the
    // renderer draws m_grid.
    r->SetMesh(m_grid);
    Patches();
}

const std::vector<WaterPatch>& Water::Patches() {
    static const std::vector<WaterPatch> kNone;
    const auto* r = gameObject().GetComponent<MeshRenderer>();
    if (!m_grid || !r || r->mesh() != m_grid) return kNone;
    // The stored reach and height start at -1, so with ordinary non-negative settings the first
    // call always groups. The returned reference shows the new ranges after a later regrouping.
    if (shores != m_patchedShores || Reach() != m_patchedReach || waveHeight != m_patchedHeight) {
        m_patches = SortByShores(*m_grid, shores, Reach(), waveHeight);
        m_patchedShores = shores;
        m_patchedReach = Reach();
        m_patchedHeight = waveHeight;
    }
    return m_patches;
}

void Water::OnEnable() {
    if (auto* r = gameObject().GetComponent<MeshRenderer>()) r->m_water = this;
}

void Water::OnDisable() {
    // Another Water may have taken the renderer's pointer since, so it is cleared only while it
    // still points here.
    if (auto* r = gameObject().GetComponent<MeshRenderer>(); r && r->m_water == this) r->m_water = nullptr;
}

void Water::LoadFields(const Fields& f) {
    f.Read("waveHeight", waveHeight);
    f.Read("waveLength", waveLength);
    f.Read("waveSpeed", waveSpeed);
    f.Read("foamWidth", foamWidth);
    f.Read("size", size);
    f.Read("cellSize", cellSize);
    // Without the key the present shores stay; with it they are replaced, even by an empty list. A
    // malformed entry is reported and skipped, and the rest still load.
    if (f.Has("shores")) {
        shores.clear();
        for (const Fields& s : f.Children("shores")) {
            const nlohmann::json& j = s.json();
            const bool ok = j.is_array() && j.size() == 5 &&
                            std::all_of(j.begin(), j.end(), [](const nlohmann::json& e) { return e.is_number(); });
            if (!ok) {
                f.Error("shores", "each shore is [x, z, halfX, halfZ, radius]");
                continue;
            }
            const auto v = j.get<std::vector<float>>();
            shores.push_back({{v[0], v[1]}, {v[2], v[3]}, v[4]});
        }
        if (int(shores.size()) > kMaxShores) f.Error("shores", "at most 8 shores are drawn");
    }
}

MeshPtr Water::BuildGrid(Vector2 size, float cellSize) {
    return Grid(size, cellSize);
}

std::shared_ptr<Mesh> Water::Grid(Vector2 size, float cellSize) {
    const float cell = std::max(cellSize, 0.01f);
    // The cell count is rounded up and the cells shrink to fit: a side of 90 with cells of 25
    // gives 3.6, so 4 cells of 22.5.
    const int nx = std::clamp(int(std::ceil(size.x / cell)), 1, 200);
    const int nz = std::clamp(int(std::ceil(size.y / cell)), 1, 200);
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "WaterGrid";
    mesh->vertices.reserve(std::size_t(nx + 1) * (nz + 1));
    for (int z = 0; z <= nz; ++z)
        for (int x = 0; x <= nx; ++x) {
            const float u = float(x) / nx, v = float(z) / nz;
            mesh->vertices.push_back({{(u - 0.5f) * size.x, 0, (v - 0.5f) * size.y}, {0, 1, 0}, {1, 1, 1, 1}, {u, v}});
        }
    mesh->indices.reserve(std::size_t(nx) * nz * 6);
    for (int z = 0; z < nz; ++z)
        for (int x = 0; x < nx; ++x) {
            // Each row holds nx + 1 vertices, so with nx = 40 the cell x = 2, z = 1 has corners a
            // = 43, b = 44, c = 84 and d = 85.
            const std::uint32_t a = std::uint32_t(z * (nx + 1) + x), b = a + 1, c = a + std::uint32_t(nx + 1),
                                d = c + 1;
            // Clockwise seen from above, the front face in this left-handed world.
            mesh->indices.insert(mesh->indices.end(), {a, c, b, b, c, d});
        }
    mesh->RecomputeBounds();
    return mesh;
}

std::vector<WaterPatch> Water::SortByShores(Mesh& mesh, const std::vector<WaterShore>& shores, float reach,
                                            float waveHeight) {
    const std::size_t n = std::min<std::size_t>(shores.size(), kMaxShores);
    const std::size_t triangles = mesh.indices.size() / 3;
    // Each triangle's shores: those whose rounded box lies within reach of the triangle's box. The foam is
    // a function of the distance to the nearest shore, so a shore farther than reach from every point of a
    // triangle changes none of its pixels.
    std::vector<std::uint32_t> masks(triangles, 0);
    for (std::size_t t = 0; t < triangles; ++t) {
        Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
        for (int k = 0; k < 3; ++k) {
            const Vector3& p = mesh.vertices[mesh.indices[t * 3 + std::size_t(k)]].position;
            lo = glm::min(lo, Vector2{p.x, p.z});
            hi = glm::max(hi, Vector2{p.x, p.z});
        }
        for (std::size_t i = 0; i < n; ++i) {
            const WaterShore& s = shores[i];
            // The gap between the triangle's box and the shore's box, per axis.
            const Vector2 gap =
                glm::max(glm::max(lo - (s.center + s.halfSize), (s.center - s.halfSize) - hi), Vector2{0, 0});
            // With a reach of 30.8 and a radius of 5, a gap of 35 sets the bit and one of 40 does
            // not. Boxes are never smaller than what they enclose, so a bit may be set needlessly
            // but none is missed.
            if (glm::length(gap) < s.radius + reach) masks[t] |= 1u << i;
        }
    }
    std::vector<std::uint32_t> order(triangles);
    for (std::size_t t = 0; t < triangles; ++t) order[t] = std::uint32_t(t);
    // Mask 0 sorts first, which puts open water at the front. Equal masks become neighbours, so
    // each distinct mask yields one patch, and the stable sort keeps the grid's order within it.
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return masks[a] < masks[b]; });
    std::vector<std::uint32_t> indices(mesh.indices.size());
    std::vector<WaterPatch> patches;
    for (std::size_t k = 0; k < triangles; ++k) {
        const std::uint32_t t = order[k];
        if (patches.empty() || patches.back().shores != masks[t])
            patches.push_back({std::uint32_t(k * 3), 0, masks[t], {}});
        WaterPatch& patch = patches.back();
        Vector3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
        for (std::size_t c = 0; c < 3; ++c) {
            const std::uint32_t v = mesh.indices[t * 3 + c];
            indices[k * 3 + c] = v;
            lo = glm::min(lo, mesh.vertices[v].position);
            hi = glm::max(hi, mesh.vertices[v].position);
        }
        // The vertex shader's summed waves never exceed waveHeight up or down, so this margin
        // covers them.
        const Bounds box = Bounds::FromMinMax(lo - Vector3{0, waveHeight, 0}, hi + Vector3{0, waveHeight, 0});
        if (patch.count == 0)
            patch.bounds = box;
        else
            patch.bounds.Encapsulate(box);
        patch.count += 3;
    }
    mesh.indices = std::move(indices);
    ++mesh.version;
    return patches;
}

}  // namespace Engine
