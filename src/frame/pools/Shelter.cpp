#include "frame/pools/Shelter.h"

#include <vector>

#include "engine/core/Log.h"
#include "frame/pools/PoolManager.h"

namespace CustomGame {

void Shelter::AddTramp(PrefabElement& element, ObjectType objType) {
    if (!m_trampWareHouse.emplace(&element, objType).second)
        Engine::Log::Error("\"{}\" is in the shelter already", element.Name);
}

void Shelter::RemoveTramp(PrefabElement& element) {
    m_trampWareHouse.erase(&element);
}

void Shelter::Reset() {
    const std::vector<std::pair<PrefabElement*, ObjectType>> copy(m_trampWareHouse.begin(), m_trampWareHouse.end());
    for (const auto& [element, type] : copy) {
        m_trampWareHouse.erase(element);
        if (SpawnPool* pool = PoolManager::Instance().GetSpawnPool(type)) pool->Unload(*element);
    }
    m_trampWareHouse.clear();
}

}  // namespace CustomGame
