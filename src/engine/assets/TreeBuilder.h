#pragma once
/// Builds objects from merged descriptions: the whole tree asleep first, then every component's fields, so
/// that references between objects of one template resolve by path. Internal to the assets module; used by
/// Instantiate and by the scene loader.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/TemplateNode.h"
#include "engine/scene/Component.h"

namespace Engine {

class GameObject;
class World;

/// Rides on the root of every instance: the description it was built from, so that cloning builds the same
/// description again. Holds the description alive, so a cached template stays while instances exist.
class TemplateSource : public Component {
public:
    explicit TemplateSource(std::shared_ptr<const TemplateNode> node) : node(std::move(node)) {}
    std::shared_ptr<const TemplateNode> node;
};

class TreeBuilder {
public:
    /// owner keeps the descriptions alive for the instances' TemplateSource.
    TreeBuilder(World& world, std::shared_ptr<const void> owner) : m_world(world), m_owner(std::move(owner)) {}

    /// Builds node's tree asleep under parent (null: a root of the world's scene being filled).
    GameObject& Build(const TemplateNode& node, GameObject* parent) { return Build(node, parent, -1); }
    /// Components built so far whose fields wait to be loaded.
    std::size_t PendingCount() const { return m_pending.size(); }
    /// Loads the fields of pending components [begin, end).
    void LoadFields(std::size_t begin, std::size_t end);

    /// Consulted when a path is not found inside the instances that hold the component (a scene's roots).
    std::function<GameObject*(std::string_view)> outer;

private:
    struct Scope {
        GameObject* root;
        int parent;
    };
    struct Pending {
        Component* component;
        const TemplateComponent* description;
        int scope;
    };
    class Resolver;
    GameObject& Build(const TemplateNode& node, GameObject* parent, int scope);

    World& m_world;
    std::shared_ptr<const void> m_owner;
    std::vector<Scope> m_scopes;
    std::vector<Pending> m_pending;
};

/// Wakes a finished tree when it joined a live part of the world; one built under a sleeping parent or
/// into a loading scene wakes with it.
void WakeIfLive(World& world, GameObject& root);

}  // namespace Engine
