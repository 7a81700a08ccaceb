#pragma once
/// Triangles that a widget draws, in the widget's own space (reference units), with picture coordinates
/// (u right, v down from the top of the picture) and colours. The renderer moves them into the canvas.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

struct WidgetVertex {
    Vector2 position;
    Vector2 uv;
    std::uint8_t r, g, b, a;
};

struct WidgetGeometry {
    std::vector<WidgetVertex> vertices;
    std::vector<std::uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    std::size_t QuadCount() const { return indices.size() / 6; }
    /// An axis-aligned quad from p0 (bottom left) to p1 (top right); uv0 goes with p0, uv1 with p1.
    void AddQuad(Vector2 p0, Vector2 p1, Vector2 uv0, Vector2 uv1, Color c);
    void AddTriangle(const WidgetVertex& a, const WidgetVertex& b, const WidgetVertex& c);
};

WidgetVertex MakeVertex(Vector2 position, Vector2 uv, Color c);

}  // namespace Engine
