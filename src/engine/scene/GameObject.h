#pragma once
/// A node of a scene: a name, a tag, a physics layer, a transform, components and children.
/// A scene owns its root objects, an object its children and its components. Create objects through the
/// World (or by instantiating a template), destroy them with World::Destroy: deletion waits for the frame's end.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Scene;
class World;

class GameObject : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    /// Physics layer, 0 to 31.
    int layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }

    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }
    World& world() const { return m_world; }
    Scene* scene() const { return m_scene; }

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    /// False while the object is being built as part of a template or a loading scene: no hooks have run.
    bool IsAwake() const { return m_woken; }
    /// Switching an object on wakes and enables its components (Awake the first time); switching it off
    /// disables them and stops their routines. Children follow unless they are off themselves.
    void SetActive(bool active);

    // Components.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    /// Adds an already made component (from the table of component names).
    Component& AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) return t;
        return nullptr;
    }
    template <typename T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
    }
    /// Depth first, this object included. Inactive objects are skipped unless includeInactive.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_activeInHierarchy) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : m_children)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !m_activeInHierarchy) return;
        GetComponents(out);
        for (const auto& child : m_children) child->GetComponentsInChildren(out, includeInactive);
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->m_parent)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    // Hierarchy.
    GameObject* parent() const { return m_parent; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return m_children; }
    std::size_t childCount() const { return m_children.size(); }
    GameObject* child(std::size_t i) const { return m_children[i].get(); }
    /// Moves this object under another (null: to the root of its scene). With worldPositionStays the world
    /// pose is kept, otherwise the local one.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    /// A descendant by path of names, "Body/Head/Eye", first match at each step.
    GameObject* Find(std::string_view path) const;
    /// The first descendant of this name, at any depth.
    GameObject* FindDeep(std::string_view name) const;
    /// "Root/Child/Leaf".
    std::string Path() const;

    /// Calls OnMessage on each component until one handles it. False when none did.
    bool SendMessage(std::string_view method, std::string_view argument = {});

    /// Keeps this root object when another scene loads.
    void DontDestroyOnLoad();

private:
    friend class World;
    friend class Scene;
    friend class Transform;
    friend class Component;
    Component& Attach(std::unique_ptr<Component> component);
    void UpdateActive(bool parentActive);
    static void SetSceneOfTree(GameObject& root, Scene* scene);

    World& m_world;
    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_woken = false;  ///< Part of a live scene: hooks run. False while a template or a scene is built.
    Transform m_transform;
    Scene* m_scene = nullptr;
    GameObject* m_parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
};

}  // namespace Engine
