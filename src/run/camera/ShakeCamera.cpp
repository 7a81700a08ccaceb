/*
 * Displaces one transform around a remembered rest position while a shake runs, and returns it
 * there when the time is up.
 */
#include "run/camera/ShakeCamera.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace CustomGame {

ShakeCamera::ShakeCamera(Engine::Transform& transform, const CameraConfig& config)
    : m_shakeTime(config.ShakeTime),
      m_strong(config.ShakeStrong),
      m_weaken(config.ShakeWeaken),
      m_oriPosition(transform.localPosition()),
      m_transform(&transform) {}

void ShakeCamera::StartShake() {
    m_shake = true;
    m_hasShakeTime = 0;
    m_shakeFrame = 1;
}

void ShakeCamera::Update() {
    if (!m_shake) return;
    m_hasShakeTime += Engine::Time::Delta();
    ++m_shakeFrame;
    // Redraws until the point lies inside the unit ball, which favours no direction as a cube's
    // corners would.
    Engine::Vector3 p;
    do p = {m_random.Range(-1, 1), m_random.Range(-1, 1), m_random.Range(-1, 1)};
    while (glm::dot(p, p) > 1);
    // With strength 2 and weakening 0.5, frame 2 divides by 2, capping the jolt at 1.
    p = p * m_strong / (m_weaken * static_cast<float>(m_shakeFrame) + 1);
    m_deltaPos = {0, p.y, p.z};
    m_transform->SetLocalPosition(m_oriPosition + m_deltaPos);
    if (m_hasShakeTime >= m_shakeTime) QuickStopSharkCamera();
}

void ShakeCamera::QuickStopSharkCamera() {
    m_shake = false;
    m_transform->SetLocalPosition(m_oriPosition);
}

}  // namespace CustomGame
