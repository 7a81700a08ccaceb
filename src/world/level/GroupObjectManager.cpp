/*
 * Places a group's objects from the pools and gives them back. ShowAt loads one element per index,
 * puts it at the centre plus its offset and notes the element with its load count in the slot of
 * the same index; ShowObjects and ShowHalf choose the indexes, and GiveBack empties a slot through
 * the pool. The objects must be removed before UpdateGroup, because GiveBack finds the pool by the
 * type of the current parameters and ShowAt overwrites a slot without unloading it.
 */
#include "world/level/GroupObjectManager.h"

#include "engine/scene/Transform.h"
#include "frame/pools/PoolManager.h"
#include "frame/pools/PrefabElement.h"

namespace CustomGame {
namespace {

SpawnPool* PoolOf(ObjectType type) {
    return PoolManager::HasInstance() ? PoolManager::Instance().GetSpawnPool(type) : nullptr;
}

}  // namespace

int GroupObjectManager::ObjectNumber(ObjectType type) {
    switch (type) {
        case ObjectType::Landforms:
            return 1;
        case ObjectType::Obstacle:
            return 26;
        case ObjectType::Decorate:
            return 112;
        case ObjectType::Item:
            return 96;
        default:
            return 0;
    }
}

GroupObjectManager::GroupObjectManager(GroupParameters& parameters, Engine::Vector3 centerPosition, int xRandom,
                                       int yRandom, int zRandom)
    : m_parameters(&parameters), m_slots(std::size_t(ObjectNumber(parameters.ObjectsType))) {
    UpdateGroup(parameters, centerPosition, xRandom, yRandom, zRandom);
}

void GroupObjectManager::UpdateGroup(GroupParameters& newParameters, Engine::Vector3 newCenterPositon, int xRandom,
                                     int yRandom, int zRandom) {
    m_parameters = &newParameters;
    CenterPosition = newCenterPositon;
    m_xRandom = xRandom;
    m_yRandom = yRandom;
    m_zRandom = zRandom;
    // Only a -1 turns mirroring on. With 1, 1, 1 the offsets are used as configured; with xRandom
    // -1 an offset of (2, 0, 5) becomes (-2, 0, 5).
    m_needFlip = xRandom == -1 || yRandom == -1 || zRandom == -1;
}

Engine::Vector3 GroupObjectManager::GetCurPosition(Engine::Vector3 o) const {
    return {o.x * float(m_xRandom), o.y * float(m_yRandom), o.z * float(m_zRandom)};
}

void GroupObjectManager::ShowAt(std::size_t i) {
    if (i >= m_slots.size() || i >= m_parameters->ContainObjectPositions.size()) return;
    SpawnPool* pool = PoolOf(m_parameters->ObjectsType);
    if (!pool) return;
    Engine::Vector3 offset = m_parameters->ContainObjectPositions[i];
    if (m_needFlip) offset = GetCurPosition(offset);
    PrefabElement* element = pool->Load(m_parameters->ContainObjects[i]);
    // Cleared first so that a failed load leaves the slot empty rather than holding the previous
    // element.
    m_slots[i] = {};
    if (!element) return;
    if (Engine::Transform* t = element->CacheTransform()) t->SetPosition(CenterPosition + offset);
    m_slots[i] = {element, element->LoadCount};
}

void GroupObjectManager::ShowObjects() {
    for (std::size_t i = 0; i < m_parameters->ContainObjects.size(); ++i) ShowAt(i);
}

void GroupObjectManager::ShowHalf(bool isFront) {
    const auto& positions = m_parameters->ContainObjectPositions;
    for (std::size_t i = 0; i < m_parameters->ContainObjects.size() && i < positions.size(); ++i) {
        // The side is taken after mirroring: an offset x of 3 with xRandom -1 becomes -3 and
        // belongs to the front. An x of 0 is front too.
        const float x = m_needFlip ? GetCurPosition(positions[i]).x : positions[i].x;
        if ((x <= 0) == isFront) ShowAt(i);
    }
}

void GroupObjectManager::GiveBack(Slot& slot) {
    // An object that went back to its pool meanwhile (a theme swap, its own behaviour) may have been lent
    // again to someone else: it is no longer ours to give back.
    const Slot held = slot;
    // Emptied before the checks, so a second call for the same slot finds no element and does
    // nothing.
    slot = {};
    if (!held.element || !held.element->State || held.element->LoadCount != held.loadCount) return;
    if (SpawnPool* pool = PoolOf(m_parameters->ObjectsType)) pool->UnloadIgnoreSelfDestory(*held.element);
}

void GroupObjectManager::RemoveObjects() {
    for (Slot& slot : m_slots) GiveBack(slot);
}

void GroupObjectManager::RemoveHalf(bool isFront) {
    const auto& positions = m_parameters->ContainObjectPositions;
    for (std::size_t i = 0; i < m_slots.size() && i < positions.size(); ++i)
        if ((positions[i].x <= 0) == isFront) GiveBack(m_slots[i]);
    if (!isFront)
        for (Slot& slot : m_slots) slot = {};
}

}  // namespace CustomGame
