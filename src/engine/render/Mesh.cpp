/*
 * Fits a mesh's bounds to its vertices, starting from the first one so that the origin is not
 * wrongly included.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace Engine {

void Mesh::RecomputeBounds() {
    if (vertices.empty()) {
        boundsMin = boundsMax = {0, 0, 0};
        return;
    }
    boundsMin = boundsMax = vertices[0].position;
    for (const auto& v : vertices) {
        boundsMin = glm::min(boundsMin, v.position);
        boundsMax = glm::max(boundsMax, v.position);
    }
}

}  // namespace Engine
