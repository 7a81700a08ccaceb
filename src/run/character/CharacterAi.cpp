/*
 * Runs one character met on the track: it stands still, or bolts ahead of the queue, dodging,
 * until it is tamed, passed or timed out. Activity chooses between the two and must come first, as
 * Update returns until then. Update settles the state, then heading, scale and position, all
 * through m_state. OnHit and OnCached change that state from outside between frames.
 */
#include "run/character/CharacterAi.h"

#include <algorithm>
#include <cmath>

#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/types/ObjectType.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "frame/messages/NotificationUtil.h"
#include "frame/pools/PoolManager.h"
#include "frame/time/CustomTimeManager.h"
#include "frame/util/Util.h"
#include "run/queue/CharacterController.h"
#include "run/states/RunStateManager.h"

namespace CustomGame {
namespace {

using Phase = RunGameStateType;
using Section = RunLevelStateType;

constexpr float kDegToRad = 3.1415927f / 180;
constexpr float kWildScale = 2.2f;
constexpr float kCrazyTime = 40;  // seconds running wild at most

// Lands exactly on the target once it is within one step, so values neither overshoot nor jitter.
float MoveTowards(float current, float target, float step) {
    if (std::abs(target - current) <= step) return target;
    return current + (target > current ? step : -step);
}

void EndSaveCharacter() {
    if (RunStateManager* run = RunStateManager::Live()) run->Level->EndSaveCharacter();
}

CharacterData* Roster() {
    return DataManager::Live() ? DataManager::Live()->CharacterData() : nullptr;
}

}  // namespace

CharacterAi::CharacterAi(Engine::Transform& root, int elementId, int characterId)
    : m_transform(&root), m_elementId(elementId), m_characterId(characterId) {}

float CharacterAi::HeadX() const {
    return m_controlTransform ? m_controlTransform->position().x : 0;
}
float CharacterAi::HeadZ() const {
    return m_controlTransform ? m_controlTransform->position().z : 0;
}

// A character already found stands at scale 1. Any other, including every one when there is no
// roster, is Dynamics at scale 2.2 and opens the level's save section. Without a live head no
// pointers are bound here.
void CharacterAi::Activity() {
    m_activity = true;
    if (CharacterController* head = CharacterController::Live()) {
        m_controlTransform = head->Transform;
        m_controllerState = &head->ControllerState;
    }
    const CharacterData* roster = Roster();
    m_finded = roster && roster->IsCharacterFinded(m_characterId);
    m_state.CurCrazeLevel = m_state.MaxCrazeLevel = roster ? roster->GetCharacterCrazyLevel(m_characterId) : 0;
    m_state.CrazyState = AiCrazyState::Normal;
    m_state.State = AiState::StaticShow;
    if (m_finded) {
        m_state.Type = AiType::Static;
        m_state.CurScale = 1;
    } else {
        m_state.Type = AiType::Dynamics;
        m_state.CurScale = kWildScale;
        if (RunStateManager* run = RunStateManager::Live()) run->Level->StartSaveCharacter();
    }
}

float CharacterAi::GetSpeedScale() const {
    return m_state.CurSpeedScale * (m_controllerState ? m_controllerState->CurSpeedScale : 1);
}

void CharacterAi::HideSelf() {
    m_state.State = AiState::Hide;
    NotificationUtil::HideCharacterElement(m_elementId);
}

// The order matters: every later step reads the state chosen first, and UpdatePosition moves along
// the heading that UpdateRotation has just set.
void CharacterAi::Update() {
    if (!m_activity) return;
    const float dt = CustomTimeManager::GetDelateTime();
    UpdateStateType(dt);
    UpdateRandomTargetRotation(dt);
    UpdateRotation(dt);
    UpdateScaleSpeed(dt);
    UpdateScale(dt);
    UpdatePosition(dt);
    PlaceSpecialCollider(dt);
    if (RunStateManager* run = RunStateManager::Live())
        run->Character->UpdateCrazyCharacterState(m_characterId, m_state.CurCrazeLevel);
}

// dx is the head's x minus the character's, so it is negative while the character is in front. The
// tests run in sequence and may chain within one frame: a StaticShow character with the head
// already at dx 5 turns Crazy and then RunArray.
void CharacterAi::UpdateStateType(float dt) {
    auto dx = [&] { return HeadX() - m_transform->position().x; };
    CharacterAiState& s = m_state;
    if (s.State == AiState::Crazy) {
        s.CharacterCrazyTime -= dt;
        if (s.CharacterCrazyTime <= 0) {
            EndSaveCharacter();
            s.State = AiState::RunArray;
        }
    }
    if (dx() < -200 && s.State == AiState::RunArray) HideSelf();
    // Wakes once the head is less than 220 units behind. It starts at 0.47 of the head's speed and
    // UpdatePosition raises that toward 1, so the head gains on it at first.
    if (dx() > -220 && s.State == AiState::StaticShow && s.Type == AiType::Dynamics) {
        s.State = AiState::Crazy;
        s.CurSpeedScale = 0.47f;
        s.CharacterCrazyTime = kCrazyTime;
    }
    if (dx() > 0 && s.State == AiState::Crazy) {
        EndSaveCharacter();
        s.State = AiState::RunArray;
    }
    if (dx() > 70 && s.State != AiState::Cached) HideSelf();
}

// One dodge goes Normal, ReadyForAvoid, StartAvoid, Avoid and back to Normal. It begins when the
// head is within 3 units sideways.
void CharacterAi::UpdateRandomTargetRotation(float dt) {
    CharacterAiState& s = m_state;
    if (s.State != AiState::Crazy) {
        s.TargetRotationY = 0;
        return;
    }
    const float z = m_transform->position().z;
    auto dz = [&] { return HeadZ() - m_transform->position().z; };
    if (std::abs(dz()) < 3 && s.CrazyState == AiCrazyState::Normal) {
        s.CrazyState = AiCrazyState::ReadyForAvoid;
        // Of ten rolls, 6 to 9 dodge at once, 3 to 5 wait 0.1 to 1 s, and 0 to 2 wait 1.1 to 1.5
        // s.
        const int b = Engine::Random::Inclusive(0, 9);
        if (b >= 6)
            s.CharacterAvoidWaitTime = 0;
        else if (b >= 3)
            s.CharacterAvoidWaitTime = 0.1f * float(Engine::Random::Inclusive(1, 10));
        else
            s.CharacterAvoidWaitTime = 0.1f * float(Engine::Random::Inclusive(11, 15));
        const DataManager* data = DataManager::Live();
        const GameData* game = data ? data->GameData() : nullptr;
        // Until the tutorial is finished the roll is overridden by its longest wait, which gives
        // the player time to hit.
        if (game && !game->HasFinishTutorial) s.CharacterAvoidWaitTime = 1.5f;
    }
    // A wait of 0 passes this test, so such a dodge starts in the same frame.
    if (s.CrazyState == AiCrazyState::ReadyForAvoid && s.CharacterAvoidWaitTime >= 0) {
        s.CharacterAvoidWaitTime -= dt;
        if (s.CharacterAvoidWaitTime <= 0) s.CrazyState = AiCrazyState::StartAvoid;
    }
    if (s.CrazyState == AiCrazyState::StartAvoid) {
        s.CrazyState = AiCrazyState::Avoid;
        const float a = float(Engine::Random::Inclusive(25, 34));
        // A positive angle leads toward smaller z. Beyond 10 on either side the turn therefore
        // heads back to the middle; between them the side is random.
        if (z > 10)
            s.TargetRotationY = a;
        else if (z < -10)
            s.TargetRotationY = -a;
        else
            s.TargetRotationY = Engine::Random::Inclusive(0, 1) == 0 ? a : -a;
        s.CharacterAvoidOffset = float(Engine::Random::Inclusive(8, 13));
    }
    // The dodge ends by sideways distance from the head, not by time: with an offset of 8 it
    // straightens once more than 8 units apart.
    if (s.CrazyState == AiCrazyState::Avoid && std::abs(dz()) > s.CharacterAvoidOffset) {
        s.CrazyState = AiCrazyState::Normal;
        s.TargetRotationY = 0;
    }
    // Never turn further out of a side lane.
    if (z > 15 && s.CurRotationY < 0 && s.TargetRotationY < 0) s.TargetRotationY = 0;
    if (z < -15 && s.CurRotationY > 0 && s.TargetRotationY > 0) s.TargetRotationY = 0;
}

void CharacterAi::UpdateRotation(float dt) {
    CharacterAiState& s = m_state;
    if (s.State == AiState::Crazy) {
        s.CurRotationY = MoveTowards(s.CurRotationY, s.TargetRotationY, s.RotationYSpeed * dt);
        const float z = m_transform->position().z;
        // Past 20 an outward heading is dropped at once instead of eased: at z 21 a rotation of
        // -10 becomes 0.
        if ((z > 20 && s.CurRotationY < 0) || (z < -20 && s.CurRotationY > 0)) s.CurRotationY = 0;
    } else {
        s.CurRotationY = 0;
    }
    m_transform->SetEulerAngles({0, s.CurRotationY, 0});
}

void CharacterAi::UpdateScaleSpeed(float dt) {
    CharacterAiState& s = m_state;
    s.CurLastScaleTime -= dt;
    // Zero means there is no scale change to make, and it would be the divisor below.
    if (s.CurGlobalScaleTime == 0) {
        s.CurScaleSpeed = 0;
        return;
    }
    // The share of time left, from 1 at the start of the change to 0 at its end, and 0 from then
    // on.
    const float f = std::clamp(s.CurLastScaleTime / s.CurGlobalScaleTime, 0.0f, 1.0f);
    s.CurScaleSpeed = Util::ParaboleLerp(0, s.MaxScaleSpeed, s.MaxScaleSpeed, 1, f);
}

void CharacterAi::UpdateScale(float dt) {
    m_state.CurScale = MoveTowards(m_state.CurScale, m_state.TargetScale, m_state.CurScaleSpeed * dt);
}

void CharacterAi::UpdatePosition(float dt) {
    CharacterAiState& s = m_state;
    float factor = 1;
    switch (s.State) {
        case AiState::StaticShow:
        case AiState::Hide:
        case AiState::Cached:
            s.TargetSpeedScale = 0;
            s.CurSpeedScale = 0;
            break;
        case AiState::Crazy:
            s.TargetSpeedScale = 1;
            break;
        case AiState::Dizzy:
            s.TargetSpeedScale = 0.6f;
            factor = 10;
            break;
        case AiState::RunArray:
            // With the head still behind, it sprints off until UpdateStateType hides it beyond 200
            // units; once the head has passed, it drops to a tenth of the head's speed and is
            // hidden at 70.
            if (HeadX() - m_transform->position().x < 0) {
                s.TargetSpeedScale = 9;
                factor = 12;
            } else {
                s.TargetSpeedScale = 0.1f;
                factor = 10;
            }
            break;
    }
    s.CurSpeedScale = MoveTowards(s.CurSpeedScale, s.TargetSpeedScale, factor * s.SpeedScaleSpeed * dt);
    const float headSpeed = m_controllerState ? m_controllerState->CurXSpeed : 0;
    // Forward progress is the head's forward speed times the own rate, whatever the heading.
    const float speed = headSpeed / std::cos(s.CurRotationY * kDegToRad) * s.CurSpeedScale;
    m_transform->Translate(m_transform->right() * (speed * dt));
}

// The timer runs only while the save section is in play and the character is Crazy. Items appear
// every 0.5 to 0.9 s at its x and y, but at a random z from -10 to 10.
void CharacterAi::PlaceSpecialCollider(float dt) {
    CharacterAiState& s = m_state;
    const RunStateManager* run = RunStateManager::Live();
    if (!run || run->Game->State != Phase::Play || run->Level->CurAiType() != Section::SaveCharacter) return;
    if (s.Type != AiType::Dynamics || s.State != AiState::Crazy) return;
    s.PlaceSpecialItemLastTime -= dt;
    if (s.PlaceSpecialItemLastTime > 0) return;
    s.PlaceSpecialItemLastTime = 0.1f * float(Engine::Random::Inclusive(5, 9));
    const Engine::Vector3 p = m_transform->position();
    const float z = float(Engine::Random::Inclusive(-10, 10));
    if (!PoolManager::HasInstance()) return;
    if (SpawnPool* pool = PoolManager::Instance().GetSpawnPool(ObjectType::Item))
        pool->Load("specialItem", {p.x, p.y, z}, Engine::QuaternionFromEuler({0, 0, 0}));
}

// At level 3 two hits only lower the count; the third makes it Dizzy, shrinks it to scale 1 and
// ends the section. A level of 0 ignores hits.
void CharacterAi::OnHit() {
    CharacterAiState& s = m_state;
    if (s.Type != AiType::Dynamics || (s.State != AiState::Crazy && s.State != AiState::RunArray)) return;
    if (s.CurCrazeLevel <= 0) return;
    if (--s.CurCrazeLevel == 0) {
        SetTargetScale(1);
        s.State = AiState::Dizzy;
        EndSaveCharacter();
    }
}

void CharacterAi::SetTargetScale(float scale) {
    m_state.TargetScale = scale;
    // Allows twice the time that full speed would need. From 2.2 to 1 at a MaxScaleSpeed of 2,
    // that is 1.2 / 2 * 2 = 1.2 s.
    m_state.CurGlobalScaleTime = std::abs(scale - m_state.CurScale) / m_state.MaxScaleSpeed * 2;
    m_state.CurLastScaleTime = m_state.CurGlobalScaleTime;
}

void CharacterAi::OnCached() {
    m_state.State = AiState::Cached;
    // At level 0 after hits, OnHit has already ended the section.
    if (m_state.Type == AiType::Dynamics && m_state.CurCrazeLevel != 0) EndSaveCharacter();
}

}  // namespace CustomGame
