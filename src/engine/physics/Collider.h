#pragma once
/// The base of the shapes that take part in physics. A collider follows its transform (position, rotation
/// and scale). Solid colliders of an object with an enabled Rigidbody on it or on a parent form that body;
/// the others are fixed in place unless their transform moves them. A trigger reports OnTriggerEnter/Exit
/// instead of pushing, and meets colliders of every kind, fixed ones and other triggers too; two solid
/// colliders meet when at least one of them belongs to a body (kinematic or not). Who meets whom is the layer
/// matrix of the PhysicsWorld, by the object's layer. A collider moved under another body with SetParent
/// joins it when it, or a rigid body, is next switched on.
#include <memory>

#include "engine/render/Frustum.h"
#include "engine/scene/Component.h"

namespace Engine {

class Rigidbody;
struct ColliderState;

class Collider : public Component {
public:
    /// A shape's world-scaled dimensions, in its own frame (centre at its origin).
    struct Shape {
        enum class Kind { Sphere, Box, Capsule };
        Kind kind = Kind::Sphere;
        float radius = 0.5f;                    ///< Sphere, capsule.
        Vector3 halfExtents{0.5f, 0.5f, 0.5f};  ///< Box.
        float halfHeight = 0;                   ///< Capsule: half the length of its straight part.
        int axis = 1;                           ///< Capsule: 0 x, 1 y, 2 z.
        friend bool operator==(const Shape&, const Shape&) = default;
    };

    Collider();
    ~Collider() override;

    bool isTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool trigger);
    /// Offset of the shape from the transform's origin, in the transform's local (scaled) space.
    Vector3 center() const { return m_center; }
    void SetCenter(Vector3 center);

    /// The rigid body this collider is part of or carried by (a trigger under a body), or null.
    Rigidbody* attachedRigidbody() const;
    /// World-space box around the shape, from the transform as it is now.
    Bounds bounds() const;
    /// The point of bounds() nearest to position (position itself when inside).
    Vector3 ClosestPointOnBounds(Vector3 position) const;

    /// The shape under a transform of this lossy scale.
    virtual Shape ScaledShape(Vector3 lossyScale) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void LoadFields(const Fields& fields) override;

protected:
    /// Tells physics that the shape's dimensions changed.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    std::unique_ptr<ColliderState> m_state;
    Vector3 m_center{0, 0, 0};
    bool m_isTrigger = false;
};

}  // namespace Engine
