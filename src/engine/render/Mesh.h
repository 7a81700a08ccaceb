#pragma once
/// A triangle mesh on the CPU: flat-shaded toy-box models, one vertex colour per face corner, split into
/// submeshes so that one renderer can draw several materials. Built by model recipes at load; uploaded to the
/// GPU by the renderer on first draw (the GPU copy is the renderer's business).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Color color;
    Vector2 uv{0, 0};
};

struct Mesh {
    /// The most pieces one mesh may name.
    static constexpr std::size_t kMaxPieces = 16;

    std::string name;
    std::vector<MeshVertex> vertices;
    /// Triangles as vertex indices; a triangle (a, b, c) faces the side of cross(b - a, c - a), which is
    /// clockwise seen from the front in this left-handed world. Back faces are culled unless the material is
    /// double-sided. submesh i is the range [submeshStarts[i], submeshStarts[i+1]).
    std::vector<std::uint32_t> indices;
    std::vector<std::uint32_t> submeshStarts{0};
    /// Empty for an ordinary mesh. Otherwise one entry per vertex: which of its renderer's pieces carries the
    /// vertex (MeshRenderer::SetPieces); the vertex is then in that piece's own space, and the bounds are in
    /// the renderer's space, as the pieces stand when the mesh is made.
    std::vector<std::uint8_t> pieces;
    Vector3 boundsMin{0, 0, 0}, boundsMax{0, 0, 0};
    /// Bumped on every change after the first upload, so the renderer re-uploads.
    unsigned version = 1;
    /// For a mesh that nothing reads on the CPU once made (a merged model): the renderer lets go of its
    /// vertices when they are on the GPU, and reads them back before it goes itself. Indices, submeshes,
    /// pieces and bounds stay.
    bool releaseAfterUpload = false;

    std::size_t SubmeshCount() const { return submeshStarts.size(); }
    std::size_t TriangleCount() const { return indices.size() / 3; }
    void RecomputeBounds();
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace Engine
