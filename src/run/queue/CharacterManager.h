#pragma once
/// Run manager 1: the queue of dinosaurs that the player steers. It owns the head mover, the trail, the
/// island's dinosaur pool and the buffs; every frame it runs the buffs, moves the head and places every
/// member on the trail; between frames it answers the joins, losses, contacts, buff steps, bullets and cages
/// reported by message. The queue is three parallel lists, head at index 0, of at most QueueMaxSize members.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "frame/managers/BaseManager.h"
#include "run/buff/CharacterBuffManager.h"
#include "run/character/CharacterConfig.h"
#include "run/character/CharacterElementCache.h"
#include "run/queue/CharacterController.h"
#include "run/queue/CharacterStateCache.h"

namespace CustomGame {

class CharacterManager : public BaseManager {
public:
    CharacterManager();
    explicit CharacterManager(const CharacterConfig& config);
    ~CharacterManager() override;

    void Awake() override { m_hasInit = false; }
    void Init() override;
    void Update() override;
    void Reset() override;
    void Destory() override;

    /// Places the dinosaurs carried over (or the start dinosaur) at the head.
    void InitHeadCharacter();
    /// Brings back the dinosaur whose death emptied the queue.
    void ReliveCharacter();
    void StartChangeTheme();
    void UpdateTheme();
    void FinishChangeTheme();
    int InCharacterQueueOrder(int elementId) const;
    /// The head mover's point on screen (pixels, y up, z the depth), where the in-run ability gauge sits.
    Engine::Vector3 GetHeadCharacterScreenPosition() const;
    void Log() const { m_elementCache->Log(); }

    const std::vector<int>& QueueElementIds() const { return m_curQueueList; }
    const std::vector<int>& QueueCharacterIds() const { return m_curQueueListCharacterId; }
    const std::vector<int>& QueueTypeIds() const { return m_curQueueListCharacterTypeId; }
    int QueueLength() const { return int(m_curQueueList.size()); }
    const CharacterConfig& Config() const { return m_config; }
    CharacterStateCache& StateCache() { return *m_stateCache; }
    CharacterElementCache& ElementCache() { return *m_elementCache; }
    int LastDeadCharacterId() const { return m_lastDeadCharacterId; }
    bool HasInit() const { return m_hasInit; }

    std::unique_ptr<CharacterController> Controller;
    std::unique_ptr<CharacterBuffManager> Buff;

private:
    void CharacterQueueAdd(void* sender, RecyclableEventArgs* args);
    void CharacterQueueMinus(void* sender, RecyclableEventArgs* args);
    void CharacterCollider(void* sender, RecyclableEventArgs* args);
    void UpdateStateCache(void* sender, RecyclableEventArgs* args);
    void ShowNextCharacter(void* sender, RecyclableEventArgs* args);
    void CharacterQueueAddFinish(void* sender, RecyclableEventArgs* args);
    void CharacterCloneFinish(void* sender, RecyclableEventArgs* args);
    void BuffCurActivityAdd(void* sender, RecyclableEventArgs* args);
    void BuffRegister(void* sender, RecyclableEventArgs* args);
    void BuffStart(void* sender, RecyclableEventArgs* args);
    void BuffStartRecovery(void* sender, RecyclableEventArgs* args);
    void BuffEnd(void* sender, RecyclableEventArgs* args);
    void BuffStartAnimatorFinish(void* sender, RecyclableEventArgs* args);
    void BuffStartAnimatorStart(void* sender, RecyclableEventArgs* args);
    void BuffEndAnimatorFinish(void* sender, RecyclableEventArgs* args);
    void BuffEndAnimatorStart(void* sender, RecyclableEventArgs* args);
    void BulletFly(void* sender, RecyclableEventArgs* args);
    void BullColliderCharacter(void* sender, RecyclableEventArgs* args);
    void ChomperColliderCharacter(void* sender, RecyclableEventArgs* args);
    void HideCharacterElement(void* sender, RecyclableEventArgs* args);
    void BulletColliderCharacter(void* sender, RecyclableEventArgs* args);
    void RockBuffStartSpeedUp(void* sender, RecyclableEventArgs* args);

    void AddHandlers(bool add);
    /// Puts the element at the head of the three lists, squeezing out the tail beyond the slots.
    void InsertHead(CharacterElement& element);
    void RemoveAt(int index);
    void SqueezeLast();
    /// Moves the head mover to slot 0 and tells the camera how far it jumped.
    void MoveHeadToSlot0();
    void RunningSound(bool add, Engine::Transform* at);
    void AddClone();
    void ShieldQueueNow();

    CharacterConfig m_config;
    std::vector<int> m_curQueueList;
    std::vector<int> m_curQueueListCharacterId;
    std::vector<int> m_curQueueListCharacterTypeId;
    std::unique_ptr<CharacterStateCache> m_stateCache;
    std::unique_ptr<CharacterElementCache> m_elementCache;
    int m_lastDeadCharacterId = 0;
    Engine::MaterialPtr m_tipMaterial;
    unsigned m_frameCount = 0;
};

}  // namespace CustomGame
