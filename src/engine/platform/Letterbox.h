#pragma once
/// Where the game's 9:16 picture sits in a window's drawable: as large as fits, centred, with black bars.
/// Pixels, from the bottom left of the drawable.
#include "engine/core/Math.h"

namespace Engine {

struct Letterbox {
    int x = 0, y = 0, width = 1, height = 1;

    static Letterbox Fit(int drawableWidth, int drawableHeight);
    /// A window point (points from the top left, as the window reports the mouse) in picture pixels from
    /// the bottom left; scale = drawable pixels per window point.
    Vector2 ToPicture(Vector2 windowPoint, Vector2 scale, int drawableHeight) const;
    bool Contains(Vector2 picturePoint) const;
};

}  // namespace Engine
