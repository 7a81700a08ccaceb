#pragma once
/// What a contact callback and a ray query report. Both borrow: the pointers are valid during the callback,
/// or until the next frame's end for a query result; keep a Handle to hold on to a collider longer.
#include "engine/core/Math.h"

namespace Engine {

class Collider;
class Rigidbody;

/// A solid contact as seen by one side: OnCollisionEnter / OnCollisionExit.
struct Collision {
    Collider* collider = nullptr;       ///< The other collider.
    Rigidbody* rigidbody = nullptr;     ///< The other collider's rigid body, null for a fixed collider.
    Vector3 point{0, 0, 0};             ///< World position of the deepest contact (the last one seen, on exit).
    Vector3 normal{0, 1, 0};            ///< Unit, from the other collider towards this one.
    Vector3 relativeVelocity{0, 0, 0};  ///< This side's velocity minus the other's at the contact, units/s.
};

/// One hit of a ray query.
struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 1, 0};  ///< Surface normal at the hit, facing the ray's origin.
    float distance = 0;       ///< World units from the ray's origin.
};

}  // namespace Engine
