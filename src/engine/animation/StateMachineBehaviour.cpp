/*
 * Holds the process-wide table from behaviour names to factories, and compares state names by
 * hash. Names are unique in the table, because Add replaces before it appends.
 */
#include "engine/animation/StateMachineBehaviour.h"

#include "engine/animation/Animator.h"

namespace Engine {

bool AnimatorStateInfo::IsName(std::string_view name) const {
    return nameHash == Animator::StringToHash(name);
}

StateBehaviourRegistry& StateBehaviourRegistry::Global() {
    // Built on the first call, so it is ready however early a caller adds to it.
    static StateBehaviourRegistry registry;
    return registry;
}

void StateBehaviourRegistry::Add(std::string name, Factory factory) {
    for (auto& e : m_entries)
        if (e.name == name) {
            // A repeated name takes the new factory; instances already made are unaffected.
            e.factory = std::move(factory);
            return;
        }
    m_entries.push_back({std::move(name), std::move(factory)});
}

// Each call runs the factory again.
std::unique_ptr<StateMachineBehaviour> StateBehaviourRegistry::Create(std::string_view name) const {
    for (const auto& e : m_entries)
        if (e.name == name) return e.factory();
    return nullptr;
}

bool StateBehaviourRegistry::Contains(std::string_view name) const {
    for (const auto& e : m_entries)
        if (e.name == name) return true;
    return false;
}

}  // namespace Engine
