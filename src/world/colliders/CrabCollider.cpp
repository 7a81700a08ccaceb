/*
 * Picks the crab's end from the tag of what it touched: a fall driven by physics, a drop into
 * water, or a break that returns it to its pool. The tags are tested in order and one branch at
 * most runs per contact. Activity gates all of them, but only Die clears it, so a falling crab can
 * still meet water or be broken.
 */
#include "world/colliders/CrabCollider.h"

#include "data/types/ObjectType.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "frame/messages/NotificationUtil.h"
#include "frame/pools/PoolManager.h"
#include "frame/pools/PrefabElement.h"
#include "frame/util/Util.h"

namespace CustomGame {
namespace {
// Longer than a short string: made once, not at every contact.
const std::string kCharacterDropWaterEffect = "characterDropWaterEffect";

}  // namespace

using CourseContact::AnyTag;

void CrabCollider::Awake() {
    m_sphere = gameObject().GetComponent<Engine::SphereCollider>();
    m_body = gameObject().GetComponentInParent<Engine::Rigidbody>();
    m_animator = gameObject().GetComponentInParent<Engine::Animator>();
}

void CrabCollider::Fall(Engine::Vector3 force) {
    // The animation must let go of the body, or it could keep posing the crab against the physics.
    if (m_animator) m_animator->SetEnabled(false);
    if (m_body) {
        // Only movement along X stays frozen, so the crab can drop, slide along Z and tumble.
        m_body->SetConstraints(Engine::RigidbodyConstraints::FreezePositionX);
        m_body->AddForceAtPosition(force, transform().position());
    }
}

void CrabCollider::Die(Engine::Quaternion effectRotation) {
    // Cleared first so that a second contact cannot unload the same element again.
    Activity = false;
    NotificationUtil::EffectAdd("rockDeadEffectS", 3, transform().position(), effectRotation);
    if (!ParentPrefabElement || !PoolManager::HasInstance()) return;
    PoolManager& pools = PoolManager::Instance();
    // The element leaves the shelter before the pool takes it back.
    pools.Shelter.RemoveTramp(*ParentPrefabElement);
    if (SpawnPool* pool = pools.GetSpawnPool(ObjectType::Obstacle)) pool->Unload(*ParentPrefabElement);
}

void CrabCollider::Collider(Engine::Collider& other) {
    if (!Activity) return;
    const Engine::Vector3 at = transform().position();
    if (Util::TagCompare(other, TagType::GroundEdge)) {
        // The sideways push leads away from z = 0: a crab at z = 4 gets +300000, one at z = -4
        // gets -300000, and z = 0 takes the negative side.
        Fall({0, -500000, at.z > 0 ? 300000.0f : -300000.0f});
    } else if (Util::TagCompare(other, TagType::WaterEdge)) {
        if (m_sphere) m_sphere->SetEnabled(false);
        NotificationUtil::EffectAdd(kCharacterDropWaterEffect, 2, at, Engine::QuaternionFromEuler({-90, 0, 0}));
    } else if (Util::TagCompare(other, TagType::WaterHole)) {
        const Engine::Vector3 p = other.ClosestPointOnBounds(at);
        // The splash keeps the contact's x and z but is put at height 0: a nearest point of (2,
        // -1, 3) gives (2, 0, 3).
        NotificationUtil::EffectAdd("splashEffect", 4, {p.x, 0, p.z}, Engine::Quaternion(1, 0, 0, 0));
        if (m_sphere) m_sphere->SetEnabled(false);
        Fall({0, -500000, 0});
    } else if (AnyTag(other, {TagType::Character, TagType::Bull, TagType::Crab, TagType::DinoRock,
                              TagType::MonkeyBuffCollider, TagType::ItemBody})) {
        Engine::Vector3 e = Engine::EulerFromQuaternion(transform().rotation());
        // Only the pitch is turned round: Euler angles (20, 90, 0) become (-20, 90, 0).
        Die(Engine::QuaternionFromEuler({-e.x, e.y, e.z}));
    } else if (AnyTag(other, {TagType::Meteor, TagType::Magma})) {
        Die(Engine::QuaternionFromEuler({0, 0, 90}));
    }
}

}  // namespace CustomGame
