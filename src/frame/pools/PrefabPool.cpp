/*
 * Lends out the instances of one template and takes them back. Both Load forms ask FindIdle for a
 * free element and pass it to Lend; Unload reverses that. The counts live in the shared
 * PrefabPoolParameter, where ActivityNumber plus DeactivityNumber equals ContainNumber after each
 * lending, return or growth.
 */
#include "frame/pools/PrefabPool.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace CustomGame {

// The pool keeps a pointer to state and writes its counts there, so state must outlive the pool.
// The shadow parent is used only if the template asks for it and one was given; otherwise
// instances go under container.
PrefabPool::PrefabPool(Engine::Transform& container, PrefabPoolParameter& state, Engine::Transform* showShadowParent)
    : SelfDestory(state.SelfDestory),
      AutoEnsureNumber(state.AutoEnsureNumber),
      RandomName(state.RandomName),
      PrefabObject(state.ContainPrefab),
      m_state(&state),
      m_parentTransform(state.ShowShadow && showShadowParent ? showShadowParent : &container) {
    m_elements.reserve(std::size_t(state.ContainNumber));
    for (int i = 0; i < state.ContainNumber; ++i) {
        m_elements.push_back(std::make_unique<PrefabElement>());
        // The id is the element's index in m_elements, which Unload checks against ContainNumber.
        m_elements.back()->Init(PrefabObject, *m_parentTransform, state.Id, i);
    }
    state.ActivityNumber = 0;
    state.DeactivityNumber = state.ContainNumber;
}

int PrefabPool::FindIdle() {
    for (std::size_t i = 0; i < m_elements.size(); ++i)
        if (!m_elements[i]->State) return int(i);
    // No idle element and no permission to grow: -1 makes both Load forms log a warning and return
    // null.
    if (!AutoEnsureNumber) return -1;
    const int index = int(m_elements.size());
    // Growing moves only the unique_ptrs, so element pointers already lent out stay valid.
    m_elements.push_back(std::make_unique<PrefabElement>());
    m_elements.back()->Init(PrefabObject, *m_parentTransform, m_state->Id, index);
    if (Engine::GameObject* object = m_elements.back()->CacheObj(); object && Restyle) Restyle(*object);
    ++m_state->ContainNumber;
    // The new element counts as idle until Lend moves it over: a full pool of 5 goes to 6 with 1
    // idle, then to 6 lent and 0 idle.
    ++m_state->DeactivityNumber;
    return index;
}

void PrefabPool::Lend(PrefabElement& e) {
    e.OnLoad();
    e.State = true;
    ++m_state->ActivityNumber;
    --m_state->DeactivityNumber;
}

PrefabElement* PrefabPool::Load() {
    const int i = FindIdle();
    if (i < 0 || i >= m_state->ContainNumber) {
        Engine::Log::Warning("{}", i);
        Engine::Log::Warning("pool exception neworder cross : {}", m_state->Id);
        return nullptr;
    }
    PrefabElement& e = *m_elements[std::size_t(i)];
    Lend(e);
    return &e;
}

PrefabElement* PrefabPool::Load(Engine::Vector3 position, Engine::Quaternion rotation, Engine::Transform* parent) {
    const int i = FindIdle();
    if (i < 0 || i >= m_state->ContainNumber) {
        Engine::Log::Warning("pool exception neworder cross : {}", m_state->Id);
        return nullptr;
    }
    PrefabElement& e = *m_elements[std::size_t(i)];
    // Placed while still inactive, so the package's UsePackage, called from Lend, already sees the
    // final position and parent.
    if (Engine::GameObject* o = e.CacheObj()) {
        o->transform().SetPositionAndRotation(position, rotation);
        if (parent) o->SetParent(&parent->gameObject(), true);
    }
    Lend(e);
    return &e;
}

void PrefabPool::Unload(PrefabElement& element) {
    if (element.Id < 0 || element.Id >= m_state->ContainNumber) {
        Engine::Log::Warning("pool exception order cross: {}", m_state->Id);
        return;
    }
    // Giving back an idle element changes nothing, so a repeated call can't upset the counts, and
    // Reset may pass every element.
    if (!element.State) return;
    --m_state->ActivityNumber;
    ++m_state->DeactivityNumber;
    element.OnUnload(*m_parentTransform);
    element.State = false;
}

void PrefabPool::Reset() {
    for (auto& e : m_elements) Unload(*e);
}

void PrefabPool::UpdatePrefab(const std::string& newPrefabObject) {
    PrefabObject = newPrefabObject;
    for (auto& e : m_elements) {
        // Swapping comes before Unload, so the package is reset against the new instance, and
        // Unload also hides the copy that a lent element just got as active.
        e->UpdatePrefab(PrefabObject);
        if (e->State) Unload(*e);
    }
}

void PrefabPool::UpdatePrefabWithOutHide(const std::string& newPrefabObject) {
    PrefabObject = newPrefabObject;
    // Lent elements stay lent, with their new instance active in the same place.
    for (auto& e : m_elements) e->UpdatePrefab(PrefabObject);
}

void PrefabPool::DestoryAll() {
    for (auto& e : m_elements) e->Destory();
    // This frees the elements themselves, so pointers obtained from Load must not be used
    // afterwards.
    m_elements.clear();
}

}  // namespace CustomGame
