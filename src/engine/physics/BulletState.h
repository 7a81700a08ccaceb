#pragma once
/// Private to the physics module: the Bullet objects behind colliders, bodies and the world. Nothing outside
/// src/engine/physics includes this.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"

namespace Engine {

class PhysicsWorld;
class Rigidbody;

inline btVector3 ToBt(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBt(const btQuaternion& q) {
    return Quaternion(q.w(), q.x(), q.y(), q.z());
}

/// What a Bullet object's user index says its user pointer is.
enum class ProxyKind : int { Collider = 1, Body = 2 };

/// The nearest active and enabled Rigidbody on the object or above it.
Rigidbody* FindCarrier(const GameObject& object);

/// A collider's Bullet side. Its shape is a unit shape sized by local scaling, so a changing scale costs no
/// allocation. A collider stands alone (its own fixed object) unless it is a solid part of a body's compound.
struct ColliderState {
    explicit ColliderState(Collider& c) : owner(c) {}
    // What the per-step sync reads first, together.
    const GameObject* gameObject = nullptr;  ///< The owner's, cached while registered.
    const Transform* transform = nullptr;
    unsigned version = 0;  ///< Transform version last synced.
    int layer = 0;
    std::uint64_t activeStep = 0;  ///< The last step it was moved for; it sleeps after.
    bool standaloneInWorld = false;
    bool asleep = false;  ///< The standalone object was put to sleep (unmoved since the step after its last move).
    bool shapeDirty = true;
    bool rehome = true;  ///< Trigger flag or shape kind changed: detach and attach again.

    Collider& owner;
    PhysicsWorld* world = nullptr;  ///< Set while registered.
    std::size_t listIndex = 0;
    std::unique_ptr<btCollisionShape> shape;
    Collider::Shape dims;             ///< As last applied to the shape.
    Rigidbody* compoundOf = nullptr;  ///< The body whose compound holds this collider.
    int childIndex = -1;
    btTransform local = btTransform::getIdentity();  ///< Pose relative to the body, as a compound child.
    btCollisionObject standalone;                    ///< The collider's own Bullet object, used while it stands alone.
};

/// A rigid body's Bullet side: the compound of its solid colliders (child i is children[i]).
struct BodyState {
    explicit BodyState(Rigidbody& b);
    Rigidbody& owner;
    PhysicsWorld* world = nullptr;
    std::size_t listIndex = 0;
    btCompoundShape compound{true, 4};
    std::unique_ptr<btRigidBody> body;
    std::vector<Collider*> children;
    unsigned version = 0;
    btTransform synced = btTransform::getIdentity();  ///< The pose Bullet was last given or gave back.
    btVector3 velocityBefore{0, 0, 0};                ///< Before the last step: a contact reports the speed of impact.
    btVector3 spinBefore{0, 0, 0};
    bool inWorld = false;
    bool filterDirty = true;    ///< Layers of the children changed: add to the world again.
    bool settingsDirty = true;  ///< Mass, kind, factors, damping or gravity to apply.
};

}  // namespace Engine

namespace Engine {
/// Puts the component's mass, kind, constraints, damping and gravity into its Bullet body.
void ApplyBodySettings(BodyState& state, Vector3 worldGravity);
}  // namespace Engine
