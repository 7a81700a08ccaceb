/*
 * Keeps two sets of values, the wanted target, distance and tilt and the current ones, and damps
 * the second towards the first each LateUpdate. Place then derives the camera's transform from the
 * current set alone.
 */
#include "engine/animation/FollowCamera.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace Engine {

void FollowCamera::LoadFields(const Fields& fields) {
    fields.Read("distance", m_distance);
    fields.Read("tilt", m_tilt);
    fields.Read("yaw", m_yaw);
    fields.Read("smoothTime", m_smoothTime);
    fields.Read("zoomTime", m_zoomTime);
}

// Starts settled at the loaded distance and tilt, so the first frames show no zoom.
void FollowCamera::Awake() {
    m_currentDistance = m_distance;
    m_currentTilt = m_tilt;
    Place();
}

void FollowCamera::JumpTo(Vector3 position, bool snap) {
    m_target = m_focus = position;
    // Left-over speed would carry the focus past the new position.
    m_velocity = {0, 0, 0};
    if (snap) {
        m_currentDistance = m_distance;
        m_currentTilt = m_tilt;
        m_distanceVelocity = m_tiltVelocity = 0;
    }
    Place();
}

void FollowCamera::Step(float dt) {
    if (dt > 0) {
        m_focus = SmoothDamp(m_focus, m_target, m_velocity, m_smoothTime, dt);
        m_currentDistance = SmoothDamp(m_currentDistance, m_distance, m_distanceVelocity, m_zoomTime, dt);
        m_currentTilt = SmoothDamp(m_currentTilt, m_tilt, m_tiltVelocity, m_zoomTime, dt);
    }
    // Placed even when dt is 0, so a changed yaw or focus still shows.
    Place();
}

void FollowCamera::LateUpdate() {
    Step(Time::Delta());
}

// Backs away from the focus along the view direction: distance 100 at tilt 45 puts the camera
// about 70.7 up and 70.7 back.
void FollowCamera::Place() {
    const Quaternion rotation = QuaternionFromEuler({m_currentTilt, m_yaw, 0});
    const Vector3 forward = rotation * kForward;
    transform().SetPositionAndRotation(m_focus - forward * m_currentDistance, rotation);
}

}  // namespace Engine
