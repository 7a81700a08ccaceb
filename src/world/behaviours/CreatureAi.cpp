/*
 * Drives the bull, crab and chomper from one pattern: Bind caches parts of the model, the first
 * Update after Bind or Reset does the start work behind m_start, and Reset prepares the object for
 * its next use. Crab and chomper also measure their distance to the head mover to count a crossing
 * once. Bull and chomper react to contact messages that carry an object id, so the id must be set
 * before their first Update hands it to the collider. Missing model parts are tolerated, since
 * cached pointers are tested before use.
 */
#include "world/behaviours/CreatureAi.h"

#include "data/consts/GlobalIntConst.h"
#include "data/types/ObjectType.h"
#include "data/types/TagType.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "frame/messages/EventArgs.h"
#include "frame/messages/EventHandler.h"
#include "frame/messages/NotificationUtil.h"
#include "frame/pools/PrefabElement.h"
#include "frame/time/CustomTimeManager.h"
#include "frame/util/Util.h"
#include "run/states/RunStateManager.h"
#include "world/colliders/CrabCollider.h"
#include "world/colliders/ObjectIdColliders.h"

namespace CustomGame {

namespace {
// Null goes in and comes out, so calls can be nested: a missing body simply gives a missing
// grandchild, and Get then gives a null component.
Engine::GameObject* Child(Engine::GameObject* o, std::size_t i) {
    return o && i < o->childCount() ? o->child(i) : nullptr;
}
template <typename T>
T* Get(Engine::GameObject* o) {
    return o ? o->GetComponent<T>() : nullptr;
}
void SetOn(Engine::Component* c, bool on) {
    if (c) c->SetEnabled(on);
}
void SetState(Engine::Animator* a, int value) {
    if (a) Util::AnimatorSetInteger(*a, GlobalIntConst::State, value);
}
/// Turns t to face target in the horizontal plane, keeping the x and z angles it had.
void FaceHorizontally(Engine::Transform& t, const Engine::Transform* target, Engine::Vector3 euler) {
    if (!target) return;
    // LookAt may tilt the object when the target is higher or lower, so only its y angle is kept.
    // If it gives (10, 135, 0) and euler is (0, 90, 0), the result is (0, 135, 0).
    t.LookAt(target->position());
    const Engine::Vector3 e = t.eulerAngles();
    t.SetEulerAngles({euler.x, e.y, euler.z});
}
}  // namespace

// The bull.

BullAi::BullAi(PrefabElement& element) : Ai(element) {
    Bind();
}

// The flight animator sits on child 0 with the colliders, while the body animator is one level
// deeper. Colliders stay off until the first Update turns them on.
void BullAi::Bind() {
    Engine::GameObject* body = Child(m_element->CacheObj(), 0);
    m_bodyCollider = Get<BullCollider>(body);
    m_boxCollider = Get<Engine::SphereCollider>(body);
    m_flyAnimator = Get<Engine::Animator>(body);
    m_bodyAnimator = Get<Engine::Animator>(Child(body, 0));
    m_speed = 0;
    SetColliders(false);
    m_start = false;
    SetState(m_flyAnimator, 0);
}

void BullAi::UpdateObj(PrefabElement& element) {
    Ai::UpdateObj(element);
    Bind();
}

void BullAi::SetColliders(bool on) {
    SetOn(m_bodyCollider, on);
    SetOn(m_boxCollider, on);
}

void BullAi::Update() {
    if (!m_start) {
        m_start = true;
        // The id is copied at the start and not in Bind, because ObjectId is a public field that
        // can be set after construction.
        if (m_bodyCollider) m_bodyCollider->ObjectId = ObjectId;
        SetColliders(true);
        m_speed = 50;
        SetState(m_bodyAnimator, Engine::Random::Inclusive(0, 2));
        AddEventHandler(MessageType::BullFly, EventHandler::Bind<&BullAi::Fly>(this));
    }
    // The step is rotated by the object's own rotation, so the bull runs along its own axis.
    // Unrotated, at speed 50 and a delta of 0.02, x falls by 1.
    if (Engine::Transform* t = Transform())
        t->SetPosition(t->position() +
                       t->rotation() * Engine::Vector3(-m_speed * CustomTimeManager::GetDelateTime(), 0, 0));
}

// BullFly reaches every subscribed bull, so the id picks the one that was hit. m_start stays true,
// so later Updates move it by zero and do not start it running again.
void BullAi::Fly(void*, RecyclableEventArgs* e) {
    auto* args = static_cast<BullFlyEventArgs*>(e);
    if (!args || args->BullId != ObjectId) return;
    m_speed = 0;
    SetState(m_flyAnimator, static_cast<int>(args->FlyState));
    SetColliders(false);
}

void BullAi::Reset() {
    m_start = false;
    m_speed = 0;
    SetColliders(false);
    SetState(m_flyAnimator, 0);
    // Pairs with the subscription made in the first Update, so a bull that has been reset no
    // longer answers BullFly.
    RemoveEventHandler(MessageType::BullFly, EventHandler::Bind<&BullAi::Fly>(this));
}

// The crab.

CrabAi::CrabAi(PrefabElement& element) : Ai(element) {
    Bind();
    if (m_bodyTransform) {
        // The rest pose is read only here and not in Bind, so a model swap in the middle of a walk
        // cannot replace it with a displaced pose. Reset writes these values back.
        m_bodyOriPosition = m_bodyTransform->localPosition();
        m_bodyOriRotation = m_bodyTransform->localRotation();
    }
    // True means there is nothing to count. The first Update sets it to false, which allows one
    // crossing per use.
    m_hasCross = true;
}

void CrabAi::Bind() {
    Engine::GameObject* obj = m_element->CacheObj();
    Engine::GameObject* body = Child(obj, 1);
    m_animator = Get<Engine::Animator>(obj);
    m_bodyAnimator = Get<Engine::Animator>(Child(body, 0));
    m_bodyTransform = body ? &body->transform() : nullptr;
    m_bodyRigidBody = Get<Engine::Rigidbody>(body);
    m_bodyCollider = Get<CrabCollider>(body);
    m_sphereCollider = Get<Engine::SphereCollider>(body);
    if (m_bodyCollider) {
        m_bodyCollider->Activity = false;
        // The collider gets the element as its parent, so this link has to be renewed whenever
        // Bind reads a new model.
        m_bodyCollider->ParentPrefabElement = m_element;
    }
    m_start = false;
}

void CrabAi::UpdateObj(PrefabElement& element) {
    Ai::UpdateObj(element);
    Bind();
}

void CrabAi::Update() {
    Engine::Transform* t = Transform();
    if (!t) return;
    if (!m_start) {
        m_start = true;
        m_startPosition = t->position();
        const float z = m_startPosition.z;
        // The lane side picks the animator state: z 0.5 gives 0, z 3 gives 1 and z -3 gives -1.
        SetState(m_animator, z > -1 && z < 1 ? 0 : z > 1 ? 1 : -1);
        if (m_bodyCollider) m_bodyCollider->Activity = true;
        m_head = FindController();
        m_hasCross = false;
    }
    // The root animator's Trigger flag is copied to the body's animator every frame, which keeps
    // the two in step.
    if (m_animator && m_bodyAnimator)
        Util::AnimatorSetBool(*m_bodyAnimator, GlobalIntConst::Trigger, m_animator->GetBool(GlobalIntConst::Trigger));
    // Distance is measured from the body, which can move away from the root; the root stands in
    // when the model has no body.
    const Engine::Transform& body = m_bodyTransform ? *m_bodyTransform : *t;
    // With the head at x 100, the crossing is counted once the body is below 85, and the object
    // goes back to the pool below 50. Counting comes first, so even a body that passes both limits
    // in one frame is recorded.
    if (!m_hasCross && IsBehind(body, m_head, 15)) {
        m_hasCross = true;
        if (RunStateManager* run = RunStateManager::Live()) run->Record->AddCrossObjectNum(TagType::Crab);
    }
    if (IsBehind(body, m_head, 50)) ReturnToPool(ObjectType::Obstacle, true);
}

// Restores the animator, constraints, body pose and collider, so that the next use starts from the
// same state whatever happened to the body in this one.
void CrabAi::Reset() {
    m_start = false;
    m_hasCross = true;
    if (m_bodyCollider) m_bodyCollider->Activity = false;
    SetOn(m_animator, true);
    if (m_bodyRigidBody) m_bodyRigidBody->SetConstraints(Engine::RigidbodyConstraints::FreezeAll);
    if (m_bodyTransform) {
        m_bodyTransform->SetLocalPosition(m_bodyOriPosition);
        m_bodyTransform->SetLocalRotation(m_bodyOriRotation);
    }
    SetOn(m_sphereCollider, true);
}

// The chomper.

ChomperAi::ChomperAi(PrefabElement& element) : Ai(element) {
    Bind();
    m_hasCross = true;
    // Subscribed once in the constructor and not at each start, so neither Bind nor Reset has to
    // touch it.
    AddEventHandler(MessageType::ChomperDead, EventHandler::Bind<&ChomperAi::Dead>(this));
}

void ChomperAi::Bind() {
    Engine::GameObject* obj = m_element->CacheObj();
    // These angles supply the fixed x and z while the chomper turns, and Reset restores all three.
    if (obj) m_oriRotation = obj->transform().eulerAngles();
    m_animator = Get<Engine::Animator>(obj);
    Engine::GameObject* body = Child(obj, 1);
    m_collider = Get<ChomperCollider>(body);
    // Cleared before it is filled again, so no collider of a swapped-out model stays in the list.
    m_colliderList.clear();
    if (body) body->GetComponentsInChildren(m_colliderList, true);
    m_start = false;
    m_dead = false;
    if (m_animator) Util::AnimatorSetBool(*m_animator, GlobalIntConst::Dead, false);
}

void ChomperAi::UpdateObj(PrefabElement& element) {
    Ai::UpdateObj(element);
    Bind();
}

void ChomperAi::SetColliders(bool on) {
    for (auto* c : m_colliderList) c->SetEnabled(on);
}

void ChomperAi::Update() {
    Engine::Transform* t = Transform();
    if (!t) return;
    if (!m_start) {
        m_start = true;
        if (m_collider) m_collider->ObjectId = ObjectId;
        SetState(m_animator, Engine::Random::Inclusive(0, 2));
        m_head = FindController();
        m_hasCross = false;
    }
    if (!m_hasCross && IsBehind(*t, m_head, 15)) {
        m_hasCross = true;
        if (RunStateManager* run = RunStateManager::Live()) run->Record->AddCrossObjectNum(TagType::Chomper);
    }
    // A dead chomper keeps the heading it had when it was hit. The crossing test above does not
    // look at m_dead, so a dead one is still counted when passed.
    if (!m_dead) FaceHorizontally(*t, m_head, m_oriRotation);
}

void ChomperAi::Dead(void*, RecyclableEventArgs* e) {
    auto* args = static_cast<ChomperDeadEventArgs*>(e);
    // The id check keeps one chomper's death from switching off the others.
    if (!args || args->ChomperId != ObjectId) return;
    m_dead = true;
    if (m_animator) Util::AnimatorSetBool(*m_animator, GlobalIntConst::Dead, true);
    SetColliders(false);
    if (Engine::Transform* t = Transform())
        NotificationUtil::EffectAdd("chomperDeadEffect", 2, t->position(), t->rotation());
}

void ChomperAi::Reset() {
    m_start = false;
    m_dead = false;
    m_hasCross = true;
    if (Engine::Transform* t = Transform()) t->SetEulerAngles(m_oriRotation);
    if (m_animator) Util::AnimatorSetBool(*m_animator, GlobalIntConst::Dead, false);
    SetColliders(true);
}

}  // namespace CustomGame
