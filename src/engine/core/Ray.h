#pragma once
/// A half-line in world space: what a camera casts through a screen point and what physics queries take.
#include "engine/core/Math.h"

namespace Engine {

struct Ray {
    Vector3 origin{0, 0, 0};
    Vector3 direction{0, 0, 1};  ///< Need not be unit length; queries normalise it.

    /// The point `distance` world units along the normalised direction.
    Vector3 GetPoint(float distance) const { return origin + glm::normalize(direction) * distance; }
};

}  // namespace Engine
