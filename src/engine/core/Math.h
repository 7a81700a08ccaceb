#pragma once
/// Vectors, quaternions and colours used everywhere. Left-handed, y up: a runner facing +x has its right at -z.
/// Euler angles are degrees, applied z, then x, then y.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

/// Linear RGBA, each 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

/// The rotation of Euler angles in degrees: z first, then x, then y.
Quaternion QuaternionFromEuler(Vector3 degrees);
/// Euler angles in degrees (each in [0, 360)) that give the rotation back.
Vector3 EulerFromQuaternion(Quaternion q);
/// The rotation that turns +z towards forward with y as near to up as possible.
Quaternion LookRotation(Vector3 forward, Vector3 up = {0, 1, 0});

constexpr Vector3 kForward{0, 0, 1};
constexpr Vector3 kUp{0, 1, 0};
constexpr Vector3 kRight{1, 0, 0};

/// Moves current towards target over about smoothTime seconds with no overshoot; velocity carries between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = 1e30f);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = 1e30f);

inline float Clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

}  // namespace Engine
