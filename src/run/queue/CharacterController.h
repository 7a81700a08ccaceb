#pragma once
/// The invisible object that leads the queue in a run: it carries the queue's capsule, two buffs' effects
/// and the animated layers that shape the trail. Every frame it turns by the player's steering, moves along
/// its heading at a speed that grows with the distance run, and reports its pose to the trail, its speed to
/// the camera and its x to the course. The dinosaurs of the queue follow its path; it is not one of them.
#include <array>

#include "engine/core/Math.h"
#include "frame/observers/NormalObserver.h"
#include "frame/util/Util.h"
#include "run/character/CharacterConfig.h"

namespace Engine {
class Collider;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace CustomGame {

class RecyclableEventArgs;

/// The head mover's speeds and scales; speeds in units per second, the heading in degrees.
struct CharacterControllerState {
    float CurSpeed = 0;   ///< Along the heading.
    float CurXSpeed = 0;  ///< Forward component; also what the camera is told.
    float CurZSpeed = 0;  ///< Sideways, before the heading correction.
    float CurSpeedScale = 1;
    float CurDistanceAddSpeedScale = 1;
    float CurBuffSpeedScale = 1;  ///< Written by the character manager every frame.
    float CurAbleSpeedScale = 1;  ///< Written as 1 by the character manager every frame.
    float CurGameStateSpeedScale = 1;
    float CurZSpeedScale = 0;     ///< Steering, -1..1.
    float TargetZSpeedScale = 0;  ///< What the steering eases to.
    float CurYRotation = 0;

    void Init() { *this = CharacterControllerState{}; }
};

class CharacterController : public NormalObserver {
public:
    static constexpr const char* kTemplatePath = "Prefab/Character/CharacterController";

    /// Instantiates the template (under `parent` when given) and runs Init.
    CharacterController(const CharacterControllerParameters& parameters, float baseScale,
                        Engine::GameObject* parent = nullptr);
    ~CharacterController() override;

    void Init();
    /// Leaves the three handlers, then Init; at every run start and replay.
    void Reset();
    /// The frame step; the character manager calls it after UpdateScale.
    void Update();
    void UpdateScale(float scale);

    Engine::Vector3 GetControlPosition() const;
    void SetControlPosition(Engine::Vector3 position);
    void ShowCapsuleCollider();
    void HideCapsuleCollider();
    void ShowSpeedupBuffEffect();
    void HideSpeedupBuffEffect();
    void ShowIgnoreWaterBuffEffect();
    void HideIgnoreWaterBuffEffect();
    void Relive();
    void StartChangeTheme();
    void FinishChangeTheme() { ShowCapsuleCollider(); }
    void Dead() { HideCapsuleCollider(); }
    void ShowCloneEffect();
    void BulletFly();

    bool IsCapsuleShown() const { return m_showCollider; }
    /// The run scene's head mover (there is one, owned by the character manager); null when none exists.
    static CharacterController* Live() { return s_live; }

    CharacterControllerState ControllerState;
    CharacterControllerParameters ControllerParameters;
    Engine::Transform* Transform = nullptr;

private:
    void ChangeZSpeedScale(void* sender, RecyclableEventArgs* args);
    void HeadDirectionBackToMiddle(void* sender, RecyclableEventArgs* args);
    void ShowUfoLandEffect(void* sender, RecyclableEventArgs* args);
    void UpdateScales();

    Engine::Collider* m_capsuleCollider = nullptr;
    bool m_showCollider = true;
    std::array<Engine::ParticleSystem*, 2> m_speedUpEffectArray{};
    Engine::ParticleSystem* m_ignoreWaterEffect = nullptr;
    float m_baseScale = 1;
    Engine::Vector3 m_oriScale{1};
    FloatUnionLong m_sqrtCache;
    static inline CharacterController* s_live = nullptr;
};

}  // namespace CustomGame
