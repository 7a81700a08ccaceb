/*
 * Holds the current section kind and a three-place window of group kinds. A new kind reaches the
 * middle place, and so the ability, one group after it entered.
 */
#include "run/states/RunLevelState.h"

#include "engine/core/Log.h"

namespace CustomGame {

void RunLevelState::Init() {
    m_globalType = RunLevelStateType::Normal;
    CurShowGroupArray.fill(RunLevelStateType::Normal);
}

void RunLevelState::AddNewGroup() {
    // The oldest place is filled first, so each value is copied before it is overwritten.
    CurShowGroupArray[0] = CurShowGroupArray[1];
    CurShowGroupArray[1] = CurShowGroupArray[2];
    CurShowGroupArray[2] = m_globalType;
}

void RunLevelState::Log() const {
    Engine::Log::Info("{}/{}/{}", static_cast<int>(CurShowGroupArray[0]), static_cast<int>(CurShowGroupArray[1]),
                      static_cast<int>(CurShowGroupArray[2]));
}

}  // namespace CustomGame
