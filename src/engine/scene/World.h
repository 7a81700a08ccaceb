#pragma once
/// Everything live: the scenes and their objects, the update list, the routines, deferred destruction and the
/// pending scene swap. One per running game (tests make their own). The frame loop calls the phases.
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"

namespace Engine {

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The world of the running game: the last one made that is still alive.
    static World* Current();

    // Objects.
    /// A new object: under parent, or a root of the scene being built (while a scene loads in the
    /// foreground of a builder) or of the active scene. Awake runs at once unless asleep is set; sleeping
    /// objects wake with Wake(), once their template is complete.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr, bool asleep = false);
    /// Wakes a sleeping object and its subtree: Awake and OnEnable for what is active, Start queued.
    void Wake(GameObject& root);
    /// Deletion at the end of the frame; OnDisable and OnDestroy run then. Twice is harmless.
    void Destroy(GameObject* object);
    void Destroy(Component* component);

    /// A root by name, or a path from a root ("UiRoot/Main/Play"), over the persistent and live scenes;
    /// active objects only.
    GameObject* Find(std::string_view path) const;
    GameObject* FindWithTag(std::string_view tag) const;
    void FindAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        ForEachRoot([&](GameObject& root) {
            if (!found) found = root.GetComponentInChildren<T>(includeInactive);
        });
        return found;
    }
    void ForEachRoot(const std::function<void(GameObject&)>& visit) const;

    // Scenes.
    Scene& ActiveScene() { return *m_active; }
    Scene& PersistentScene() { return *m_persistent; }
    bool HasScene() const { return m_active != nullptr; }
    using BuilderFactory = std::function<std::unique_ptr<SceneBuilder>(World&, Scene&, std::string_view name)>;
    void SetSceneBuilderFactory(BuilderFactory factory) { m_builderFactory = std::move(factory); }
    /// Replaces the live scene at the end of this frame.
    void LoadScene(std::string_view name);
    /// Builds the scene over the next frames, one builder step a frame, then swaps it in at a frame's end.
    void LoadSceneAsync(std::string_view name);
    bool IsLoading() const { return m_pending != nullptr; }
    /// Scenes swapped in so far.
    unsigned swaps() const { return m_swaps; }
    float LoadProgress() const { return m_pendingProgress; }
    /// Called once a swap completes, with the new scene live and woken.
    std::function<void(Scene&)> onSceneLoaded;
    /// Called once the old scene is gone, before the new one wakes, so that what only the old scene used can be
    /// let go before the new scene loads what it needs as it wakes.
    std::function<void()> onSceneUnloaded;

    // Frame phases, called by the frame loop in this order.
    void RunStarts();
    void RunUpdate();
    void ResumeRoutines();
    void RunLateUpdate();
    void ResumeEndOfFrameRoutines();
    void DestroyPending();
    void ApplySceneSwap();
    void BroadcastFocus(bool focused);

    // Routines (Component::StartRoutine forwards here).
    RoutineId StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutines(const Component& owner);
    std::size_t RoutineCount() const;

    /// Components in the update list, destroyed ones not yet swept included.
    std::size_t ComponentCount() const { return m_components.size(); }

private:
    friend class GameObject;
    friend class Component;
    void Register(Component& c);
    void Activate(Component& c);
    void Deactivate(Component& c);
    /// Runs a hook; an exception that leaves it is logged with the object's name.
    template <typename Call>
    void Guard(Component& c, const char* hook, Call&& call) {
        try {
            call();
        } catch (const std::exception& e) {
            LogHookError(c, hook, e);
        }
    }
    void LogHookError(Component& c, const char* hook, const std::exception& e);
    void DeleteObject(GameObject* object);
    void Sweep();
    void FinishSwap(std::unique_ptr<Scene> scene);
    void Step(struct RoutineEntry& entry);

    std::unique_ptr<Scene> m_persistent;
    std::unique_ptr<Scene> m_active;
    std::unique_ptr<Scene> m_building;  ///< the scene a builder fills, not yet live
    unsigned m_swaps = 0;
    std::string m_pendingName;
    bool m_pendingAtOnce = false;
    bool m_inBuilderStep = false;
    std::unique_ptr<SceneBuilder> m_pending;
    float m_pendingProgress = 0;
    BuilderFactory m_builderFactory;

    std::vector<Component*> m_components;  ///< creation order; null where deleted until swept
    std::vector<Handle<Component>> m_starts;
    std::vector<Handle<GameObject>> m_destroyObjects;
    std::vector<Handle<Component>> m_destroyComponents;
    std::vector<Handle<GameObject>> m_destroyScratchObjects;
    std::vector<Handle<Component>> m_destroyScratchComponents;
    std::vector<struct RoutineEntry> m_routines;
    std::uint64_t m_nextRoutine = 1;
    bool m_needsSweep = false;
};

}  // namespace Engine
