#pragma once
/// The hub's animator hooks: two state behaviours that set a parameter as a state is entered or left, and the
/// targets of the start animation's and the race animation's events.
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/scene/Component.h"

namespace CustomGame {

/// On a state of the machine's level animator. Fields: "EnterValue", "ExitValue" (kNone: leave "state" alone).
class IslandLevelChangeAnimator : public Engine::StateMachineBehaviour {
public:
    static constexpr int kNone = -1000;
    int EnterValue = kNone;
    int ExitValue = kNone;

    void LoadFields(const Engine::Fields& fields) override;
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
};

/// On a state of a hub dinosaur's animator: sets "trigger" to EnterValue when the state is entered.
class EduCharacterAnimatorTriggerCallBack : public Engine::StateMachineBehaviour {
public:
    bool EnterValue = false;

    void LoadFields(const Engine::Fields& fields) override;
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
};

/// On the object that plays the hub's start animation: "ShowLoadding" and "EnsureToRunGame" events.
class StoneElephantController : public Engine::Component {
public:
    void ShowLoadding();
    void EnsureToRunGame();
    bool OnMessage(std::string_view method, std::string_view argument) override;
};

/// On the object that plays the party's race: "PartyRunFinish" at the race's end.
class PartyAnimatorController : public Engine::Component {
public:
    void PartyRunFinish();
    bool OnMessage(std::string_view method, std::string_view argument) override;
};

}  // namespace CustomGame
