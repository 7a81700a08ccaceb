#pragma once
/// State behaviours on the queue's animators: the join and clone states clear their own trigger when they
/// are entered (so the next join can start them again) and report their end, after which the character
/// manager squeezes the queue; a generic one sets the animator's "state" on entry and exit.
#include "engine/animation/StateMachineBehaviour.h"

namespace CustomGame {

class CharacterAddAnimator : public Engine::StateMachineBehaviour {
public:
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
};

class CharacterCloneAnimator : public Engine::StateMachineBehaviour {
public:
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
};

class CharacterAnimatorStateCallBack : public Engine::StateMachineBehaviour {
public:
    static constexpr int kNone = -1000;

    void LoadFields(const Engine::Fields& fields) override;
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;

    int EnterValue = kNone;
    int ExitValue = kNone;
};

}  // namespace CustomGame
