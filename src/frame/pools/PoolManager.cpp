/*
 * Builds the pools in small steps and hands them out by type. Start must run first: it empties the
 * slots and looks up the parent that AddPrefabPool passes to each new pool. AddNextPrefabPool is
 * then called until it answers true.
 */
#include "frame/pools/PoolManager.h"

#include "data/consts/GlobalStringConst.h"
#include "data/types/ObjectType.h"
#include "engine/scene/World.h"

namespace CustomGame {

PoolManager::PoolManager() : m_pools(static_cast<std::size_t>(ObjectType::ObjectTypeCount)) {}

void PoolManager::Start() {
    for (auto& p : m_pools) p.reset();
    Engine::GameObject* root = gameObject().world().Find("PoolRoot");
    ShowShadowObjectParent = root ? &root->transform() : nullptr;
    m_initPrefabPoolNum = 0;
    Shelter = CustomGame::Shelter();
}

bool PoolManager::AddNextPrefabPool() {
    // With 3 templates, calls one to three each build a pool and answer false; the fourth builds
    // nothing and answers true.
    if (m_initPrefabPoolNum >= int(Config.AllPrefabPoolParameters.size())) return true;
    AddPrefabPool(Config.AllPrefabPoolParameters[std::size_t(m_initPrefabPoolNum++)]);
    return false;
}

void PoolManager::AddPrefabPool(PrefabPoolParameter& p) {
    if (!GetSpawnPool(p.BelongType)) AddSpawnPool(p.BelongType);
    m_pools[std::size_t(p.BelongType)]->AddPrefabPool(p, ShowShadowObjectParent);
}

void PoolManager::AddSpawnPool(ObjectType spawnType) {
    const auto name = GlobalStringConst::ObjectTypeStr[std::size_t(spawnType)];
    Engine::GameObject& container = gameObject().world().CreateObject(std::string(name));
    m_pools[std::size_t(spawnType)] = std::make_unique<SpawnPool>(spawnType, container.transform());
}

SpawnPool* PoolManager::GetSpawnPool(ObjectType spawnType) {
    const auto i = std::size_t(spawnType);
    // An out-of-range type gives null here, as does a type whose slot is still empty.
    return i < m_pools.size() ? m_pools[i].get() : nullptr;
}

void PoolManager::Reset() {
    for (auto& p : m_pools)
        if (p) p->Reset();
}

}  // namespace CustomGame
