/*
 * Converts between Euler angles and quaternions, builds look rotations and smooths values towards
 * a target. Both Euler functions rely on the same order, y * x * z, so a change in one must be
 * made in the other.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Quaternion QuaternionFromEuler(Vector3 d) {
    const Vector3 r = glm::radians(d);
    const Quaternion qx = glm::angleAxis(r.x, Vector3{1, 0, 0});
    const Quaternion qy = glm::angleAxis(r.y, Vector3{0, 1, 0});
    const Quaternion qz = glm::angleAxis(r.z, Vector3{0, 0, 1});
    return qy * qx * qz;  // z is applied first
}

Vector3 EulerFromQuaternion(Quaternion q) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // m = Ry * Rx * Rz; m[col][row].
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx), y, z;
    // Near x = ±90 degrees, y and z turn about the same axis and cannot be told apart, so z is set
    // to 0 and y takes the whole turn.
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    auto wrap = [](float deg) {
        deg = std::fmod(deg, 360.0f);
        // fmod keeps the sign, so -90 becomes 270 here.
        return deg < 0 ? deg + 360.0f : deg;
    };
    return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    if (glm::length(forward) < 1e-6f) return Quaternion{1, 0, 0, 0};
    const Vector3 f = glm::normalize(forward);
    Vector3 r = glm::cross(up, f);
    // When up is parallel to forward their cross product vanishes; for f = (0, 1, 0) this gives r
    // = (0, 0, 1).
    if (glm::length(r) < 1e-6f) r = glm::cross(Vector3{1, 0, 0}, f);
    r = glm::normalize(r);
    const Vector3 u = glm::cross(f, r);
    return glm::quat_cast(glm::mat3(r, u, f));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt, float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    // Limits the distance acted on: maxSpeed 10 and smoothTime 0.5 allow at most 5 units.
    const float change = std::clamp(current - target, -maxChange, maxChange);
    const float goal = current - change;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = goal + (change + temp) * e;
    // Going from 0 to 10, an out of 10.2 is set to 10 and the velocity to 0.
    if ((target - current > 0) == (out > target)) {  // never overshoot
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

Vector3 SmoothDamp(Vector3 c, Vector3 t, Vector3& v, float smoothTime, float dt, float maxSpeed) {
    // Each axis is smoothed alone, so maxSpeed limits each component, not the vector's length.
    return {SmoothDamp(c.x, t.x, v.x, smoothTime, dt, maxSpeed), SmoothDamp(c.y, t.y, v.y, smoothTime, dt, maxSpeed),
            SmoothDamp(c.z, t.z, v.z, smoothTime, dt, maxSpeed)};
}

}  // namespace Engine
