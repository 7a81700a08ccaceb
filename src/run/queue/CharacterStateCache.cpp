/*
 * Turns the head's recorded run into one pose per queue slot. UpdateCharacterOffset refreshes the
 * spacing and the snapshot of the animated layers but moves no slot; the poses follow when
 * InitCache, AddNewCache or RemoveHeadCache ends in UpdateCharacterTransformMessage, so the
 * spacing must be refreshed first to count for the same sample. That placement walks back from the
 * newest sample, adding up segment lengths until a slot's offset is reached. The pose getters
 * return the last placement, whereas scales are read from the layers at the moment of the call.
 */
#include "run/queue/CharacterStateCache.h"

#include <stdexcept>
#include <string>

#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "frame/time/CustomTimeManager.h"

namespace CustomGame {

// The list sizes are raised to at least 1 because the initialisers run before the checks in the
// body: a negative count cast to std::size_t would ask for a huge allocation before the intended
// error could be thrown.
CharacterStateCache::CharacterStateCache(Engine::Transform& root, int cacheMaxNumber, int characterMaxNumber,
                                         float baseOffset, float baseScale)
    : m_cacheMaxNumber(cacheMaxNumber),
      m_characterMaxNumber(characterMaxNumber),
      m_positionList(std::size_t(std::max(cacheMaxNumber, 1))),
      m_rotationList(m_positionList.size()),
      m_frameOffsetList(m_positionList.size()),
      m_characterOffsetArray(m_positionList.size()),
      m_characterBaseOffset(baseOffset),
      m_baseScale(baseScale),
      m_characterTransformMessageList(std::size_t(std::max(characterMaxNumber, 1))),
      m_stateManager(root) {
    if (characterMaxNumber < 1 || cacheMaxNumber < characterMaxNumber)
        throw std::invalid_argument("the trail needs a ring of at least as many samples as slots");
    if (m_stateManager.SlotCount() < characterMaxNumber)
        throw std::invalid_argument("the head mover's layers hold " + std::to_string(m_stateManager.SlotCount()) +
                                    " slots, fewer than " + std::to_string(characterMaxNumber));
    InitCache();
}

void CharacterStateCache::InitCache() {
    const float dt = CustomTimeManager::GetDelateTime();
    const int n = m_cacheMaxNumber;
    for (int i = 0; i < n; ++i) {
        // A straight run along x at the head's base speed, whatever its configured speed.
        m_positionList[i] = {-58.0f * dt * float(n - 1 - i), 0, 0};
        m_rotationList[i] = Engine::QuaternionFromEuler({0, 0, 0});
        // Index 0 is the oldest sample here, so it has no predecessor to measure from; the
        // placement walk stops before using its length.
        m_frameOffsetList[i] = i == 0 ? 0 : glm::distance(m_positionList[i], m_positionList[i - 1]);
    }
    m_headCacheOrder = n - 1;
    UpdateCharacterTransformMessage();
}

// Undoes a single wrap, so k must lie between 0 and the ring size minus 1. With 10 samples and the
// newest at index 2, k = 5 gives -3 and so index 7.
int CharacterStateCache::GetRealOrder(int k) const {
    int order = m_headCacheOrder - k;
    return order < 0 ? order + m_cacheMaxNumber : order;
}

void CharacterStateCache::UpdateCharacterOffset(const std::vector<int>& characterIds) {
    m_stateManager.Update();
    m_characterOffsetArray[0] = 0;
    const int count = std::min(int(characterIds.size()), m_characterMaxNumber);
    if (count > 1) {
        const CharacterData* roster = DataManager::Live() ? DataManager::Live()->CharacterData() : nullptr;
        if (!roster) throw std::logic_error("the queue's spacing needs the roster");
        for (int i = 1; i < count; ++i) {
            const float tail = roster->GetCharacterTypeElementData(characterIds[i - 1]).TailLength;
            const float head = roster->GetCharacterTypeElementData(characterIds[i]).HeadLength;
            // With a base offset of 0.5, a tail of 2 ahead, a head of 1 behind and all scales 1,
            // slot 1 stands 3.5 behind slot 0; doubling the scale of slot 0 makes that 5.5.
            m_characterOffsetArray[i] = m_characterOffsetArray[i - 1] + m_characterBaseOffset +
                                        tail * GetGameCharacterScaleAt(i - 1).x * m_baseScale +
                                        head * GetGameCharacterScaleAt(i).x * m_baseScale;
        }
    }
    // Slots beyond the queue still get a place, one base offset apart. Starting at 1 or later
    // keeps slot 0 at zero for an empty queue.
    for (int i = std::max(count, 1); i < m_characterMaxNumber; ++i)
        m_characterOffsetArray[i] = m_characterOffsetArray[i - 1] + m_characterBaseOffset;
}

void CharacterStateCache::AddNewCache(Engine::Vector3 position, Engine::Quaternion rotation) {
    int next = m_headCacheOrder + 1;
    if (next >= m_cacheMaxNumber) next = 0;
    m_positionList[next] = position;
    m_rotationList[next] = rotation;
    // Measured before m_headCacheOrder moves on, while it still names the previous newest sample.
    m_frameOffsetList[next] = glm::distance(position, m_positionList[m_headCacheOrder]);
    m_headCacheOrder = next;
    UpdateCharacterTransformMessage();
}

void CharacterStateCache::RemoveHeadCache() {
    // Copied by value because AddNewCache places the slots again and overwrites these messages.
    const Engine::Vector3 slot1 = m_characterMaxNumber > 1 ? m_characterTransformMessageList[1].Position
                                                           : m_characterTransformMessageList[0].Position;
    const Engine::Quaternion slot1Rotation = m_characterMaxNumber > 1 ? m_characterTransformMessageList[1].Rotation
                                                                      : m_characterTransformMessageList[0].Rotation;
    // Once round the ring at most: when every sample lies ahead of slot 1 (a slot that stood on the head
    // because its offset was longer than the path), the walk stops at the oldest sample.
    for (int steps = 0; steps < m_cacheMaxNumber - 1 && m_positionList[m_headCacheOrder].x > slot1.x; ++steps)
        m_headCacheOrder = m_headCacheOrder == 0 ? m_cacheMaxNumber - 1 : m_headCacheOrder - 1;
    // The run goes towards larger x. With samples at 10, 9, 8 and slot 1 at 8.4, the walk stops at
    // 8 and a sample is added at 8.4, so the new head starts exactly where slot 1 stood.
    if (m_positionList[m_headCacheOrder].x < slot1.x)
        AddNewCache(slot1, slot1Rotation);
    else
        UpdateCharacterTransformMessage();
}

void CharacterStateCache::UpdateCharacterTransformMessage() {
    const int h = m_headCacheOrder;
    m_characterTransformMessageList[0].Position = m_positionList[h];
    m_characterTransformMessageList[0].Rotation = m_rotationList[h];
    for (int i = 1; i < m_characterMaxNumber; ++i) {
        CharacterTransformMessage& slot = m_characterTransformMessageList[i];
        const float offset = GetOffset(i);
        float s = 0;
        // Each slot walks from the newest sample again, so the offsets need not grow from slot to
        // slot while the layers are animating.
        for (int j = 0;; ++j) {
            if (j >= m_cacheMaxNumber - 1) {
                // The path is shorter than the slot's offset: it stands on the head.
                slot.Position = m_positionList[h];
                slot.Rotation = m_rotationList[h];
                break;
            }
            const int near = GetRealOrder(j);
            const int far = GetRealOrder(j + 1);
            const float segment = m_frameOffsetList[near];
            s += segment;
            if (s > offset) {
                slot.Rotation = m_rotationList[near];
                const Engine::Vector3 p = m_positionList[near];
                const Engine::Vector3 q = m_positionList[far];
                // For an offset of 2.25 over segments of 1, s reaches 3 and the factor is 1 - 0.75
                // = 0.25, a quarter of the way from near to far. With an offset of zero or more
                // the segment cannot be zero here, since adding it carried the sum past the
                // offset.
                slot.Position = p + (q - p) * (1 - (s - offset) / segment);
                break;
            }
            if (s == offset) {
                slot.Position = m_positionList[far];
                slot.Rotation = m_rotationList[far];
                break;
            }
        }
    }
    // Height comes from the layers alone and replaces the sample's y, for slot 0 too, so this has
    // to follow the placement above.
    for (int i = 0; i < m_characterMaxNumber; ++i)
        m_characterTransformMessageList[i].Position.y = m_stateManager.GetPositionY(i);
}

void CharacterStateCache::Log() const {
    Engine::Log::Info("+++++");
    for (int i = 0; i < m_characterMaxNumber; ++i) {
        const Engine::Vector3 p = m_characterTransformMessageList[i].Position;
        Engine::Log::Info("{} {} {}", p.x, p.y, p.z);
    }
    Engine::Log::Info("+++++");
}

}  // namespace CustomGame
