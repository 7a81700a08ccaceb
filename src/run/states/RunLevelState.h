#pragma once
/// The kind of course section, and the kinds in force when each of the last three obstacle groups was
/// placed, oldest first. The ability follows the middle one of the three.
#include <array>

#include "run/states/RunState.h"

namespace CustomGame {

class RunLevelState : public RunState {
public:
    RunLevelState() { RunLevelState::Init(); }
    void Init() override;
    void Reset() override { Init(); }

    RunLevelStateType CurLevelType() const { return m_globalType; }
    RunLevelStateType CurAbilityType() const { return CurShowGroupArray[1]; }
    RunLevelStateType CurAiType() const { return CurShowGroupArray[1]; }
    /// A not-yet-found dinosaur starts running.
    void StartSaveCharacter() { m_globalType = RunLevelStateType::SaveCharacter; }
    void EndSaveCharacter() { m_globalType = RunLevelStateType::Normal; }
    /// A group was placed: [a, b, c] becomes [b, c, current kind].
    void AddNewGroup();
    void Log() const;

    std::array<RunLevelStateType, 3> CurShowGroupArray{};

private:
    RunLevelStateType m_globalType = RunLevelStateType::Normal;
};

}  // namespace CustomGame
