#pragma once
/// The path that the head has just run, from which every queue slot takes its pose: a ring of recent head
/// samples, and slot i placed at the point of the path that lies the summed lengths of the dinosaurs ahead
/// of it behind the newest sample. Everything is made once; recording a sample and placing the slots
/// allocate nothing.
#include <vector>

#include "engine/core/Math.h"
#include "run/queue/CharacterStateManager.h"

namespace CustomGame {

/// The computed pose of one queue slot.
struct CharacterTransformMessage {
    Engine::Vector3 Position{0};
    Engine::Quaternion Rotation{1, 0, 0, 0};
};

class CharacterStateCache {
public:
    /// `root` is the head mover's template root; `cacheMaxNumber` (the ring) must be at least
    /// `characterMaxNumber` (the slots), and every layer must hold a child per slot.
    CharacterStateCache(Engine::Transform& root, int cacheMaxNumber, int characterMaxNumber, float baseOffset,
                        float baseScale);

    /// A fresh straight ring ending at the origin, spaced as the game-speed frame delta at the call.
    void InitCache();
    void Reset() { InitCache(); }

    /// The ring index of the sample k steps back from the newest.
    int GetRealOrder(int k) const;
    /// The slots' spacing for the queue's character ids, head first.
    void UpdateCharacterOffset(const std::vector<int>& characterIds);
    /// Records a head sample and places every slot again.
    void AddNewCache(Engine::Vector3 position, Engine::Quaternion rotation);
    /// Cuts the path back to slot 1 after the dead head has left the queue.
    void RemoveHeadCache();
    void UpdateCharacterTransformMessage();

    Engine::Vector3 GetGameCharacterPositionAt(int slot) const {
        return m_characterTransformMessageList[slot].Position;
    }
    Engine::Quaternion GetGameCharacterRotationAt(int slot) const {
        return m_characterTransformMessageList[slot].Rotation;
    }
    Engine::Vector3 GetHeadPosition() const { return m_characterTransformMessageList[0].Position; }
    Engine::Vector3 GetGameCharacterScaleAt(int slot) const { return m_stateManager.GetScale(slot); }
    /// The distance along the path at which the slot stands.
    float GetOffset(int slot) const { return m_stateManager.GetOffset(slot) + m_characterOffsetArray[slot]; }

    void CharacterStartAddAnimator() { m_stateManager.CharacterStartAddAnimator(); }
    void CharacterStartBigBuffAnimator() { m_stateManager.CharacterStartBigAnimator(); }
    void CharacterStartSmallBuffAnimator() { m_stateManager.CharacterStartSmallAnimator(); }
    void CharacterStartEndBigBuffAnimator() { m_stateManager.CharacterStartEndBigAnimator(); }
    void CharacterStartEndSmallBuffAnimator() { m_stateManager.CharacterStartEndSmallAnimator(); }
    void CharacterStartAddCoinBuff() { m_stateManager.CharacterStartAddCoinAnimator(); }
    void CharacterEndAddCoinBuff() { m_stateManager.CharacterEndAddCoinAnimator(); }
    void CharacterStartRockBuff() { m_stateManager.CharacterStartRockAnimator(); }
    void CharacterEndRockBuff() { m_stateManager.CharacterEndRockAnimator(); }
    void CharacterStartEndCloneBuff() { m_stateManager.CharacterStartEndCloneAnimator(); }

    /// Every slot's position to the debug log.
    void Log() const;

    int SlotCount() const { return m_characterMaxNumber; }
    int HeadCacheOrder() const { return m_headCacheOrder; }

private:
    int m_cacheMaxNumber;
    int m_characterMaxNumber;
    std::vector<Engine::Vector3> m_positionList;
    std::vector<Engine::Quaternion> m_rotationList;
    std::vector<float> m_frameOffsetList;  ///< World units from each sample to the one written before it.
    int m_headCacheOrder = 0;
    std::vector<float> m_characterOffsetArray;  ///< Spacing of slot i behind slot 0, before animation.
    float m_characterBaseOffset;
    float m_baseScale;
    std::vector<CharacterTransformMessage> m_characterTransformMessageList;
    CharacterStateManager m_stateManager;
};

}  // namespace CustomGame
