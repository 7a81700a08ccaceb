/*
 * Keeps posted effects alive for a set stretch of game time. An EffectAdd message fills the first
 * free slot, Update counts the used slots down, and a slot whose time runs out hands its element
 * back to the Effect pool. State alone decides whether a slot is free, so its other fields matter
 * only while it is set. Update does nothing until Init has run.
 */
#include "run/effects/EffectManager.h"

#include "data/types/ObjectType.h"
#include "frame/messages/EventArgs.h"
#include "frame/messages/EventHandler.h"
#include "frame/pools/PoolManager.h"
#include "frame/time/CustomTimeManager.h"

namespace CustomGame {
namespace {

void GiveBack(PrefabElement& element) {
    if (!PoolManager::HasInstance()) return;
    if (SpawnPool* pool = PoolManager::Instance().GetSpawnPool(ObjectType::Effect)) pool->Unload(element);
}

}  // namespace

// Leaves the slot marked as free, so Update does not count it down until State is set.
void EffectElement::InitEffect(PrefabElement* element, float keepTime) {
    Element = element;
    KeepTime = keepTime;
    State = false;
}

void EffectElement::Reset() {
    if (Element) GiveBack(*Element);
    Element = nullptr;
    State = false;
    KeepTime = 0;
}

void EffectManager::Init() {
    for (EffectElement& slot : m_showEffectList)
        if (slot.State) slot.Reset();
    AddEventHandler(MessageType::EffectAdd, EventHandler::Bind<&EffectManager::AddNewEffect>(this));
    m_hasInit = true;
}

// The slots stay filled here; the next Init gives their elements back.
void EffectManager::Reset() {
    m_hasInit = false;
    RemoveEventHandler(MessageType::EffectAdd, EventHandler::Bind<&EffectManager::AddNewEffect>(this));
}

void EffectManager::Update() {
    if (!m_hasInit) return;
    const float delta = CustomTimeManager::GetDelateTime();
    for (EffectElement& slot : m_showEffectList) {
        if (!slot.State) continue;
        // With KeepTime 0.5 and a delta of 0.2, about 0.3 is left, then 0.1, and the third frame
        // empties the slot.
        const float left = slot.KeepTime - delta;
        if (left <= 0)
            slot.Reset();
        else
            slot.KeepTime = left;
    }
}

void EffectManager::AddNewEffect(void*, RecyclableEventArgs* args) {
    auto* effect = static_cast<EffectAddEventArgs*>(args);
    if (!effect->NewEffect) return;
    for (EffectElement& slot : m_showEffectList) {
        if (slot.State) continue;
        slot.Element = effect->NewEffect;
        slot.KeepTime = effect->KeepTime;
        slot.State = true;
        return;
    }
    // Every slot is taken: an effect nobody counts down would stay on the course, so it goes straight back.
    GiveBack(*effect->NewEffect);
}

int EffectManager::InUseCount() const {
    int n = 0;
    for (const EffectElement& slot : m_showEffectList) n += slot.State ? 1 : 0;
    return n;
}

}  // namespace CustomGame
