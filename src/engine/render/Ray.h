#pragma once
/// A half-line in world space: what a screen point sees (Camera::ScreenPointToRay), used for raycasts.
#include "engine/core/Math.h"

namespace Engine {

struct Ray {
    Vector3 origin{0, 0, 0};
    Vector3 direction{0, 0, 1};  ///< Unit length.

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
