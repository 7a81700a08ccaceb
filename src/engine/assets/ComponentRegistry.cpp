/*
 * Keeps component factories in a vector sorted by name, so that lookups can use binary search. Add
 * preserves that order, and Create and Contains depend on it. Names copies the names out in the
 * same order.
 */
#include "engine/assets/ComponentRegistry.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace Engine {

// The table is made on the first call, so code that registers during static initialisation finds
// it ready whatever the order of the source files.
ComponentRegistry& ComponentRegistry::Global() {
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::Add(std::string name, Factory factory) {
    // The first entry not less than the name is both where a duplicate would sit and where a new
    // entry keeps the order.
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), name,
                               [](const Entry& e, const std::string& n) { return e.name < n; });
    if (it != m_entries.end() && it->name == name) {
        it->factory = std::move(factory);  // registering again replaces (tests re-register)
        return;
    }
    m_entries.insert(it, Entry{std::move(name), std::move(factory)});
}

void ComponentRegistry::Remove(std::string_view name) {
    std::erase_if(m_entries, [&](const Entry& e) { return e.name == name; });
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), name,
                               [](const Entry& e, std::string_view n) { return e.name < n; });
    if (it == m_entries.end() || it->name != name) return nullptr;
    return it->factory();
}

bool ComponentRegistry::Contains(std::string_view name) const {
    // binary_search calls the comparison with the entry on either side, so the lambda tells the
    // two cases apart by the type of its first argument.
    return std::binary_search(m_entries.begin(), m_entries.end(), name, [](const auto& a, const auto& b) {
        if constexpr (std::is_same_v<std::decay_t<decltype(a)>, Entry>)
            return a.name < b;
        else
            return a < b.name;
    });
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& e : m_entries) names.push_back(e.name);
    return names;
}

}  // namespace Engine
