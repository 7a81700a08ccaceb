/*
 * Makes live objects from a template path or from an object that was itself built from a
 * description. Both forms share one sequence: TreeBuilder builds the tree, LoadFields fills in the
 * components, and WakeIfLive comes last. The order matters, since fields may name objects
 * elsewhere in the tree and waking must see them filled in.
 */
#include "engine/assets/Instantiate.h"

#include "engine/assets/Template.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace Engine {

GameObject* Instantiate(std::string_view templatePath, GameObject* parent) {
    World* world = parent ? &parent->world() : World::Current();
    if (!world) {
        Log::Error("Instantiate(\"{}\"): no world", templatePath);
        return nullptr;
    }
    TemplatePtr t = Templates::Load(templatePath);
    if (!t) return nullptr;
    TreeBuilder builder(*world, t);
    // Paths handed to outer are looked up in the world that receives the tree.
    builder.outer = [world](std::string_view path) { return world->Find(path); };
    GameObject& root = builder.Build(t->root, parent);
    // The builder is new, so the range from 0 to its pending count covers the whole tree just
    // built.
    builder.LoadFields(0, builder.PendingCount());
    WakeIfLive(*world, root);
    return &root;
}

GameObject* Instantiate(const GameObject& original, GameObject* parent) {
    const auto* source = original.GetComponent<TemplateSource>();
    if (!source) {
        Log::Error("Instantiate: \"{}\" was not made from a template or scene file", original.Path());
        return nullptr;
    }
    World& world = parent ? parent->world() : original.world();
    std::shared_ptr<const TemplateNode> node = source->node;  // the original may go while we build
    TreeBuilder builder(world, node);
    builder.outer = [&world](std::string_view path) { return world.Find(path); };
    GameObject& root = builder.Build(*node, parent);
    // Local values are copied, so under a different parent the copy keeps its offset from that
    // parent and not its place in the world. This happens before waking, so components wake with
    // the final placement and active state.
    const Transform& from = original.transform();
    root.transform().SetLocalPosition(from.localPosition());
    root.transform().SetLocalRotation(from.localRotation());
    root.transform().SetLocalScale(from.localScale());
    root.SetActive(original.activeSelf());
    builder.LoadFields(0, builder.PendingCount());
    WakeIfLive(world, root);
    return &root;
}

}  // namespace Engine
