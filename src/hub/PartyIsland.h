#pragma once
/// The party island: the three racers of the current party as hub models, on the podium while the party is
/// previewed or its result shown and on the start line while it is prepared, bet on, raced and scored; the
/// race animator told the winner; a run effect after a race that was bet on and a prepare effect on the
/// closed island while a party is due.
#include <array>
#include <memory>

#include "frame/state/EduStateManager.h"

namespace Engine {
class Animator;
class GameObject;
class Transform;
}  // namespace Engine

namespace CustomGame {

enum class PartyCharacterStateType : int { PartyPreview = 0, PartyRun = 1, PartyResult = 2 };

/// One racer, by racer slot.
class PartyCharacter {
public:
    static constexpr float kModelScale = 0.5f;

    explicit PartyCharacter(int index) : m_index(index) {}
    ~PartyCharacter() = default;

    /// Makes the model of the slot's racer when it changed, sets its run animation, and places it under
    /// parent when it was just made or the placement changed.
    void Update(PartyCharacterStateType newState, Engine::Transform& parent);
    /// True when a new model was made.
    bool UpdateObject();
    void UpdateAnimate();

    int ShownCharacterId() const { return m_showCharacterId; }
    Engine::GameObject* Model() const { return m_showCharacter; }

private:
    int m_showCharacterId = -1;
    Engine::Transform* m_Transform = nullptr;
    Engine::GameObject* m_showCharacter = nullptr;
    Engine::Animator* m_showCharacterAnimator = nullptr;
    PartyCharacterStateType m_partyState = PartyCharacterStateType::PartyPreview;
    int m_index = 0;
};

class PartyIsland {
public:
    /// baseObject: child 1 carries the race animator and the three run positions, child 2 the three finish
    /// positions, child 3 the prepare effect (child 0) and the run effect (child 1).
    explicit PartyIsland(Engine::GameObject& baseObject);
    ~PartyIsland();

    void Update();
    void ShowPrepareEffect();
    void HidePrepareEffect();
    void ShowRunEffect();
    void HideRunEffect();

    const PartyCharacter& Racer(int slot) const { return *m_showCharacterArray[std::size_t(slot)]; }

private:
    std::array<Engine::Transform*, 3> m_partyRunTransformArray{};
    std::array<Engine::Transform*, 3> m_partyFinishArray{};
    Engine::Animator* m_partyRunAnimator = nullptr;
    Engine::Animator* m_partyAdAnimator = nullptr;
    Engine::Animator* m_partySpecialAnimator = nullptr;
    PartyState m_lastFramePartyState = PartyState::Prepare;
    std::array<std::unique_ptr<PartyCharacter>, 3> m_showCharacterArray;
    Engine::GameObject* m_partyPrepareEffect = nullptr;
    bool m_showPrepareEffect = false;
    Engine::GameObject* m_partyRunEffect = nullptr;
    bool m_showRunEffect = false;
};

}  // namespace CustomGame
