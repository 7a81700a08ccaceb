#pragma once
/// The seven run states held together; made once at start-up and kept by the state holder. Every part of
/// the run reaches them through StateManager's RunState. Each frame of a run it hands the middle group kind
/// to the ability, the queue snapshot and the current island to the records.
#include <array>
#include <memory>

#include "frame/observers/NormalObserver.h"
#include "run/states/RunAbilityState.h"
#include "run/states/RunCharacterState.h"
#include "run/states/RunGameState.h"
#include "run/states/RunItemState.h"
#include "run/states/RunLevelState.h"
#include "run/states/RunRecordState.h"
#include "run/states/RunThemeState.h"

namespace CustomGame {

class RunStateManager : public NormalObserver {
public:
    /// Makes the seven states and runs the sync once.
    RunStateManager();
    ~RunStateManager() override;

    void Init();
    /// Reset on each state in RunStateType order, then the sync.
    void Reset();
    /// The sync; every frame of a run or of the tutorial.
    void Update() { Sync(); }
    /// The state holder's run states; null until start-up has made them (a part of the run tested alone).
    static RunStateManager* Live();

    RunRecordState* Record = nullptr;
    RunGameState* Game = nullptr;
    RunThemeState* Theme = nullptr;
    RunLevelState* Level = nullptr;
    RunAbilityState* Ability = nullptr;
    RunCharacterState* Character = nullptr;
    RunItemState* Item = nullptr;

private:
    void Sync();

    std::array<std::unique_ptr<RunState>, static_cast<std::size_t>(RunStateType::RunStateTypeCount)> m_stateArray;
};

}  // namespace CustomGame
