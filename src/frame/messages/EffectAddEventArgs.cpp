/*
 * Fills an effect message by loading the named effect from the effect pool and, when a parent is
 * given, attaching it there. NewEffect stays null if there is no effect pool, and
 * NotificationUtil::EffectAdd then posts nothing.
 */
#include "data/types/ObjectType.h"
#include "engine/scene/GameObject.h"
#include "frame/messages/EventArgs.h"
#include "frame/pools/PoolManager.h"

namespace CustomGame {

void EffectAddEventArgs::Init(const std::string& effctName, float keepTime, Engine::Vector3 position,
                              Engine::Quaternion rotation, Engine::Transform* parent) {
    EffectName = effctName;
    NewEffect = nullptr;
    if (SpawnPool* pool = PoolManager::Instance().GetSpawnPool(ObjectType::Effect))
        NewEffect = pool->Load(effctName, position, rotation);
    KeepTime = keepTime;
    if (NewEffect && parent) {
        if (Engine::GameObject* effect = NewEffect->CacheObj()) {
            effect->SetParent(&parent->gameObject(), false);
            // Load already got these values, but under a parent they are written again as local
            // ones, so position (0, 1, 0) is read in the parent's space.
            effect->transform().SetLocalPosition(position);
            effect->transform().SetLocalRotation(rotation);
        }
    }
}

}  // namespace CustomGame
