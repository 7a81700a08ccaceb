#pragma once
/// The ability of the queue's head: which kind the section gives (a buff charged by skill elements, or the
/// bullet that catches the running dinosaur) and where it is in its cycle.
#include "run/states/RunState.h"

namespace CustomGame {

enum class AbilityCollectState : int { Collect = 0, Ready = 1, Keep = 2 };

class RunAbilityState : public RunState {
public:
    RunAbilityState() { RunAbilityState::Init(); }
    void Init() override { CurAbilityCollectState = AbilityCollectState::Collect; }
    void Reset() override { Init(); }

    /// Every frame with the middle group kind: a new kind restarts the cycle; a normal ability charging
    /// becomes ready once the run's skill elements reach the cap.
    void UpdateAbilityType(RunLevelStateType newType);
    void ReadyAbility() { CurAbilityCollectState = AbilityCollectState::Ready; }
    /// Ready becomes Keep; any other state stays.
    void ReleaseAbility();
    /// Back to charging; a normal ability also empties its charge.
    void EndAbility();
    void BreakAbility() { Reset(); }

    RunLevelStateType AbilityType = RunLevelStateType::Normal;
    bool RockActivity = false;  ///< the rock buff runs; steering ignores the screen meanwhile
    AbilityCollectState CurAbilityCollectState = AbilityCollectState::Collect;
};

}  // namespace CustomGame
