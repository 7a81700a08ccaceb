#pragma once
/// The behaviour of a dinosaur on the course before it joins the queue. A found dinosaur waits still until
/// the head touches it or leaves it behind. One not yet found is shown large and runs wild once the head
/// comes near: it runs ahead, dodges when the head lines up with it, drops special items, and loses a
/// level of craze for every bullet; at level 0 it turns dizzy, shrinks and slows so that it can be caught.
namespace Engine {
class Transform;
}

#include "engine/core/Math.h"

namespace CustomGame {

struct CharacterControllerState;

enum class AiType : int { Static = 0, Dynamics = 1 };
enum class AiState : int { StaticShow = 0, Crazy = 1, Dizzy = 2, RunArray = 3, Hide = 4, Cached = 5 };
/// The dodge cycle.
enum class AiCrazyState : int { Normal = 0, ReadyForAvoid = 1, StartAvoid = 2, Avoid = 3 };

/// Times in seconds of game time, angles in degrees.
struct CharacterAiState {
    AiType Type = AiType::Static;
    AiState State = AiState::Hide;
    AiCrazyState CrazyState = AiCrazyState::Normal;
    float CharacterCrazyTime = 0;      ///< Time left running wild.
    float CharacterAvoidWaitTime = 0;  ///< Delay before a dodge.
    float CharacterAvoidOffset = 0;    ///< Sideways distance from the head at which a dodge ends.
    float ChangeRotationUnitTime = 2;  ///< Carried, not read.
    float ChangeRotationLastTime = 0;
    float PlaceSpecialItemUnitTime = 0.1f;
    float PlaceSpecialItemLastTime = 0;
    float TargetRotationY = 0;
    float CurRotationY = 0;
    float RotationYSpeed = 50;  ///< Degrees per second.
    float TargetScale = 1;
    float CurScale = 1;
    float MaxScaleSpeed = 4;  ///< Per second.
    float CurScaleSpeed = 0;
    float CurGlobalScaleTime = 0;
    float CurLastScaleTime = 0;
    float TargetSpeedScale = 0;
    float CurSpeedScale = 0;
    float SpeedScaleSpeed = 0.055f;  ///< Per second.
    int MaxCrazeLevel = 0;
    int CurCrazeLevel = 0;
    float NormalSpeed = 58;  ///< Carried, not read.
};

class CharacterAi {
public:
    CharacterAi(Engine::Transform& root, int elementId, int characterId);

    /// The element is shown: take the head mover and the roster's values afresh.
    void Activity();
    void Disactivity() { m_activity = false; }
    bool IsActivity() const { return m_activity; }
    void Update();
    /// A bullet hit.
    void OnHit();
    /// The dinosaur joined the queue.
    void OnCached();
    void SetTargetScale(float scale);

    AiState GetAiState() const { return m_state.State; }
    int GetCurCrazeLevel() const { return m_state.CurCrazeLevel; }
    /// The element's animator speed: own rate times the head's.
    float GetSpeedScale() const;
    Engine::Vector3 GetScale() const { return Engine::Vector3(m_state.CurScale); }
    const CharacterAiState& State() const { return m_state; }
    void SetElementId(int id) { m_elementId = id; }

private:
    void UpdateStateType(float dt);
    void UpdateRandomTargetRotation(float dt);
    void UpdateRotation(float dt);
    void UpdateScaleSpeed(float dt);
    void UpdateScale(float dt);
    void UpdatePosition(float dt);
    void PlaceSpecialCollider(float dt);
    void HideSelf();
    float HeadX() const;
    float HeadZ() const;

    Engine::Transform* m_transform;
    int m_elementId;
    int m_characterId;
    bool m_activity = false;
    CharacterAiState m_state;
    bool m_finded = false;
    Engine::Transform* m_controlTransform = nullptr;
    const CharacterControllerState* m_controllerState = nullptr;
};

}  // namespace CustomGame
