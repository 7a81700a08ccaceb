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
    if (r && !r->mesh()) r->SetMesh(BuildGrid(size, cellSize));
}

void Water::OnEnable() {
    if (auto* r = gameObject().GetComponent<MeshRenderer>()) r->m_water = this;
}

void Water::OnDisable() {
    if (auto* r = gameObject().GetComponent<MeshRenderer>(); r && r->m_water == this) r->m_water = nullptr;
}

void Water::LoadFields(const Fields& f) {
    f.Read("waveHeight", waveHeight);
    f.Read("waveLength", waveLength);
    f.Read("waveSpeed", waveSpeed);
    f.Read("foamWidth", foamWidth);
    f.Read("size", size);
    f.Read("cellSize", cellSize);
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
    const float cell = std::max(cellSize, 0.01f);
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
            const std::uint32_t a = std::uint32_t(z * (nx + 1) + x), b = a + 1, c = a + std::uint32_t(nx + 1),
                                d = c + 1;
            // Clockwise seen from above, the front face in this left-handed world.
            mesh->indices.insert(mesh->indices.end(), {a, c, b, b, c, d});
        }
    mesh->RecomputeBounds();
    return mesh;
}

}  // namespace Engine
