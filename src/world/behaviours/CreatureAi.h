#pragma once
/// The course creatures' behaviours: the running bull, the crab that walks off the course or is broken,
/// and the chomper that turns towards the runner. Each reads the parts of its object's model and reads them
/// again after an island change swapped the model.
#include <vector>

#include "engine/core/Math.h"
#include "world/ai/Ai.h"

namespace Engine {
class Animator;
class GameObject;
class Rigidbody;
class SphereCollider;
}  // namespace Engine

namespace CustomGame {

class BullCollider;
class ChomperCollider;
class CrabCollider;
class RecyclableEventArgs;

/// Runs along its local -x at 50 units per second of game time until a contact throws it.
class BullAi : public Ai {
public:
    explicit BullAi(PrefabElement& element);
    void UpdateObj(PrefabElement& element) override;
    void Update() override;
    void Stop() override {}
    void Reset() override;
    /// BullFly: only for this bull's id.
    void Fly(void* sender, RecyclableEventArgs* e);
    int ObjectId = 0;
    float Speed() const { return m_speed; }

private:
    void Bind();
    void SetColliders(bool on);
    float m_speed = 0;
    bool m_start = false;
    BullCollider* m_bodyCollider = nullptr;
    Engine::SphereCollider* m_boxCollider = nullptr;
    Engine::Animator* m_flyAnimator = nullptr;
    Engine::Animator* m_bodyAnimator = nullptr;
};

class CrabAi : public Ai {
public:
    explicit CrabAi(PrefabElement& element);
    void UpdateObj(PrefabElement& element) override;
    void Update() override;
    void Stop() override {}
    void Reset() override;

private:
    void Bind();
    Engine::Animator* m_animator = nullptr;
    Engine::Animator* m_bodyAnimator = nullptr;
    Engine::Transform* m_bodyTransform = nullptr;
    Engine::Vector3 m_bodyOriPosition{0, 0, 0};
    Engine::Quaternion m_bodyOriRotation{1, 0, 0, 0};
    Engine::Rigidbody* m_bodyRigidBody = nullptr;
    CrabCollider* m_bodyCollider = nullptr;
    Engine::SphereCollider* m_sphereCollider = nullptr;
    Engine::Vector3 m_startPosition{0, 0, 0};
    bool m_start = false;
    bool m_hasCross = true;
    Engine::Transform* m_head = nullptr;
};

class ChomperAi : public Ai {
public:
    explicit ChomperAi(PrefabElement& element);
    void UpdateObj(PrefabElement& element) override;
    void Update() override;
    void Stop() override {}
    void Reset() override;
    /// ChomperDead: only for this chomper's id.
    void Dead(void* sender, RecyclableEventArgs* e);
    int ObjectId = 0;
    bool IsDead() const { return m_dead; }

private:
    void Bind();
    void SetColliders(bool on);
    Engine::Vector3 m_oriRotation{0, 0, 0};  ///< Euler degrees
    Engine::Animator* m_animator = nullptr;
    ChomperCollider* m_collider = nullptr;
    std::vector<Engine::SphereCollider*> m_colliderList;
    Engine::Transform* m_head = nullptr;
    bool m_start = false;
    bool m_dead = false;
    bool m_hasCross = true;
};

}  // namespace CustomGame
