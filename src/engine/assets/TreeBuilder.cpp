/*
 * Builds a tree in two passes. Build creates the objects and components depth first and queues
 * each component in m_pending; LoadFields later fills a range of that queue, when the objects that
 * fields may refer to exist. m_scopes records every instance root with the index of the scope
 * around it, which is the chain the resolver climbs.
 */
#include "engine/assets/TreeBuilder.h"

#include <exception>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace Engine {

/// Paths resolve from the innermost instance that holds the component outwards, then through `outer`.
class TreeBuilder::Resolver : public ReferenceResolver {
public:
    Resolver(const TreeBuilder& builder, int scope) : m_builder(builder), m_scope(scope) {}
    GameObject* ResolveObject(std::string_view path) const override {
        // The outermost scope has parent -1, which ends the walk. With scope 1 inside scope 0, a
        // path is tried in 1, then in 0, then through outer.
        for (int s = m_scope; s >= 0; s = m_builder.m_scopes[s].parent)
            if (GameObject* o = m_builder.m_scopes[s].root->Find(path)) return o;
        return m_builder.outer ? m_builder.outer(path) : nullptr;
    }

private:
    const TreeBuilder& m_builder;
    int m_scope;
};

GameObject& TreeBuilder::Build(const TemplateNode& node, GameObject* parent, int scope) {
    GameObject& object = m_world.CreateObject(node.name, parent, true);
    object.SetTag(node.tag);
    object.SetLayer(node.layer);
    Transform& t = object.transform();
    t.SetLocalPosition(node.position);
    t.SetLocalEulerAngles(node.rotation);
    t.SetLocalScale(node.scale);
    if (!node.active) object.SetActive(false);

    // A negative scope marks the node handed to the public Build: it opens a scope even if it is
    // no template instance, so its components always have one to resolve from.
    const bool ownScope = node.instanceRoot || scope < 0;
    if (ownScope) {
        // Stores the enclosing scope as parent before scope is changed to the new index.
        m_scopes.push_back({&object, scope});
        scope = int(m_scopes.size()) - 1;
    }
    for (const TemplateComponent& description : node.components) {
        auto component = ComponentRegistry::Global().Create(description.type);
        if (!component) {  // the table changed since the template was read
            const SourcePlace& at = description.origins.back();
            Log::Error("{}: {}: unknown component \"{}\"", at.file, at.place, description.type);
            continue;
        }
        Component& added = object.AddComponent(std::move(component));
        // Keeps plain pointers to the component and its description, so both must stay in place
        // until LoadFields has run.
        m_pending.push_back({&added, &description, scope});
    }
    // The pointer aims at this node but shares ownership with m_owner, so a nested instance keeps
    // the whole description tree alive.
    if (ownScope) object.AddComponent<TemplateSource>(std::shared_ptr<const TemplateNode>(m_owner, &node));
    for (const TemplateNode& child : node.children) Build(child, &object, scope);
    return object;
}

void TreeBuilder::LoadFields(std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end && i < m_pending.size(); ++i) {
        const Pending& p = m_pending[i];
        const TemplateComponent& d = *p.description;
        const SourcePlace& last = d.origins.back();
        Resolver resolver(*this, p.scope);
        Fields fields(d.fields, last.file, last.place, &resolver);
        try {
            // An exception stops only this component; the loop goes on with the next.
            p.component->LoadFields(fields);
        } catch (const std::exception& e) {
            Log::Error("{}: {}: {}", last.file, last.place, e.what());
        }
        for (const std::string& key : fields.UnreadKeys()) {
            // Names the file that set the field: an unknown field inherited from a base is
            // reported against the base, not the file that derives from it.
            auto origin = d.keyOrigin.find(key);
            const SourcePlace& at = origin == d.keyOrigin.end() ? last : d.origins[origin->second];
            Log::Error("{}: {}.{}: unknown field of {}", at.file, at.place, key, d.type);
        }
    }
}

// Below a parent, the parent's state decides; a root counts as live in the active or the
// persistent scene.
void WakeIfLive(World& world, GameObject& root) {
    const bool live = root.parent() ? root.parent()->IsAwake()
                                    : root.scene() == &world.ActiveScene() || root.scene() == &world.PersistentScene();
    if (live) world.Wake(root);
}

}  // namespace Engine
