/*
 * Runs the hub camera from the shared hub state once per frame. Update first damps the pan point,
 * then turns the current view into a distance, a tilt and a target, and hands these to the follow
 * rig last. The overview's target is the pan slot itself, so a drag reaches the rig in two steps:
 * it moves the pan target, and the pan transform follows over later frames. The previous frame's
 * view is kept so that pan jumps happen on entering a view, not while staying in it.
 */
#include "hub/EduCameraManager.h"

#include "data/GameData.h"
#include "engine/animation/FollowCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "hub/EduCharacterContainer.h"
#include "hub/EduManager.h"
#include "hub/HubData.h"

namespace CustomGame {
namespace {

using Cfg = EduCameraConfig;

// The index is tested as a signed int before it is converted, so a negative one gives null instead
// of a huge offset. The pointer refers into the list and holds only until the list is resized.
template <typename T>
const T* At(const std::vector<T>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? &list[std::size_t(i)] : nullptr;
}

}  // namespace

EduCameraManager::EduCameraManager(EduCameraConfig config) : m_config(std::move(config)) {
    if (m_config.CameraController) m_camera = m_config.CameraController->gameObject().GetComponent<Engine::Camera>();
    m_targetTransform = Slot(Cfg::kPrepareSlot);
    m_verty = {0, 0, 0};
    m_partyState = PartyState::Prepare;
    m_partyDistance = m_config.PartyDefaultDistance;
    m_partyTilt = m_config.PartyDefaultTilt;
    // Theme ids start at 0 and islands at slot 6, so theme 2 reads slot 8.
    if (Engine::Transform* island = Slot(Hub::Game().SelectThemeId + Cfg::kFirstIslandSlot))
        JumpPan(island->position());
    if (Engine::FollowCamera* rig = m_config.CameraController) {
        rig->SetDistance(m_config.LevelPrepareDistance);
        rig->SetTilt(m_config.LevelPrepareTilt);
        // The rig jumps here, where Update only sets a target position, so the hub opens already
        // placed.
        if (m_targetTransform) rig->JumpTo(m_targetTransform->position(), true);
    }
    m_lastFrameState = Hub::State().State;
}

// Null means either a slot outside the list or an entry left empty; callers make one test for
// both.
Engine::Transform* EduCameraManager::Slot(int slot) const {
    const auto* t = At(m_config.ThemeTargetPositionList, slot);
    return t ? *t : nullptr;
}

// Origin, target and transform move together: a target left behind would pull the pan point back
// on the next damping step.
void EduCameraManager::JumpPan(Engine::Vector3 position) {
    m_oriPosition = position;
    m_targetPosition = position;
    if (Engine::Transform* pan = Slot(Cfg::kPanSlot)) pan->SetPosition(position);
}

void EduCameraManager::UpdateCameraPosition() {
    Engine::Transform* pan = Slot(Cfg::kPanSlot);
    if (!pan) return;
    pan->SetPosition(
        Engine::SmoothDamp(pan->position(), m_targetPosition, m_verty, kPanSmoothTime, Engine::Time::Delta()));
}

void EduCameraManager::Update() {
    UpdateCameraPosition();
    const EduStateManager& edu = Hub::State();
    // The party values are read from the lists only when the party state changes. A list too short
    // for the new state leaves the earlier value in force, at first the party default.
    if (edu.PartyState != m_partyState) {
        m_partyState = edu.PartyState;
        const int i = static_cast<int>(m_partyState);
        if (const auto* p = At(m_config.PartyPositionConfigList, i))
            if (Engine::Transform* party = Slot(Cfg::kPartySlot)) party->SetPosition(*p);
        if (const auto* d = At(m_config.PartyDistanceConfigList, i)) m_partyDistance = *d;
        if (const auto* t = At(m_config.PartyTiltConfigList, i)) m_partyTilt = *t;
    }

    const GameData& game = Hub::Game();
    const EduState state = edu.State;
    float distance = 0, tilt = 0;
    // Starts from the last target, so a case that finds nothing better keeps it.
    Engine::Transform* target = m_targetTransform;
    switch (state) {
        case EduState::LevelPrepare:
            distance = m_config.LevelPrepareDistance, tilt = m_config.LevelPrepareTilt;
            target = Slot(Cfg::kPrepareSlot);
            break;
        case EduState::Level0:
        case EduState::TutorialLevel0:
            distance = m_config.Level0Distance, tilt = m_config.Level0Tilt;
            target = Slot(Cfg::kPanSlot);
            break;
        case EduState::Level1:
        case EduState::TutorialLevel1:
            distance = m_config.Level1Distance, tilt = m_config.Level1Tilt;
            target = Slot(game.SelectThemeId + Cfg::kFirstIslandSlot);
            break;
        case EduState::Level2:
        case EduState::TutorialLevel2: {
            distance = m_config.Level2Distance, tilt = m_config.Level2Tilt;
            // Without a container for the selected dinosaur the camera keeps its target.
            if (Engine::Transform* t = EduManager::Instance().GetCharacterCameraTargetTransform(game.SelectCharacterId))
                target = t;
            break;
        }
        case EduState::VendingMachine: {
            distance = m_config.VendingMachineDistance, tilt = m_config.VendingMachineTilt;
            // This list is indexed by the theme id itself, without the island slot offset.
            const auto* t = At(m_config.VendingMachineTargetPositionList, game.SelectThemeId);
            if (t && *t) target = *t;
            break;
        }
        case EduState::Party:
            distance = m_partyDistance, tilt = m_partyTilt;
            target = Slot(Cfg::kPartySlot);
            break;
        case EduState::RunStart:
            distance = m_config.StartDistance, tilt = m_config.StartTilt;
            target = Slot(Cfg::kStartSlot);
            break;
    }
    // A null slot does not clear the target; the rig stays on the last one that was found.
    if (target) m_targetTransform = target;

    // The jumps come before the rig is given its target, so the rig reads the pan slot at its new
    // place in the same frame.
    if (state != m_lastFrameState) {
        if (state == EduState::Level0) {
            if (Engine::Transform* start = Slot(game.StartThemeId + Cfg::kFirstIslandSlot)) JumpPan(start->position());
            // After loading the overview opens on the candy island.
            if (m_lastFrameState == EduState::LevelPrepare)
                if (Engine::Transform* candy = Slot(static_cast<int>(ThemeType::ThemeCandy) + Cfg::kFirstIslandSlot))
                    JumpPan(candy->position());
        } else if (state == EduState::TutorialLevel0) {
            if (Engine::Transform* start = Slot(game.StartThemeId + Cfg::kFirstIslandSlot)) JumpPan(start->position());
        }
    }
    if (Engine::FollowCamera* rig = m_config.CameraController) {
        rig->SetDistance(distance);
        rig->SetTilt(tilt);
        if (m_targetTransform) rig->SetTargetPosition(m_targetTransform->position());
    }
    m_lastFrameState = state;
}

void EduCameraManager::UpdateCameraTargetPosition(Engine::Vector3 offset) {
    if (Hub::State().State != EduState::Level0) return;
    // The offset counts from the drag's start, not from the last call: with the origin at 10,
    // offsets 3 and then 5 give 13 and 15, not 18.
    m_targetPosition = m_oriPosition + offset;
}

// Makes the current pan target the origin of the next drag; without it the next offset would start
// again from the old origin.
void EduCameraManager::ResetOriPosition() {
    m_oriPosition = m_targetPosition;
}

Engine::Vector3 EduCameraManager::GetScreenPosition(int islandIndex) const {
    Engine::Transform* target = Slot(islandIndex + Cfg::kFirstIslandSlot);
    Engine::Log::Info("Island screen position: index {}, target {}", islandIndex,
                      target ? target->gameObject().name() : std::string("none"));
    // A zero vector stands for no camera or no such island, so callers cannot tell it from a real
    // point at zero.
    if (!m_camera || !target) return {0, 0, 0};
    return m_camera->WorldToScreenPoint(target->position());
}

}  // namespace CustomGame
