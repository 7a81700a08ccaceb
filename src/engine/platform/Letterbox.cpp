/*
 * Fits the 9:16 picture into a drawable and maps window points into it.
 */
#include "engine/platform/Letterbox.h"

#include <algorithm>

namespace Engine {

// A 1920x1080 drawable gives a 607x1080 picture at x = 656, y = 0. Sizes below 1 count as 1, so
// the picture is never empty.
Letterbox Letterbox::Fit(int drawableWidth, int drawableHeight) {
    Letterbox box;
    const int w = std::max(drawableWidth, 1), h = std::max(drawableHeight, 1);
    // 9:16 in integers: the wider drawable is limited by its height, the taller by its width.
    if (w * 16 >= h * 9) {
        box.height = h;
        box.width = std::max(1, h * 9 / 16);
    } else {
        box.width = w;
        box.height = std::max(1, w * 16 / 9);
    }
    box.x = (w - box.width) / 2;
    box.y = (h - box.height) / 2;
    return box;
}

Vector2 Letterbox::ToPicture(Vector2 windowPoint, Vector2 scale, int drawableHeight) const {
    const Vector2 pixel = windowPoint * scale;
    // The height minus pixel.y turns top-left into bottom-left origin; points in the bars fall
    // outside Contains.
    return {pixel.x - float(x), float(drawableHeight) - pixel.y - float(y)};
}

bool Letterbox::Contains(Vector2 p) const {
    return p.x >= 0 && p.y >= 0 && p.x < float(width) && p.y < float(height);
}

}  // namespace Engine
