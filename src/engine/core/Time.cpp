/*
 * Holds the frame clock as globals that BeginFrame updates once a frame and the getters read, so
 * time stands still within a frame.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine::Time {
namespace {
float g_delta = 0, g_unscaled = 0, g_scale = 1;
double g_now = 0, g_unscaledNow = 0, g_wall = 0;
std::uint64_t g_frames = 0;
}  // namespace

float Delta() {
    return g_delta;
}
float UnscaledDelta() {
    return g_unscaled;
}
double Now() {
    return g_now;
}
double UnscaledNow() {
    return g_unscaledNow;
}
std::uint64_t FrameCount() {
    return g_frames;
}
float Scale() {
    return g_scale;
}
void SetScale(float scale) {
    // A negative scale becomes 0, so scaled time can pause but not run backwards.
    g_scale = std::max(0.0f, scale);
}
double LocalWallClock() {
    return g_wall;
}

void BeginFrame(float realDelta, double localWallClock) {
    // A 0.5 s hitch counts as 1/30 s, and a negative delta as 0.
    g_unscaled = std::clamp(realDelta, 0.0f, kMaxDelta);
    g_delta = g_unscaled * g_scale;
    g_now += g_delta;
    g_unscaledNow += g_unscaled;
    g_wall = localWallClock;
    ++g_frames;
}

void Reset() {
    g_delta = g_unscaled = 0;
    g_scale = 1;
    g_now = g_unscaledNow = 0;
    g_frames = 0;
}

}  // namespace Engine::Time
