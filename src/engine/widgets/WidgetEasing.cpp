/*
 * ApplyEase clamps the factor to 0..1 and maps it through the chosen curve; each curve starts at 0
 * and ends at 1, within float rounding.
 */
#include "engine/widgets/WidgetEasing.h"

#include <cmath>
#include <numbers>

namespace Engine {

const std::vector<std::string_view>& WidgetEaseNames() {
    // The order must match WidgetEase, as the index is the enum value.
    static const std::vector<std::string_view> names{"Linear",   "EaseIn",    "EaseOut", "EaseInOut",
                                                     "BounceIn", "BounceOut", "BackOut"};
    return names;
}

namespace {
float Bounce(float t) {
    // Four decaying hops that land on 1.
    constexpr float n = 7.5625f, d = 2.75f;
    // Since n equals d squared, this arc reaches exactly 1 at t = 1/d. Each later hop shifts t to
    // its own middle and dips less: to 0.75, 0.9375, then 0.984375.
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    return t -= 2.625f / d, n * t * t + 0.984375f;
}
}  // namespace

float ApplyEase(WidgetEase ease, float t) {
    constexpr float pi = std::numbers::pi_v<float>;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    switch (ease) {
        case WidgetEase::Linear:
            return t;
        case WidgetEase::EaseIn:
            return 1 - std::cos(t * pi * 0.5f);
        case WidgetEase::EaseOut:
            return std::sin(t * pi * 0.5f);
        case WidgetEase::EaseInOut:
            return 0.5f - 0.5f * std::cos(t * pi);
        case WidgetEase::BounceIn:
            // BounceOut run backwards and upside down.
            return 1 - Bounce(1 - t);
        case WidgetEase::BounceOut:
            return Bounce(t);
        case WidgetEase::BackOut: {
            constexpr float s = 1.70158f;  // about 10% overshoot
            const float u = t - 1;
            // At t = 0, u is -1 and the sum is 0; near t = 0.58 it peaks at about 1.1, so callers
            // must accept results above 1.
            return u * u * ((s + 1) * u + s) + 1;
        }
    }
    return t;
}

}  // namespace Engine
