/*
 * Drives the life of scenes, objects, components and routines. Objects are created into a scene,
 * woken, and then receive hooks in the per-frame passes over one flat component list. Destruction
 * and scene loads are only requested during the frame and carried out near its end by
 * DestroyPending and ApplySceneSwap. Hooks can add objects, components and routines at nearly any
 * point, so loops use indexes, removed components leave null slots until Sweep, and deferred work
 * is held through handles.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

// One started routine and its bookkeeping. A stopped entry stays in the vector until Sweep, so
// indexes held by a running loop remain valid.
struct RoutineEntry {
    RoutineId id;
    Handle<Component> owner;
    Routine routine;
    // Set while Step holds the coroutine in a local variable; the routine member is empty during
    // that time.
    bool running = false;
    bool stopped = false;
    std::uint64_t steppedFrame = 0;  ///< waits count from the frame after the step that set them
};

namespace {
// The most recently constructed world; its destructor clears the pointer only if it still names
// that world.
World* g_current = nullptr;
}

namespace {
void CollectTagged(GameObject& o, std::string_view tag, std::vector<GameObject*>& out) {
    // An inactive object has no active descendants, so the whole subtree can be skipped.
    if (!o.activeInHierarchy() || o.IsDestroying()) return;
    if (o.tag() == tag) out.push_back(&o);
    for (const auto& c : o.children()) CollectTagged(*c, tag, out);
}
GameObject* FirstTagged(GameObject& o, std::string_view tag) {
    if (!o.activeInHierarchy() || o.IsDestroying()) return nullptr;
    if (o.tag() == tag) return &o;
    for (const auto& c : o.children())
        if (GameObject* f = FirstTagged(*c, tag)) return f;
    return nullptr;
}
}  // namespace

World::World()
    : m_persistent(std::make_unique<Scene>("DontDestroyOnLoad")), m_active(std::make_unique<Scene>("Untitled")) {
    m_components.reserve(4096);
    m_routines.reserve(256);
    g_current = this;
}

World::~World() {
    // Tear the scenes down while the update list still exists: components clear their entries on deletion.
    m_routines.clear();
    m_building.reset();
    m_active.reset();
    m_persistent.reset();
    if (g_current == this) g_current = nullptr;
}

World* World::Current() {
    return g_current;
}

GameObject& World::CreateObject(std::string name, GameObject* parent, bool asleep) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& object = *owned;
    if (parent) {
        object.m_scene = parent->m_scene;
        object.m_parent = parent;
        // The new object's own switch starts on, so its state in the hierarchy is simply that of
        // its parent.
        object.m_activeInHierarchy = parent->m_activeInHierarchy;
        parent->m_children.push_back(std::move(owned));
        // Under a parent that is still asleep the child stays asleep too, and is woken later with
        // the whole tree.
        if (!asleep && parent->m_woken) Wake(object);
    } else {
        // Roots go to the scene being built only from inside a builder's step; code that runs meanwhile (a
        // loading screen) keeps making objects in the live scene.
        Scene& scene = m_inBuilderStep && m_building ? *m_building : *m_active;
        object.m_scene = &scene;
        object.m_activeInHierarchy = true;
        scene.m_roots.push_back(std::move(owned));
        if (!asleep && &scene == m_active.get()) Wake(object);
    }
    return object;
}

void World::Wake(GameObject& root) {
    if (root.m_woken) return;
    // Set before the components are activated, so that one added by an Awake is activated at once
    // by Attach. The loop then meets it again, and the flags in Activate make that second call
    // harmless. Inactive objects are marked as well, which lets a later SetActive run their Awake.
    root.m_woken = true;
    if (root.m_activeInHierarchy)
        for (std::size_t i = 0; i < root.m_components.size(); ++i) Activate(*root.m_components[i]);
    for (std::size_t i = 0; i < root.m_children.size(); ++i) Wake(*root.m_children[i]);
}

void World::Register(Component& c) {
    // The index lets deletion clear the slot without a search; Sweep rewrites it when entries
    // move.
    c.m_worldIndex = m_components.size();
    m_components.push_back(&c);
}

void World::LogHookError(Component& c, const char* hook, const std::exception& e) {
    Log::Error("{} in {} of \"{}\": {}", typeid(e).name(), hook, c.m_owner ? c.m_owner->Path() : "?", e.what());
}

void World::Activate(Component& c) {
    if (c.m_destroying || !c.m_owner->m_activeInHierarchy) return;
    if (!c.m_awoken) {
        // Flags are set before their hooks run, so a hook that leads back here cannot trigger the
        // same hook twice. Awake runs even on a disabled component, provided that its object is
        // active.
        c.m_awoken = true;
        Guard(c, "Awake", [&] { c.Awake(); });
    }
    // Checked afresh because Awake may have disabled the component, switched the object off or
    // destroyed it.
    if (c.m_enabled && !c.m_enabledCalled && c.m_owner->m_activeInHierarchy && !c.m_destroying) {
        c.m_enabledCalled = true;
        Guard(c, "OnEnable", [&] { c.OnEnable(); });
        if (!c.m_started && !c.m_startQueued) {
            c.m_startQueued = true;
            m_starts.emplace_back(&c);
        }
    }
}

void World::Deactivate(Component& c) {
    // Pairs each OnDisable with an earlier OnEnable; a component that was never enabled gets
    // neither.
    if (c.m_enabledCalled) {
        c.m_enabledCalled = false;
        Guard(c, "OnDisable", [&] { c.OnDisable(); });
    }
    // Disabling just the component leaves its routines running; they stop when the object itself
    // goes inactive.
    if (!c.m_owner->m_activeInHierarchy) StopRoutines(c);
}

void World::Destroy(GameObject* object) {
    if (!object || object->m_destroying) return;
    std::function<void(GameObject&)> mark = [&](GameObject& o) {
        o.m_destroying = true;
        for (auto& c : o.m_components) c->m_destroying = true;
        for (auto& ch : o.m_children) mark(*ch);
    };
    // Switch it off first so that it stops taking part at once, then mark it.
    object->UpdateActive(false);
    // Once marked, UpdateActive always computes inactive, so SetActive(true) cannot bring the
    // object back before it is deleted.
    mark(*object);
    m_destroyObjects.emplace_back(object);
}

void World::Destroy(Component* component) {
    if (!component || component->m_destroying) return;
    Deactivate(*component);
    // Needed besides Deactivate, which leaves routines alone while the object is still active.
    StopRoutines(*component);
    component->m_destroying = true;
    m_destroyComponents.emplace_back(component);
}

// Visits persistent roots before those of the active scene. A scene still being built is not
// visited, and the index loop allows the visitor to add roots.
void World::ForEachRoot(const std::function<void(GameObject&)>& visit) const {
    for (Scene* s : {m_persistent.get(), m_active.get()})
        if (s)
            for (std::size_t i = 0; i < s->m_roots.size(); ++i)
                if (!s->m_roots[i]->m_destroying) visit(*s->m_roots[i]);
}

GameObject* World::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view root = path.substr(0, slash);
    GameObject* found = nullptr;
    ForEachRoot([&](GameObject& r) {
        // ForEachRoot cannot be stopped early, so later roots are ignored once there is a match.
        // If two roots are named "UI" and only the second has the requested child, the search goes
        // on to the second.
        if (found || r.m_name != root || !r.m_activeInHierarchy) return;
        GameObject* f = slash == std::string_view::npos ? &r : r.Find(path.substr(slash + 1));
        if (f && f->m_activeInHierarchy) found = f;
    });
    return found;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    for (Scene* s : {m_persistent.get(), m_active.get()})
        if (s)
            for (const auto& r : s->m_roots)
                if (GameObject* f = FirstTagged(*r, tag)) return f;
    return nullptr;
}

// Appends to the list without clearing it, so results from several calls can be gathered.
void World::FindAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
    for (Scene* s : {m_persistent.get(), m_active.get()})
        if (s)
            for (const auto& r : s->m_roots) CollectTagged(*r, tag, out);
}

// ---- Scenes ----

void World::LoadScene(std::string_view name) {
    // Only records the request; ApplySceneSwap builds the scene at the end of the frame. An
    // asynchronous load in progress is dropped, and the latest request wins.
    m_pendingName = name;
    m_pendingAtOnce = true;
    m_pending.reset();
    m_building.reset();
}

void World::LoadSceneAsync(std::string_view name) {
    m_pendingName = name;
    m_pendingAtOnce = false;
    m_pendingProgress = 0;
    m_building = std::make_unique<Scene>(std::string(name));
    // The builder is created now but takes its first step in ApplySceneSwap.
    m_pending = m_builderFactory ? m_builderFactory(*this, *m_building, name) : nullptr;
    if (!m_pending) {
        Log::Error("No scene \"{}\" to load", name);
        m_building.reset();
        m_pendingName.clear();
    }
}

// Carries out the pending load. If the builder's steps return 0.25, 0.5, 0.75 and 1, an immediate
// load runs all four here in one frame, while an asynchronous one takes one per frame and swaps on
// the fourth.
void World::ApplySceneSwap() {
    if (m_pendingName.empty()) return;
    if (m_pendingAtOnce) {
        m_pendingAtOnce = false;
        auto scene = std::make_unique<Scene>(m_pendingName);
        m_building = std::move(scene);
        auto builder = m_builderFactory ? m_builderFactory(*this, *m_building, m_pendingName) : nullptr;
        if (!builder) {
            Log::Error("No scene \"{}\" to load", m_pendingName);
            m_building.reset();
            m_pendingName.clear();
            return;
        }
        m_inBuilderStep = true;
        while (builder->Step() < 1.0f && !builder->Failed()) {
        }
        m_inBuilderStep = false;
        if (builder->Failed()) {  // keep the live scene rather than swap in half of the new one
            m_building.reset();
            m_pendingName.clear();
            return;
        }
        FinishSwap(std::move(m_building));
        return;
    }
    if (!m_pending) return;
    // Raised only around the step, so that CreateObject sends the builder's roots to the new scene
    // and everyone else's to the live one.
    m_inBuilderStep = true;
    m_pendingProgress = m_pending->Step();
    m_inBuilderStep = false;
    if (m_pending->Failed()) {
        m_pending.reset();
        m_building.reset();
        m_pendingName.clear();
        return;
    }
    if (m_pendingProgress >= 1.0f) {
        m_pending.reset();
        FinishSwap(std::move(m_building));
    }
}

void World::FinishSwap(std::unique_ptr<Scene> scene) {
    // Cleared before any hook runs, so a load requested by a hook during the swap is kept for the
    // next ApplySceneSwap.
    m_pendingName.clear();
    // The old scene goes: disable and destroy everything in it, then delete.
    std::unique_ptr<Scene> old = std::move(m_active);
    // The new scene becomes active before the old one is torn down, so roots created by the old
    // scene's hooks land in the new scene.
    m_active = std::move(scene);
    ++m_swaps;
    for (auto& root : old->m_roots) Destroy(root.get());
    // Must run while the old scene still exists, because DeleteObject finds the root list through
    // the object's scene pointer.
    DestroyPending();
    old.reset();
    // What only it used can go before the new scene wakes and loads its own.
    if (onSceneUnloaded) onSceneUnloaded();
    // Awake may move a root to the persistent scene, so wake from a copy of the list.
    std::vector<GameObject*> roots;
    for (auto& r : m_active->m_roots) roots.push_back(r.get());
    // The raw pointers hold through the loop, since a Destroy called from Awake only queues the
    // deletion.
    for (GameObject* r : roots) Wake(*r);
    if (onSceneLoaded) onSceneLoaded(*m_active);
}

// ---- Frame phases ----

void World::RunStarts() {
    // Starts queued during this loop (objects made by a Start) run in the same loop, in order.
    for (std::size_t i = 0; i < m_starts.size(); ++i) {
        Component* c = m_starts[i].Get();
        if (!c) continue;
        // Cleared before the checks, so a component that was disabled before its Start can be
        // queued again when it is next enabled.
        c->m_startQueued = false;
        if (c->m_started || !c->IsActiveAndEnabled()) continue;
        c->m_started = true;
        Guard(*c, "Start", [&] { c->Start(); });
    }
    m_starts.clear();
}

void World::RunUpdate() {
    // The count is fixed up front: components added by an Update wait for a later frame. Indexing
    // through the vector each time tolerates its growth.
    const std::size_t n = m_components.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = m_components[i];
        if (!c || !c->m_ownUpdate || !c->m_started || !c->IsActiveAndEnabled()) continue;
        Guard(*c, "Update", [&] { c->Update(); });
    }
}

void World::RunLateUpdate() {
    const std::size_t n = m_components.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = m_components[i];
        if (!c || !c->m_ownLateUpdate || !c->m_started || !c->IsActiveAndEnabled()) continue;
        Guard(*c, "LateUpdate", [&] { c->LateUpdate(); });
    }
}

void World::BroadcastFocus(bool focused) {
    const std::size_t n = m_components.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = m_components[i];
        // Unlike the update passes, this does not require that Start has run.
        if (c && c->IsActiveAndEnabled()) Guard(*c, "OnApplicationFocus", [&] { c->OnApplicationFocus(focused); });
    }
}

void World::DestroyPending() {
    // Components first, then objects; handlers may destroy more, so loop until quiet.
    while (!m_destroyComponents.empty() || !m_destroyObjects.empty()) {
        // Swap with scratch lists so that both keep their capacity: no allocation once warm.
        m_destroyScratchComponents.swap(m_destroyComponents);
        m_destroyComponents.clear();
        for (auto& h : m_destroyScratchComponents) {
            Component* c = h.Get();
            if (!c) continue;
            // A component whose Awake never ran gets no OnDestroy either.
            if (c->m_awoken) Guard(*c, "OnDestroy", [&] { c->OnDestroy(); });
            GameObject& owner = *c->m_owner;
            // Searched after the hook, which may have changed the owner's component list.
            auto it = std::find_if(owner.m_components.begin(), owner.m_components.end(),
                                   [&](const auto& p) { return p.get() == c; });
            if (it != owner.m_components.end()) {
                m_components[c->m_worldIndex] = nullptr;
                owner.m_components.erase(it);
            }
            m_needsSweep = true;
        }
        m_destroyScratchComponents.clear();
        m_destroyScratchObjects.swap(m_destroyObjects);
        m_destroyObjects.clear();
        for (auto& h : m_destroyScratchObjects)
            if (GameObject* o = h.Get()) DeleteObject(o);
        m_destroyScratchObjects.clear();
    }
    if (m_needsSweep) Sweep();
}

void World::DeleteObject(GameObject* object) {
    // Runs OnDestroy on the whole subtree, children before parents, before anything is deleted, so
    // the hooks can still reach the other objects in it.
    std::function<void(GameObject&)> callDestroy = [&](GameObject& o) {
        for (auto& ch : o.m_children) callDestroy(*ch);
        for (auto& c : o.m_components) {
            StopRoutines(*c);
            if (c->m_awoken) Guard(*c, "OnDestroy", [&] { c->OnDestroy(); });
            m_components[c->m_worldIndex] = nullptr;
        }
    };
    callDestroy(*object);
    auto& siblings = object->m_parent ? object->m_parent->m_children : object->m_scene->m_roots;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == object; });
    if (it != siblings.end()) siblings.erase(it);  // deletes the subtree
    m_needsSweep = true;
}

// Closes the gaps while keeping the order: [A, null, C] becomes [A, C], and C's index changes from
// 2 to 1. It moves entries in both lists, so it must not run inside a loop over either.
void World::Sweep() {
    m_needsSweep = false;
    std::size_t out = 0;
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        if (!m_components[i]) continue;
        m_components[i]->m_worldIndex = out;
        m_components[out++] = m_components[i];
    }
    m_components.resize(out);
    std::erase_if(m_routines, [](const RoutineEntry& e) { return e.stopped || e.routine.Done(); });
}

// ---- Routines ----

RoutineId World::StartRoutine(Component& owner, Routine routine) {
    // The object must be active, but the component itself may be disabled. A refused start returns
    // the id 0.
    if (owner.m_destroying || !owner.m_owner->m_activeInHierarchy) {
        Log::Warning("Routine not started: \"{}\" is inactive", owner.m_owner->Path());
        return {};
    }
    const RoutineId id{m_nextRoutine++};
    m_routines.push_back(RoutineEntry{id, Handle<Component>(&owner), std::move(routine)});
    Step(m_routines.back());  // may push more entries: the reference must not be kept
    return id;
}

void World::Step(RoutineEntry& entryRef) {
    // The vector may grow while the step runs, so find the entry again afterwards by its id.
    const RoutineId id = entryRef.id;
    Component* owner = entryRef.owner.Get();
    entryRef.running = true;
    // Held locally so that neither growth of the vector nor a stop request during the step can
    // destroy the coroutine while it executes.
    Routine routine = std::move(entryRef.routine);
    try {
        routine.Step();
    } catch (const std::exception& e) {
        Log::Error("{} in a routine of \"{}\": {}", typeid(e).name(), owner ? owner->m_owner->Path() : "?", e.what());
        // An empty routine counts as done, so an exception ends the routine and the entry is
        // retired below.
        routine = Routine();
    }
    for (auto& e : m_routines)
        if (e.id == id) {
            e.running = false;
            e.steppedFrame = Time::FrameCount();
            e.routine = std::move(routine);
            if (e.stopped || e.routine.Done()) {
                e.stopped = true;
                e.routine = Routine();
                m_needsSweep = true;
            }
            return;
        }
}

void World::StopRoutine(RoutineId id) {
    for (auto& e : m_routines)
        if (e.id == id) {
            // A routine that stops itself is only flagged here; Step destroys its coroutine once
            // the step returns.
            e.stopped = true;
            if (!e.running) e.routine = Routine();
            m_needsSweep = true;
        }
}

void World::StopRoutines(const Component& owner) {
    for (auto& e : m_routines)
        if (e.owner.Get() == &owner) {
            e.stopped = true;
            if (!e.running) e.routine = Routine();
            m_needsSweep = true;
        }
}

std::size_t World::RoutineCount() const {
    return std::count_if(m_routines.begin(), m_routines.end(), [](const auto& e) { return !e.stopped; });
}

// Counts down each wait and steps the routines that are due. With Seconds{0.5f} and a delta of
// 0.2, the remainder goes to 0.3, 0.1 and -0.1, so the routine resumes on the third counted frame.
// The overshoot is not carried into the next wait.
void World::ResumeRoutines() {
    const float dt = Time::Delta(), real = Time::UnscaledDelta();
    const std::size_t n = m_routines.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineEntry& e = m_routines[i];
        // A routine stepped earlier in this frame is skipped, so NextFrame set during an Update in
        // frame 10 resumes in frame 11, when its count drops from 1 to 0.
        if (e.stopped || e.running || e.routine.Done() || e.steppedFrame == Time::FrameCount()) continue;
        if (!e.owner) {
            e.stopped = true;
            m_needsSweep = true;
            continue;
        }
        auto& wait = e.routine.CurrentWait();
        bool ready = false;
        switch (wait.wait) {
            case RoutineWait::NextFrame:
                ready = --wait.remaining <= 0;
                break;
            case RoutineWait::Seconds:
                ready = (wait.remaining -= dt) <= 0;
                break;
            case RoutineWait::RealSeconds:
                ready = (wait.remaining -= real) <= 0;
                break;
            case RoutineWait::None:
                ready = true;
                break;
            // Left for ResumeEndOfFrameRoutines.
            case RoutineWait::EndOfFrame:
                break;
        }
        if (ready) Step(m_routines[i]);
    }
}

// Has no check of steppedFrame, so a wait set earlier in this frame ends in this same frame. A
// routine that waits for EndOfFrame again during the loop has already been passed and resumes in
// the next frame.
void World::ResumeEndOfFrameRoutines() {
    const std::size_t n = m_routines.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineEntry& e = m_routines[i];
        if (e.stopped || e.running || e.routine.Done() || !e.owner) continue;
        if (e.routine.CurrentWait().wait == RoutineWait::EndOfFrame) Step(m_routines[i]);
    }
    if (m_needsSweep) Sweep();
}

}  // namespace Engine
