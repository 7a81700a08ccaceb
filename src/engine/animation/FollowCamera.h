#pragma once
/// The hub's strategy-style camera rig: looks down at a focus point from a distance and a tilt, and glides
/// after a target position. Put it on the camera's object; the camera looks along its +z. Whoever drives it
/// sets the distance, tilt and target every frame; it moves in LateUpdate, after them.
///
/// Fields: "distance" (units from focus to camera, 100), "tilt" (degrees down from level, 45), "yaw" (degrees
/// of heading about y, 0), "smoothTime" (seconds the focus takes to catch up, 0.3), "zoomTime" (seconds
/// distance and tilt take to settle, 0.3).
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class FollowCamera : public Component {
public:
    void SetDistance(float distance) { m_distance = distance; }
    float distance() const { return m_distance; }
    void SetTilt(float degrees) { m_tilt = degrees; }
    float tilt() const { return m_tilt; }
    /// Moves the focus to position at once. With snap, distance and tilt take their set values at once too;
    /// without, they keep settling.
    void JumpTo(Vector3 position, bool snap = true);
    /// The point to glide to; the focus follows it smoothly, without overshoot.
    void SetTargetPosition(Vector3 position) { m_target = position; }
    Vector3 targetPosition() const { return m_target; }
    /// Where the camera looks now.
    Vector3 focus() const { return m_focus; }

    /// One step of dt seconds towards the target (LateUpdate calls it with the frame time).
    void Step(float dt);

    void LoadFields(const Fields& fields) override;
    void Awake() override;
    void LateUpdate() override;

private:
    void Place();

    float m_distance = 100, m_tilt = 45, m_yaw = 0;
    float m_smoothTime = 0.3f, m_zoomTime = 0.3f;
    float m_currentDistance = 100, m_currentTilt = 45;
    float m_distanceVelocity = 0, m_tiltVelocity = 0;
    Vector3 m_target{0, 0, 0}, m_focus{0, 0, 0}, m_velocity{0, 0, 0};
};

}  // namespace Engine
