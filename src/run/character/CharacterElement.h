#pragma once
/// One dinosaur of the run, from the moment the island's pool makes it until the pool destroys it: waiting on
/// the course (driven by its behaviour), running in the queue (posed from the trail by the character
/// manager) or dying (parked out of sight, or thrown by physics). It decides by the tag of what it touched
/// whether it dies, and writes the run's records of deaths and collisions.
#include <array>
#include <memory>
#include <string>

#include "data/types/CharacterDeadType.h"
#include "data/types/TagType.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "run/character/CharacterAi.h"
#include "run/character/CharacterContainerObject.h"

namespace Engine {
class Collider;
class GameObject;
}  // namespace Engine

namespace CustomGame {

class CharacterCageAi;
class CharacterElementData;
class CharacterTypeElementData;

/// A dinosaur's own record of the run, posted with CharacterRecordAdd; nothing else writes it.
class CharacterElementTempRecord {
public:
    int Type = 0;  ///< The character id.
    float RunTime = 0;
    std::array<int, 10> ItemCountArray{};
    std::array<float, 10> ItemGlobalTimeArray{};
    std::array<float, 10> ItemOnceMaxTimeArray{};
};

enum class CharacterAnimatorState : int { Idle = 0, Particular = 1, Run = 2, Dead = 3 };
/// Who moves the model: the manager from the trail, physics, or its behaviour.
enum class CharacterContainerState : int { GameControlState = 0, EngineControlState = 1, AiControlState = 2 };

struct CharacterElementState {
    CharacterElementTempRecord Record;
    int CharacterTypeId = 0;  ///< Holds the character (roster) id.
    const CharacterElementData* Data = nullptr;
    const CharacterTypeElementData* TypeData = nullptr;
    bool GodTime = false;
    bool BigTime = false;
    bool ImmuneWaterTime = false;
    bool RockTime = false;
    Engine::Vector3 CurScale{1};
    Engine::Vector3 CurPosition{0, -100, 0};
    Engine::Quaternion CurRotation{1, 0, 0, 0};
    float CurSpeedScale = 1;
    float CurAnimatorSpeed = 1;
    CharacterAnimatorState CurCharacterAnimatorState = CharacterAnimatorState::Idle;
    CharacterContainerState ControlState = CharacterContainerState::GameControlState;
    bool IgnoreCollider = false;  ///< Set at death: contacts are ignored from then on.
    bool ShowTrail = false;       ///< The queue's head.

    void Init(int characterId);
};

class CharacterElement {
public:
    CharacterElement(int characterId, int elementId, float baseScale, Engine::GameObject* parent,
                     const Engine::MaterialPtr& tipMaterial = nullptr);

    void Init();
    void Reset(int id) {
        Id = id;
        Init();
    }
    void Update();
    void Show(Engine::Vector3 position, Engine::Quaternion rotation, CharacterCageAi* cage);
    void Hide();
    void AddToManager();
    void RemoveFromManager(CharacterDeadType deadType);
    void Collider(Engine::Collider* collider);
    void Voice();
    void UpdateBuffTime(bool god, bool big, bool immuneWater, bool rock);
    bool CheckContainCollider(const Engine::Collider* c) const { return ContainerObject->ContainControlCollier(c); }
    bool CheckColliderIsBig(const Engine::Collider* c) const {
        return State.BigTime && ContainerObject->ContainCollier(c);
    }
    bool CheckColliderIsGod(const Engine::Collider* c) const {
        return State.GodTime && ContainerObject->ContainCollier(c);
    }
    void OnBulletHit() { Ai->OnHit(); }
    void SetRockSpeedUp(bool flag) { m_rockSpeedUp = flag; }
    void DestorySelf();
    /// Whether the player has found this dinosaur, read from the roster now.
    bool IsFinded() const;

    bool Activity = false;
    int Id;
    int CharacterId;
    int CharacterTypeId = 0;
    CharacterElementState State;
    std::unique_ptr<CharacterContainerObject> ContainerObject;
    std::unique_ptr<CharacterAi> Ai;
    CharacterCageAi* CageAi = nullptr;

    const std::string& DeadEffectName() const { return m_deadEffectName; }

private:
    void CheckAbility(TagType tag, bool tomb, bool deadEffect, CharacterDeadType deadType);
    void CharacterDead(bool tomb, bool deadEffect, CharacterDeadType deadType);

    float m_baseScale;
    const CharacterElementData* m_characterData = nullptr;
    std::string m_voiceString;
    std::string m_deadEffectName = "characterDeadEffect";
    bool m_rockSpeedUp = false;
};

}  // namespace CustomGame
