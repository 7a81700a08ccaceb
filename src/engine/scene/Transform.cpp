/*
 * Converts between local and world space with a lazily filled cache. Setters store local values
 * and mark the subtree dirty; the next world query recomputes the matrix and rotation, going up
 * through dirty parents first. World setters convert their argument into the parent's space and
 * then use the local setters.
 */
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/GameObject.h"

namespace Engine {

Transform* Transform::parent() const {
    GameObject* p = m_owner.parent();
    return p ? &p->transform() : nullptr;
}

// Relies on a dirty transform having only dirty descendants. Computing a child cleans its parents
// first, so a clean child never sits below a dirty parent.
void Transform::MarkDirty() {
    if (m_dirty) return;  // children are dirty already
    m_dirty = true;
    for (const auto& child : m_owner.children()) child->transform().MarkDirty();
}

const Matrix4& Transform::localToWorld() const {
    if (m_dirty) {
        Matrix4 local = glm::translate(Matrix4(1.0f), m_localPosition) * glm::mat4_cast(m_localRotation) *
                        glm::scale(Matrix4(1.0f), m_localScale);
        if (const Transform* p = parent()) {
            m_world = p->localToWorld() * local;
            m_worldRotation = p->rotation() * m_localRotation;
        } else {
            m_world = local;
            m_worldRotation = m_localRotation;
        }
        m_dirty = false;
        ++m_version;
    }
    return m_world;
}

unsigned Transform::version() const {
    // Bring the cache up to date first, so that a change not yet computed is counted.
    localToWorld();
    return m_version;
}

Matrix4 Transform::worldToLocal() const {
    return glm::inverse(localToWorld());
}
Vector3 Transform::position() const {
    return Vector3(localToWorld()[3]);
}
Quaternion Transform::rotation() const {
    localToWorld();
    return m_worldRotation;
}
Vector3 Transform::lossyScale() const {
    const Matrix4& m = localToWorld();
    return {glm::length(Vector3(m[0])), glm::length(Vector3(m[1])), glm::length(Vector3(m[2]))};
}
Vector3 Transform::TransformPoint(Vector3 p) const {
    return Vector3(localToWorld() * Vector4(p, 1));
}
Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    return Vector3(worldToLocal() * Vector4(p, 1));
}

void Transform::SetLocalPosition(Vector3 p) {
    m_localPosition = p;
    MarkDirty();
}
void Transform::SetLocalRotation(Quaternion q) {
    m_localRotation = glm::normalize(q);
    MarkDirty();
}
void Transform::SetLocalScale(Vector3 s) {
    m_localScale = s;
    MarkDirty();
}

void Transform::SetPosition(Vector3 p) {
    const Transform* par = parent();
    // With an unrotated parent at x = 10 and scale 2, world x = 14 becomes local x = 2.
    SetLocalPosition(par ? par->InverseTransformPoint(p) : p);
}
void Transform::SetRotation(Quaternion q) {
    const Transform* par = parent();
    // World rotation is parent * local, so local is inverse(parent) * world.
    SetLocalRotation(par ? glm::inverse(par->rotation()) * q : q);
}
void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    SetPosition(p);
    SetRotation(q);
}
void Transform::LookAt(Vector3 target, Vector3 up) {
    SetRotation(LookRotation(target - position(), up));
}

}  // namespace Engine
