/*
 * Keeps the object tree consistent while objects gain components, switch on or off, change parent
 * or scene and are looked up. The children and root lists own the objects, so a move transfers the
 * unique_ptr and then refreshes what the move changes, such as scene, world transform and active
 * state. Active changes flow down through UpdateActive, which hands components to the world to run
 * their hooks.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace Engine {

GameObject::GameObject(World& world, std::string name) : m_world(world), m_name(std::move(name)), m_transform(*this) {}

GameObject::~GameObject() {
    // Children go before this object's own components; the default member order would delete the
    // components first.
    m_children.clear();
    m_components.clear();
}

void GameObject::SetSceneOfTree(GameObject& root, Scene* scene) {
    root.m_scene = scene;
    for (auto& c : root.m_children) SetSceneOfTree(*c, scene);
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // Owner, list entry and world index must be in place before Activate, because Awake may
    // already look up components or start routines. The reference stays valid if a hook grows
    // m_components, since the vector holds pointers.
    c.m_owner = this;
    m_components.push_back(std::move(component));
    m_world.Register(c);
    if (m_woken && m_activeInHierarchy) m_world.Activate(c);
    return c;
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    UpdateActive(m_parent ? m_parent->m_activeInHierarchy : true);
}

void GameObject::UpdateActive(bool parentActive) {
    // The parent's state and the object's own switch must both be on. With the parent off,
    // SetActive(true) only records m_activeSelf, and the hooks wait until the parent comes on.
    const bool now = parentActive && m_activeSelf && !m_destroying;
    if (now == m_activeInHierarchy) return;
    m_activeInHierarchy = now;
    if (m_woken) {
        // Index loops: a hook may add components or children.
        for (std::size_t i = 0; i < m_components.size(); ++i) {
            Component& c = *m_components[i];
            if (now)
                m_world.Activate(c);
            else
                m_world.Deactivate(c);
            if (m_activeInHierarchy != now) return;  // a hook switched us again; that call finished the job
        }
    }
    for (std::size_t i = 0; i < m_children.size(); ++i) m_children[i]->UpdateActive(m_activeInHierarchy);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == m_parent || newParent == this) return;
    for (GameObject* p = newParent; p; p = p->m_parent)
        if (p == this) {
            Log::Error("Cannot put \"{}\" under its own descendant", m_name);
            return;
        }
    // Read the world pose before relinking, while the old parent still defines it.
    const Vector3 pos = m_transform.position();
    const Quaternion rot = m_transform.rotation();
    auto& from = m_parent ? m_parent->m_children : m_scene->m_roots;
    auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    m_parent = newParent;
    if (newParent) {
        newParent->m_children.push_back(std::move(self));
        m_scene = newParent->m_scene;
    } else {
        m_scene->m_roots.push_back(std::move(self));
    }
    SetSceneOfTree(*this, m_scene);
    // MarkDirty stops at a transform that is already dirty, so clear the flag to force the walk
    // through the subtree under its new parent.
    m_transform.m_dirty = false;
    m_transform.MarkDirty();
    if (worldPositionStays) m_transform.SetPositionAndRotation(pos, rot);
    UpdateActive(m_parent ? m_parent->m_activeInHierarchy : true);
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        // For "Body/Head" the first round matches "Body" and leaves "Head". Without a slash,
        // substr takes the whole rest and the loop ends after this step. An empty path returns
        // this object.
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& c : at->m_children)
            if (c->m_name == part && !c->IsDestroying()) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

GameObject* GameObject::FindDeep(std::string_view name) const {
    for (const auto& c : m_children) {
        // Each child is tested before its own subtree, and that subtree before the next sibling.
        if (c->m_name == name && !c->IsDestroying()) return c.get();
        if (GameObject* found = c->FindDeep(name)) return found;
    }
    return nullptr;
}

std::string GameObject::Path() const {
    return m_parent ? m_parent->Path() + "/" + m_name : m_name;
}

bool GameObject::SendMessage(std::string_view method, std::string_view argument) {
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        Component& c = *m_components[i];
        if (c.IsDestroying()) continue;
        // One captured pointer keeps the guarded call inside std::function's own storage: clip events send
        // messages every frame, and a frame allocates nothing.
        struct Call {
            Component& c;
            std::string_view method, argument;
            bool handled = false;
        } call{c, method, argument};
        m_world.Guard(c, "message", [p = &call] { p->handled = p->c.OnMessage(p->method, p->argument); });
        if (call.handled) return true;
    }
    return false;
}

void GameObject::DontDestroyOnLoad() {
    if (m_parent) {
        Log::Warning("DontDestroyOnLoad works on root objects only (\"{}\")", m_name);
        return;
    }
    Scene& target = m_world.PersistentScene();
    if (m_scene == &target) return;
    auto& from = m_scene->m_roots;
    auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == this; });
    // The check above ensures these are two different lists, so the push cannot invalidate the
    // iterator into the old one.
    target.m_roots.push_back(std::move(*it));
    from.erase(it);
    SetSceneOfTree(*this, &target);
}

// Defined here because deleting the roots needs the complete GameObject type, which Scene.h only
// declares.
Scene::~Scene() = default;

}  // namespace Engine
