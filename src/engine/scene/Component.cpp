/*
 * Ties a component to its object and world. Enabling, disabling and routines are passed on to the
 * world through m_owner, which is null until the component is attached.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace Engine {

Component::~Component() = default;

Transform& Component::transform() const {
    return m_owner->transform();
}

bool Component::IsActiveAndEnabled() const {
    return m_enabled && m_owner && m_owner->activeInHierarchy() && !m_destroying;
}

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // Before the object is woken only the flag changes; World::Wake reads it later.
    if (!m_owner || !m_owner->m_woken) return;
    if (enabled)
        m_owner->world().Activate(*this);
    else
        m_owner->world().Deactivate(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
    return m_owner->world().StartRoutine(*this, std::move(routine));
}
void Component::StopRoutine(RoutineId id) {
    m_owner->world().StopRoutine(id);
}
void Component::StopAllRoutines() {
    m_owner->world().StopRoutines(*this);
}

}  // namespace Engine
