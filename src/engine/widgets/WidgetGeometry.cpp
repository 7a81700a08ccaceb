/*
 * Quads and triangles are appended to one shared vertex list, with indices offset by the vertices
 * already there, so shapes can be mixed in any order and drawn in the order added.
 */
#include "engine/widgets/WidgetGeometry.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
std::uint8_t Byte(float v) {
    // Clamping comes first because a value outside 0..255 would wrap in the byte; 0.5 becomes 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

WidgetVertex MakeVertex(Vector2 position, Vector2 uv, Color c) {
    return {position, uv, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

void WidgetGeometry::AddQuad(Vector2 p0, Vector2 p1, Vector2 uv0, Vector2 uv1, Color c) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back(MakeVertex(p0, uv0, c));
    vertices.push_back(MakeVertex({p1.x, p0.y}, {uv1.x, uv0.y}, c));
    vertices.push_back(MakeVertex(p1, uv1, c));
    vertices.push_back(MakeVertex({p0.x, p1.y}, {uv0.x, uv1.y}, c));
    // Two counter-clockwise triangles (y up) share the p0 to p1 diagonal. After one earlier quad,
    // base is 4 and the indices are 4, 5, 6, 4, 6, 7.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
}

void WidgetGeometry::AddTriangle(const WidgetVertex& a, const WidgetVertex& b, const WidgetVertex& c) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back(a);
    vertices.push_back(b);
    vertices.push_back(c);
    for (std::uint32_t i : {0u, 1u, 2u}) indices.push_back(base + i);
}

}  // namespace Engine
