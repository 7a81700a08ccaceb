#pragma once
/// A body moved by physics: gravity, forces, contacts. It is made of the solid colliders on its object and
/// below it (down to another Rigidbody). A kinematic body is not pushed: it follows its transform and pushes
/// others. A dynamic body's pose is written back to its transform after each step; when game code moves the
/// transform, the body is put there (velocity kept). The body's origin is its transform's position.
#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

struct BodyState;

/// Axes that contacts and forces cannot move or turn (world axes). Combine with |.
enum class RigidbodyConstraints : std::uint32_t {
    None = 0,
    FreezePositionX = 1u << 0,
    FreezePositionY = 1u << 1,
    FreezePositionZ = 1u << 2,
    FreezeRotationX = 1u << 3,
    FreezeRotationY = 1u << 4,
    FreezeRotationZ = 1u << 5,
    FreezePosition = 0b000111,
    FreezeRotation = 0b111000,
    FreezeAll = 0b111111,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return RigidbodyConstraints(std::uint32_t(a) | std::uint32_t(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints c) {
    return (std::uint32_t(set) & std::uint32_t(c)) == std::uint32_t(c);
}

/// How AddForce reads its vector. Force and Acceleration act over the next step only (units/s² after
/// dividing by mass, or as they stand); Impulse and VelocityChange change the velocity at once.
enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return m_mass; }
    void SetMass(float mass);
    /// Per second: with no other force the velocity falls as e^(-drag t).
    float drag() const { return m_drag; }
    void SetDrag(float drag);
    float angularDrag() const { return m_angularDrag; }
    void SetAngularDrag(float drag);
    bool useGravity() const { return m_useGravity; }
    void SetUseGravity(bool use);
    bool isKinematic() const { return m_isKinematic; }
    void SetIsKinematic(bool kinematic);
    RigidbodyConstraints constraints() const { return m_constraints; }
    /// Freezing an axis also stops the motion already along it.
    void SetConstraints(RigidbodyConstraints constraints);

    /// Units per second. Zero while the body is not in a physics world.
    Vector3 velocity() const;
    void SetVelocity(Vector3 velocity);
    /// Radians per second, world axes.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 velocity);

    /// A force in world space through the body's origin. Nothing on a kinematic body.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    /// A force at a world position: it pushes and turns.
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    /// A sleeping body is not simulated until something touches it, a force is added, or WakeUp.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;
    void LoadFields(const Fields& fields) override;

private:
    friend class PhysicsWorld;
    void ApplySettings();
    std::unique_ptr<BodyState> m_state;
    float m_mass = 1;
    float m_drag = 0;
    float m_angularDrag = 0.05f;
    bool m_useGravity = true;
    bool m_isKinematic = false;
    RigidbodyConstraints m_constraints = RigidbodyConstraints::None;
};

}  // namespace Engine
