#pragma once
/// Frame time. The host paces at 60 frames a second and caps one frame at 1/30 s, so that nothing tunnels.
#include <cstdint>

namespace Engine::Time {

constexpr float kMaxDelta = 1.0f / 30.0f;

/// Scaled seconds of this frame: the real frame time (capped) times the time scale.
float Delta();
/// Real seconds of this frame, capped, whatever the time scale.
float UnscaledDelta();
/// Scaled seconds since start.
double Now();
/// Real seconds since start.
double UnscaledNow();
std::uint64_t FrameCount();
float Scale();
void SetScale(float scale);

/// Local wall clock, in seconds since 1970-01-01 00:00 local time (the host's or the playtest's clock).
double LocalWallClock();

/// Advances a frame; called by the frame loop with the host's real frame time and wall clock.
void BeginFrame(float realDelta, double localWallClock);
/// Back to frame 0, scale 1 (tests).
void Reset();

}  // namespace Engine::Time
