/*
 * Makes the seven states through the class factory, owns them in one array and gives typed
 * pointers to them. Sync then carries data between them: the group kind to the ability, the queue
 * types and island to the records.
 */
#include "run/states/RunStateManager.h"

#include "frame/startup/ClassFactory.h"
#include "frame/state/StateManager.h"

namespace CustomGame {
RunStateManager::RunStateManager() {
    Init();
}

RunStateManager::~RunStateManager() = default;

RunStateManager* RunStateManager::Live() {
    return StateManager::HasInstance() ? StateManager::Instance().RunState.get() : nullptr;
}

void RunStateManager::Init() {
    // The array owns the states; a second Init destroys the earlier ones, so copies of the public
    // pointers must not be kept across it.
    for (int i = 0; i < static_cast<int>(RunStateType::RunStateTypeCount); ++i)
        m_stateArray[std::size_t(i)] = ClassFactory::CreateRunState(static_cast<RunStateType>(i));
    auto at = [this](RunStateType type) { return m_stateArray[std::size_t(type)].get(); };
    // The casts are unchecked: the factory must return for each RunStateType the class cast to
    // here.
    Record = static_cast<RunRecordState*>(at(RunStateType::Record));
    Game = static_cast<RunGameState*>(at(RunStateType::Game));
    Theme = static_cast<RunThemeState*>(at(RunStateType::Theme));
    Level = static_cast<RunLevelState*>(at(RunStateType::Level));
    Item = static_cast<RunItemState*>(at(RunStateType::Item));
    Ability = static_cast<RunAbilityState*>(at(RunStateType::Ability));
    Character = static_cast<RunCharacterState*>(at(RunStateType::Character));
    Sync();
}

void RunStateManager::Reset() {
    for (auto& state : m_stateArray) state->Reset();
    Sync();
}

void RunStateManager::Sync() {
    Ability->UpdateAbilityType(Level->CurAbilityType());
    Record->m_characterQueueTypeIdArray = Character->GetCharacterQueueTypeIdArray();
    Record->m_curTheme = Theme->CurThemeType;
}

}  // namespace CustomGame
