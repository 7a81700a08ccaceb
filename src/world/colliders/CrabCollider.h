#pragma once
/// The crab's body: it falls off a ground edge, drops into water, sinks in a hole, and is broken by a
/// dinosaur, another creature, a buff's or an item's body, a meteor or magma, going back to its pool.
#include "world/colliders/CourseCollider.h"

namespace Engine {
class Animator;
class Rigidbody;
class SphereCollider;
}  // namespace Engine

namespace CustomGame {

class PrefabElement;

class CrabCollider : public CourseCollider {
public:
    void Awake() override;
    void Collider(Engine::Collider& other) override;
    /// Contacts count only while set: from the crab's behaviour's start until a killing contact.
    bool Activity = false;
    PrefabElement* ParentPrefabElement = nullptr;

private:
    void Fall(Engine::Vector3 force);
    void Die(Engine::Quaternion effectRotation);
    Engine::SphereCollider* m_sphere = nullptr;
    Engine::Rigidbody* m_body = nullptr;
    Engine::Animator* m_animator = nullptr;
};

}  // namespace CustomGame
