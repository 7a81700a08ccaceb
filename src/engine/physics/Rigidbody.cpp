/*
 * Keeps a body's settings in the component and mirrors them into a Bullet body held by BodyState.
 * Enabling joins the current PhysicsWorld; disabling or destruction leaves the world that was
 * joined. Setters store the value first and push it to Bullet only while in a world, whereas
 * velocities, forces and sleep go straight to the Bullet body and have no effect outside one.
 * LoadFields goes through the same setters, so loaded values get the same limits as values set
 * from code.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletState.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

struct ConstraintName {
    std::string_view name;
    RigidbodyConstraints value;
};
// LoadFields matches these names exactly, including case; a constraint without a row here cannot
// be named in loaded data.
constexpr ConstraintName kConstraintNames[] = {
    {"None", RigidbodyConstraints::None},
    {"FreezePositionX", RigidbodyConstraints::FreezePositionX},
    {"FreezePositionY", RigidbodyConstraints::FreezePositionY},
    {"FreezePositionZ", RigidbodyConstraints::FreezePositionZ},
    {"FreezeRotationX", RigidbodyConstraints::FreezeRotationX},
    {"FreezeRotationY", RigidbodyConstraints::FreezeRotationY},
    {"FreezeRotationZ", RigidbodyConstraints::FreezeRotationZ},
    {"FreezePosition", RigidbodyConstraints::FreezePosition},
    {"FreezeRotation", RigidbodyConstraints::FreezeRotation},
    {"FreezeAll", RigidbodyConstraints::FreezeAll},
};

/// Mass is kept above zero: a dynamic body needs one.
constexpr float kMinMass = 1e-6f;

/// The body's world inertia tensor, for torques given as angular accelerations.
btMatrix3x3 WorldInertia(const btRigidBody& body) {
    // Bullet stores the inverse inertia, with 0 for an axis that cannot turn. Such an axis stays 0
    // here, which avoids a division by zero and yields no torque about it; an inverse of 0.5
    // becomes an inertia of 2.
    const btVector3 inv = body.getInvInertiaDiagLocal();
    const btVector3 local(inv.x() != 0 ? 1 / inv.x() : 0, inv.y() != 0 ? 1 / inv.y() : 0,
                          inv.z() != 0 ? 1 / inv.z() : 0);
    const btMatrix3x3& r = body.getWorldTransform().getBasis();
    // Turns the diagonal local tensor into world axes as R * diag * R^T; scaled() multiplies the
    // columns of R, which is the R * diag part.
    return r.scaled(local) * r.transpose();
}

}  // namespace

BodyState::BodyState(Rigidbody& b) : owner(b) {
    // Bullet keeps the raw pointer to the compound, so the shape must outlive the body. The zero
    // inertia means the body cannot be turned by torques until a real one is set.
    btRigidBody::btRigidBodyConstructionInfo info(b.mass(), nullptr, &compound, btVector3(0, 0, 0));
    body = std::make_unique<btRigidBody>(info);
    // Leads from a Bullet body back to its BodyState, so the state must keep its address for as
    // long as the body exists.
    body->setUserPointer(this);
    body->setUserIndex(int(ProxyKind::Body));
}

Rigidbody::Rigidbody() : m_state(std::make_unique<BodyState>(*this)) {}

Rigidbody::~Rigidbody() {
    // Runs while m_state is still alive, since members are destroyed only after this block.
    if (m_state->world) m_state->world->Remove(*this);
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Add(*this);
}

void Rigidbody::OnDisable() {
    // Uses the stored world, not Current(), which may by now be a world made later.
    if (m_state->world) m_state->world->Remove(*this);
}

// Settings reach Bullet at once when the body is in a world, so that a force added right after a change of
// constraints or kind already sees the new ones.
void Rigidbody::ApplySettings() {
    if (m_state->world) ApplyBodySettings(*m_state, m_state->world->gravity());
}

void Rigidbody::SetMass(float mass) {
    // Zero and negative masses become kMinMass, because Bullet treats a mass of 0 as a static
    // body.
    m_mass = std::max(mass, kMinMass);
    ApplySettings();
}
void Rigidbody::SetDrag(float drag) {
    m_drag = std::max(drag, 0.0f);
    ApplySettings();
}
void Rigidbody::SetAngularDrag(float drag) {
    m_angularDrag = std::max(drag, 0.0f);
    ApplySettings();
}
void Rigidbody::SetUseGravity(bool use) {
    m_useGravity = use;
    ApplySettings();
}
void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    m_constraints = constraints;
    ApplySettings();
}
void Rigidbody::SetIsKinematic(bool kinematic) {
    // Setting the same kind again stops here and spares the world a Restructure.
    if (kinematic == m_isKinematic) return;
    m_isKinematic = kinematic;
    ApplySettings();
    // Bullet wants a body that changes kind added to the world again.
    m_state->filterDirty = true;
    if (m_state->world) m_state->world->Restructure();
}

Vector3 Rigidbody::velocity() const {
    return m_state->world ? FromBt(m_state->body->getLinearVelocity()) : Vector3(0);
}
void Rigidbody::SetVelocity(Vector3 velocity) {
    if (!m_state->world || m_isKinematic) return;
    // The factor works per axis: (3, 4, 0) with a factor of (1, 0, 1) becomes (3, 0, 0), so a
    // blocked axis gains no speed.
    m_state->body->setLinearVelocity(ToBt(velocity) * m_state->body->getLinearFactor());
    // Bullet does not move a sleeping body, so without this the new velocity could have no visible
    // effect.
    m_state->body->activate(true);
}
Vector3 Rigidbody::angularVelocity() const {
    return m_state->world ? FromBt(m_state->body->getAngularVelocity()) : Vector3(0);
}
void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    if (!m_state->world || m_isKinematic) return;
    m_state->body->setAngularVelocity(ToBt(velocity) * m_state->body->getAngularFactor());
    m_state->body->activate(true);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    AddForceAtPosition(force, transform().position(), mode);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    if (!m_state->world || m_isKinematic) return;
    btRigidBody& body = *m_state->body;
    const btVector3 f = ToBt(force);
    // Offset from the body's origin in world axes; it decides the spin. A force of (0, 10, 0) at
    // an arm of (2, 0, 0) adds a torque of (0, 0, 20), and a zero arm adds none.
    const btVector3 arm = ToBt(position) - body.getWorldTransform().getOrigin();
    switch (mode) {
        case ForceMode::Force:
            body.applyForce(f, arm);
            break;
        case ForceMode::Acceleration:
            // Bullet divides by mass later, so multiplying here cancels it: an acceleration of 3
            // on a mass of 2 is a force of 6. Forces act over the next step, while impulses below
            // change the velocity at once.
            body.applyForce(f * m_mass, arm);
            break;
        case ForceMode::Impulse:
            body.applyImpulse(f, arm);
            break;
        case ForceMode::VelocityChange:
            body.applyImpulse(f * m_mass, arm);
            break;
    }
    body.activate(true);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (!m_state->world || m_isKinematic) return;
    btRigidBody& body = *m_state->body;
    const btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force:
            body.applyTorque(t);
            break;
        case ForceMode::Acceleration:
            // The same cancelling for rotation, with the inertia tensor in place of the mass: 3
            // about an axis of inertia 2 becomes a torque of 6.
            body.applyTorque(WorldInertia(body) * t);
            break;
        case ForceMode::Impulse:
            body.applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            body.applyTorqueImpulse(WorldInertia(body) * t);
            break;
    }
    body.activate(true);
}

void Rigidbody::Sleep() {
    if (!m_state->world || m_isKinematic) return;
    // Velocities are cleared before sleeping so that the body does not resume its old motion when
    // woken.
    m_state->body->setLinearVelocity(btVector3(0, 0, 0));
    m_state->body->setAngularVelocity(btVector3(0, 0, 0));
    m_state->body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (m_state->world) m_state->body->activate(true);
}

bool Rigidbody::IsSleeping() const {
    return m_state->world && m_state->body->getActivationState() == ISLAND_SLEEPING;
}

// Each local starts from the current setting, and a setter runs only when Read succeeds, so fields
// that are not read keep their values.
void Rigidbody::LoadFields(const Fields& fields) {
    float value = m_mass;
    if (fields.Read("mass", value)) {
        // The error does not end the load: SetMass still runs and raises the value to kMinMass.
        if (value <= 0) fields.Error("mass", "must be above zero");
        SetMass(value);
    }
    value = m_drag;
    if (fields.Read("drag", value)) SetDrag(value);
    value = m_angularDrag;
    if (fields.Read("angularDrag", value)) SetAngularDrag(value);
    bool flag = m_useGravity;
    if (fields.Read("useGravity", flag)) SetUseGravity(flag);
    flag = m_isKinematic;
    if (fields.Read("isKinematic", flag)) SetIsKinematic(flag);
    // "constraints": a name or a list of names, e.g. ["FreezePositionX", "FreezeRotation"].
    if (fields.Has("constraints")) {
        const nlohmann::json& raw = fields.Raw("constraints");
        std::vector<std::string> names;
        if (raw.is_string())
            names.push_back(raw.get<std::string>());
        else
            fields.Read("constraints", names);
        // Starts from 0 and not from m_constraints, so the names replace the earlier constraints.
        // The bits of the listed names are combined, and an unknown name is reported and skipped
        // while the rest still count.
        std::uint32_t set = 0;
        for (const std::string& name : names) {
            const auto* it = std::find_if(std::begin(kConstraintNames), std::end(kConstraintNames),
                                          [&](const ConstraintName& c) { return c.name == name; });
            if (it == std::end(kConstraintNames))
                fields.Error("constraints", "no constraint \"" + name + "\"");
            else
                set |= std::uint32_t(it->value);
        }
        SetConstraints(RigidbodyConstraints(set));
    }
}

}  // namespace Engine
