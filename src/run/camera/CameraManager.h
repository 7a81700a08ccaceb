#pragma once
/// The run camera, the sixth manager. A rig travels with the head of the queue: its root runs along x at
/// the head's speed, a parent eases the sideways jumps of the head, and the camera inside pulls back a step
/// for each dinosaur that joins and comes nearer for each that leaves, follows the head's lateral position,
/// shakes on hits and shows speed streaks when the head runs fast. One camera per island; only the current
/// island's is on. It also plays the camera's part of the opening show.
#include <array>
#include <memory>
#include <optional>

#include "engine/core/Math.h"
#include "frame/managers/BaseManager.h"
#include "run/camera/CameraConfig.h"
#include "run/camera/ShakeCamera.h"

namespace Engine {
class Camera;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace CustomGame {

class PrefabElement;
class RecyclableEventArgs;

enum class CameraEffectType : int { NoCameraEffect = 0, PixeEffect = 1, CameraEffectTypeNumber = 2 };

/// A screen effect of the camera; none is shown.
class CameraEffect {
public:
    void Init() { m_curShowEffect = CameraEffectType::NoCameraEffect; }
    void ChangeToEffect(CameraEffectType type) { m_curShowEffect = type; }
    void Update() {}
    void UpdatePixeEffect() {}
    CameraEffectType CurShowEffect() const { return m_curShowEffect; }

private:
    CameraEffectType m_curShowEffect = CameraEffectType::NoCameraEffect;
};

class CameraManager : public BaseManager {
public:
    static constexpr int kIslandCameraCount = 9;

    /// Binds the scene's rig ("CameraController") and the object tagged "UICamera"; a missing part of the
    /// rig throws std::runtime_error naming it.
    CameraManager() : CameraManager(CameraConfig::FromGlobalConfig()) {}
    explicit CameraManager(CameraConfig config);
    ~CameraManager() override;

    void Awake() override { m_hasInit = false; }
    void Init() override;
    void Update() override;
    void Reset() override;

    void CameraAway(void* sender, RecyclableEventArgs* args);
    void CameraNear(void* sender, RecyclableEventArgs* args);
    void CameraParentMove(void* sender, RecyclableEventArgs* args);
    void UpdateCameraControllerSpeed(void* sender, RecyclableEventArgs* args);
    void CameraShake(void* sender, RecyclableEventArgs* args);

    /// The opening show's UFO rides under the rig's anchor until the show ends.
    void ShowStartAnimator();
    void FinishShowStartAnimator();
    /// The island change's last camera step: folds the parent offset into the root and turns on the new
    /// island's camera.
    void UpdateTheme();
    Engine::Vector3 WorldToScreenPoint(Engine::Vector3 position) const;
    float ControllerSpeed() const { return m_state.CurControllerSpeed; }
    void StateDebug() const;

    const CameraState& State() const { return m_state; }
    Engine::Camera* RenderCamera() const { return m_renderCamera; }

    Engine::Transform* Controller = nullptr;
    Engine::Transform* MainParent = nullptr;
    Engine::Transform* Main = nullptr;
    Engine::Transform* Ui = nullptr;
    std::optional<ShakeCamera> Shake;
    CameraEffect Effect;
    Engine::Transform* ReferUfo = nullptr;

private:
    void SwitchIslandCamera();
    void UpdateRig();
    void UpdateSpeedEffect();

    Engine::Transform* m_startAnimatorUfoOriParent = nullptr;
    PrefabElement* m_startAnimatorUfo = nullptr;
    CameraConfig m_conifg;
    CameraState m_state;
    Engine::ParticleSystem* m_speedUpEffectLeft = nullptr;
    Engine::ParticleSystem* m_speedUpEffectRight = nullptr;
    Engine::GameObject* m_shadowController = nullptr;
    std::array<Engine::GameObject*, kIslandCameraCount> m_cameraArray{};
    Engine::Camera* m_renderCamera = nullptr;
};

}  // namespace CustomGame
