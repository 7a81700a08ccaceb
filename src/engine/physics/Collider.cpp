/*
 * Links a collider component to its Bullet state. Enabling registers it with the current
 * PhysicsWorld, disabling or destroying it takes it out, and the setters store their value and
 * raise flags in ColliderState that the world reads at its next step or query. bounds() and
 * attachedRigidbody() use none of that state: they work from the transform and the parent chain at
 * the time of the call.
 */
#include "engine/physics/Collider.h"

#include "engine/assets/Fields.h"
#include "engine/physics/BulletState.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace Engine {

Rigidbody* FindCarrier(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (Rigidbody* r = o->GetComponent<Rigidbody>(); r && r->IsActiveAndEnabled()) return r;
    return nullptr;
}

Collider::Collider() : m_state(std::make_unique<ColliderState>(*this)) {}

// The world holds a raw pointer to m_state, so it has to let go before the state is freed.
Collider::~Collider() {
    if (m_state->world) m_state->world->Remove(*this);
}

void Collider::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Add(*this);
}

void Collider::OnDisable() {
    if (m_state->world) m_state->world->Remove(*this);
}

void Collider::SetIsTrigger(bool trigger) {
    if (trigger == m_isTrigger) return;
    m_isTrigger = trigger;
    m_state->rehome = true;
    if (m_state->world) m_state->world->Restructure();
}

void Collider::SetCenter(Vector3 center) {
    m_center = center;
    m_state->shapeDirty = true;
}

void Collider::ShapeChanged() {
    m_state->shapeDirty = true;
    if (!m_state->world || !m_state->shape) return;
    // New sizes only rescale the present shape at the next sync. Another kind or axis needs a new
    // Bullet shape, so the collider must be detached and placed again.
    const Shape now = ScaledShape(transform().lossyScale());
    if (now.kind != m_state->dims.kind || now.axis != m_state->dims.axis) {
        m_state->rehome = true;
        m_state->world->Restructure();
    }
}

Rigidbody* Collider::attachedRigidbody() const {
    return FindCarrier(gameObject());
}

Bounds Collider::bounds() const {
    const Transform& t = transform();
    const Shape s = ScaledShape(t.lossyScale());
    Bounds b;
    b.center = t.TransformPoint(m_center);
    switch (s.kind) {
        case Shape::Kind::Sphere:
            b.extents = Vector3(s.radius);
            return b;
        case Shape::Kind::Box:
            b.extents = s.halfExtents;
            break;
        case Shape::Kind::Capsule:
            b.extents = Vector3(s.radius);
            b.extents[s.axis] += s.halfHeight;
            break;
    }
    // The box of a turned box: each world axis gathers the absolute projections of the local half extents.
    const glm::mat3 r = glm::mat3_cast(t.rotation());
    // Half extents (1, 2, 0.5) turned 90 degrees about z meet the columns (0, 1, 0), (-1, 0, 0)
    // and (0, 0, 1), which gives (2, 1, 0.5).
    Vector3 e{0, 0, 0};
    for (int column = 0; column < 3; ++column) e += glm::abs(r[column]) * b.extents[column];
    b.extents = e;
    return b;
}

Vector3 Collider::ClosestPointOnBounds(Vector3 position) const {
    const Bounds b = bounds();
    return glm::clamp(position, b.min(), b.max());
}

void Collider::LoadFields(const Fields& fields) {
    Vector3 center = m_center;
    if (fields.Read("center", center)) SetCenter(center);
    bool trigger = m_isTrigger;
    if (fields.Read("isTrigger", trigger)) SetIsTrigger(trigger);
    bool enabled = this->enabled();
    if (fields.Read("enabled", enabled)) SetEnabled(enabled);
}

}  // namespace Engine
