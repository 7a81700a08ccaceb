#pragma once
/// The hit shake of the run camera: a random sideways and vertical jolt of the rig's first child that
/// shrinks frame by frame and ends after a fixed span of game time. Never along the running axis.
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "run/camera/CameraConfig.h"

namespace Engine {
class Transform;
}

namespace CustomGame {

class ShakeCamera {
public:
    ShakeCamera(Engine::Transform& transform, const CameraConfig& config);

    /// Starts, or restarts from frame 1.
    void StartShake();
    void Update();
    /// Stops at once and puts the object back.
    void QuickStopSharkCamera();
    bool IsShaking() const { return m_shake; }
    int ShakeFrame() const { return m_shakeFrame; }

private:
    float m_shakeTime;
    float m_strong;
    float m_weaken;
    Engine::Vector3 m_deltaPos{0, 0, 0};
    Engine::Vector3 m_oriPosition;
    bool m_shake = false;
    int m_shakeFrame = 1;
    Engine::Transform* m_transform;
    float m_hasShakeTime = 0;
    Engine::Random::Stream m_random;  // a look: kept off the game's own random source
};

}  // namespace CustomGame
