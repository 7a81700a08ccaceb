/*
 * Turns linear progress into eased progress through a table of stateless functions, one per Ease
 * value. Evaluate clamps its input, then indexes the table with the enum's number, so the table
 * must follow the enum's order. EaseFromName makes the reverse trip from a data file's name, using
 * the position in kEaseNames.
 */
#include "engine/animation/Easing.h"

#include <cmath>

namespace Engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;             // the usual overshoot, about 10%
constexpr float kBackInOut = kBack * 1.525f;  // the same overshoot on each half

// Four parabolas, the first three meeting their neighbours at height 1, where the ball lands. For
// t = 0.5 the second applies: t becomes about -0.045 and the result is 0.0156 + 0.75 = 0.766.
float BounceOut(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float ElasticOut(float t) {
    // The ends are returned exactly; at t = 1 the formula would leave about 1.0005.
    if (t <= 0 || t >= 1) return t;
    return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
}

using Curve = float (*)(float);

constexpr std::array<Curve, static_cast<std::size_t>(Ease::Count)> kCurves{
    [](float t) { return t; },
    [](float t) { return t * t; },
    [](float t) { return 1 - (1 - t) * (1 - t); },
    [](float t) { return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); },
    [](float t) { return t * t * t; },
    [](float t) { return 1 - (1 - t) * (1 - t) * (1 - t); },
    [](float t) { return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t); },
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return std::sin(t * kPi / 2); },
    [](float t) { return 0.5f * (1 - std::cos(t * kPi)); },
    [](float t) { return t * t * ((kBack + 1) * t - kBack); },
    [](float t) {
        const float u = t - 1;
        return 1 + u * u * ((kBack + 1) * u + kBack);
    },
    [](float t) {
        // Half of a back-in curve run at 2t: t = 0.25 gives about -0.1, below the start.
        if (t < 0.5f) return 2 * t * t * ((kBackInOut + 1) * 2 * t - kBackInOut);
        const float u = 2 * t - 2;
        return 0.5f * (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2);
    },
    [](float t) { return 1 - ElasticOut(1 - t); },
    [](float t) { return ElasticOut(t); },
    [](float t) { return t < 0.5f ? 0.5f * (1 - ElasticOut(1 - 2 * t)) : 0.5f * (1 + ElasticOut(2 * t - 1)); },
    [](float t) { return 1 - BounceOut(1 - t); },
    [](float t) { return BounceOut(t); },
    [](float t) { return t < 0.5f ? 0.5f * (1 - BounceOut(1 - 2 * t)) : 0.5f * (1 + BounceOut(2 * t - 1)); },
};

}  // namespace

float Evaluate(Ease ease, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    const auto i = static_cast<std::size_t>(ease);
    // Ease::Count or a bad cast falls back to linear.
    if (i >= kCurves.size()) return t;
    return kCurves[i](t);
}

// The match is exact, case included.
std::optional<Ease> EaseFromName(std::string_view name) {
    for (std::size_t i = 0; i < kEaseNames.size(); ++i)
        if (kEaseNames[i] == name) return static_cast<Ease>(i);
    return std::nullopt;
}

}  // namespace Engine
