/*
 * Holds the helpers shared by the course behaviours: reaching the object's transform, measuring
 * against the head mover, and going back to the pool.
 */
#include "world/ai/Ai.h"

#include "engine/scene/Transform.h"
#include "frame/pools/PoolManager.h"
#include "frame/pools/PrefabElement.h"
#include "world/CourseRun.h"

namespace CustomGame {

Engine::Transform* Ai::Transform() const {
    return m_element->CacheTransform();
}

Engine::Transform* Ai::FindController() {
    return CourseRun::Head();
}

// With the head at x 100 and distance 15, an object at 84 is behind and one at exactly 85 is not.
bool Ai::IsBehind(const Engine::Transform& t, const Engine::Transform* head, float distance) {
    return head && t.position().x < head->position().x - distance;
}

void Ai::ReturnToPool(ObjectType type, bool leaveShelter) {
    if (!PoolManager::HasInstance()) return;
    PoolManager& pools = PoolManager::Instance();
    if (leaveShelter) pools.Shelter.RemoveTramp(*m_element);
    if (SpawnPool* pool = pools.GetSpawnPool(type)) pool->Unload(*m_element);
}

}  // namespace CustomGame
