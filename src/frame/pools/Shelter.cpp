/*
 * Keeps non-owning pointers to lent elements, each with the type of its spawn pool, and on Reset
 * hands them back through PoolManager.
 */
#include "frame/pools/Shelter.h"

#include <vector>

#include "engine/core/Log.h"
#include "frame/pools/PoolManager.h"

namespace CustomGame {

void Shelter::AddTramp(PrefabElement& element, ObjectType objType) {
    for (const auto& entry : m_trampWareHouse)
        if (entry.first == &element) {
            Engine::Log::Error("\"{}\" is in the shelter already", element.Name);
            return;
        }
    m_trampWareHouse.emplace_back(&element, objType);
}

void Shelter::RemoveTramp(PrefabElement& element) {
    for (auto& entry : m_trampWareHouse)
        if (entry.first == &element) {
            // Fills the gap with the last entry, so removal shifts nothing but does not keep the
            // order.
            entry = m_trampWareHouse.back();
            m_trampWareHouse.pop_back();
            return;
        }
}

void Shelter::Reset() {
    // Iterates over a copy because RemoveTramp reorders and shrinks the live list.
    const std::vector<std::pair<PrefabElement*, ObjectType>> copy(m_trampWareHouse.begin(), m_trampWareHouse.end());
    for (const auto& [element, type] : copy) {
        RemoveTramp(*element);
        if (SpawnPool* pool = PoolManager::Instance().GetSpawnPool(type)) pool->Unload(*element);
    }
    m_trampWareHouse.clear();
}

}  // namespace CustomGame
