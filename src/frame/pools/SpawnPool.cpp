/*
 * Routes lending and returning to the right template's pool: Load finds it by id, Unload by the
 * element's Name, so that name must stay equal to the id. GetPrefabPool logs an unknown id, and
 * its callers then pass null on or do nothing.
 */
#include "frame/pools/SpawnPool.h"
#include "data/types/ObjectType.h"

#include "engine/core/Log.h"

namespace CustomGame {

void SpawnPool::AddPrefabPool(PrefabPoolParameter& p, Engine::Transform* showShadowParent) {
    if (m_prefabPools.contains(p.Id)) {
        Engine::Log::Error("Two pooled templates share the id \"{}\"", p.Id);
        return;
    }
    // The pool keeps a pointer to its parameter, so p must outlive it and stay at the same
    // address.
    m_prefabPools.emplace(p.Id, std::make_unique<PrefabPool>(*m_container, p, showShadowParent));
    m_keyList.push_back(p.Id);
}

PrefabPool* SpawnPool::GetPrefabPool(const std::string& name) {
    auto it = m_prefabPools.find(name);
    if (it == m_prefabPools.end()) {
        Engine::Log::Error("No pooled template \"{}\" in pool {}", name, EnumName(Type));
        return nullptr;
    }
    return it->second.get();
}

PrefabElement* SpawnPool::Load(const std::string& name) {
    PrefabPool* pool = GetPrefabPool(name);
    return pool ? pool->Load() : nullptr;
}

PrefabElement* SpawnPool::Load(const std::string& name, Engine::Vector3 position, Engine::Quaternion rotation,
                               Engine::Transform* parent) {
    PrefabPool* pool = GetPrefabPool(name);
    return pool ? pool->Load(position, rotation, parent) : nullptr;
}

void SpawnPool::Unload(PrefabElement& element) {
    if (PrefabPool* pool = GetPrefabPool(element.Name)) pool->Unload(element);
}

void SpawnPool::UnloadIgnoreSelfDestory(PrefabElement& element) {
    PrefabPool* pool = GetPrefabPool(element.Name);
    if (pool && !pool->SelfDestory) pool->Unload(element);
}

void SpawnPool::Reset() {
    // Follows the order in which templates were added, not the map's sorted order. Each key has a
    // pool, as both are filled together.
    for (const auto& key : m_keyList) m_prefabPools[key]->Reset();
}

}  // namespace CustomGame
