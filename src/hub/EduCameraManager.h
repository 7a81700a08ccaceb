#pragma once
/// Places the hub camera for each hub view: gives the follow rig a distance, a tilt and a target every frame,
/// and moves the pan point smoothly for the overview, where drags pan it.
#include <vector>

#include "engine/core/Math.h"
#include "frame/state/EduStateManager.h"

namespace Engine {
class Camera;
class FollowCamera;
class Transform;
}  // namespace Engine

namespace CustomGame {

/// Set in the scene. Distances in world units, tilts in degrees down from level.
struct EduCameraConfig {
    /// Slots of ThemeTargetPositionList.
    static constexpr int kPrepareSlot = 0;
    static constexpr int kStartSlot = 1;
    static constexpr int kPanSlot = 2;
    static constexpr int kPartySlot = 3;
    static constexpr int kFirstIslandSlot = 6;
    static constexpr int kSlotCount = 16;

    Engine::FollowCamera* CameraController = nullptr;
    float MoveSpeed = 0;
    float LevelPrepareDistance = 0, Level0Distance = 0, Level1Distance = 0, Level2Distance = 0,
          VendingMachineDistance = 0, PartyDefaultDistance = 0, PartyScoreDistance = 0, StartDistance = 0;
    float LevelPrepareTilt = 0, Level0Tilt = 0, Level1Tilt = 0, Level2Tilt = 0, VendingMachineTilt = 0,
          PartyDefaultTilt = 0, PartyScoreTilt = 0, StartTilt = 0;
    std::vector<Engine::Transform*> ThemeTargetPositionList;
    /// Indexed by theme.
    std::vector<Engine::Transform*> VendingMachineTargetPositionList;
    std::vector<Engine::Vector3> Level1PositionConfigList;
    /// Indexed by PartyState.
    std::vector<Engine::Vector3> PartyPositionConfigList;
    std::vector<float> PartyDistanceConfigList;
    std::vector<float> PartyTiltConfigList;
};

class EduCameraManager {
public:
    /// Seconds the pan point takes to catch up with the pan target.
    static constexpr float kPanSmoothTime = 0.3f;

    explicit EduCameraManager(EduCameraConfig config);

    void Update();
    void UpdateCameraPosition();
    /// A drag's offset from where it began; pans only in the overview.
    void UpdateCameraTargetPosition(Engine::Vector3 offset);
    void ResetOriPosition();
    /// The screen position (pixels, bottom left; z the distance ahead) of theme island islandIndex.
    Engine::Vector3 GetScreenPosition(int islandIndex) const;

    Engine::Camera* Camera() const { return m_camera; }
    Engine::Vector3 PanTarget() const { return m_targetPosition; }
    Engine::Vector3 PanOrigin() const { return m_oriPosition; }
    Engine::Transform* Target() const { return m_targetTransform; }

private:
    Engine::Transform* Slot(int slot) const;
    void JumpPan(Engine::Vector3 position);

    Engine::Camera* m_camera = nullptr;
    Engine::Transform* m_targetTransform = nullptr;
    EduCameraConfig m_config;
    PartyState m_partyState = PartyState::Prepare;
    float m_partyDistance = 0, m_partyTilt = 0;
    Engine::Vector3 m_oriPosition{0, 0, 0};
    Engine::Vector3 m_targetPosition{0, 0, 0};
    Engine::Vector3 m_verty{0, 0, 0};
    EduState m_lastFrameState = EduState::LevelPrepare;
};

}  // namespace CustomGame
