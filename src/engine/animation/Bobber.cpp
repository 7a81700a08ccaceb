/*
 * Sways an object on a sine around the local pose stored in Awake. Update computes each pose from
 * that base, not from the last frame, so nothing drifts.
 */
#include "engine/animation/Bobber.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {
constexpr float kTwoPi = 6.28318530718f;

Random::Stream& LooksStream() {
    static Random::Stream stream(0xB0BB1E5ull);
    return stream;
}
}  // namespace

void Bobber::LoadFields(const Fields& fields) {
    fields.Read("position", position);
    fields.Read("rotation", rotation);
    fields.Read("scale", scale);
    fields.Read("period", period);
    fields.Read("phase", phase);
    fields.Read("randomPhase", randomPhase);
    fields.Read("unscaledTime", unscaledTime);
}

void Bobber::Awake() {
    m_basePosition = transform().localPosition();
    m_baseRotation = transform().localRotation();
    m_baseScale = transform().localScale();
    if (randomPhase) phase = LooksStream().Value();
}

void Bobber::Update() {
    const float dt = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    // A zero period would divide by zero below; without elapsed time the pose stays as it is.
    if (dt <= 0 || period <= 0) return;
    m_time = std::fmod(m_time + dt, period);
    // Phase counts in periods: 0.25 at time 0 gives sin(π/2) = 1, the full amplitude.
    const float s = std::sin(kTwoPi * (m_time / period + phase));
    Transform& t = transform();
    // Parts with zero amplitude are not written, leaving them free for other code to move.
    if (position != Vector3{0, 0, 0}) t.SetLocalPosition(m_basePosition + position * s);
    if (rotation != Vector3{0, 0, 0}) t.SetLocalRotation(m_baseRotation * QuaternionFromEuler(rotation * s));
    if (scale != Vector3{0, 0, 0}) t.SetLocalScale(m_baseScale + scale * s);
}

}  // namespace Engine
