/*
 * Registers run readings as callbacks that look up their source when a script asks, not at
 * registration, so registering needs no run or manager to exist yet. The phase and theme go
 * through one accessor for the run states, the queue length through the character manager, and
 * both routes have a fixed answer for when their source is absent.
 */
#include "app/playtest/RunValues.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "app/playtest/ValueRegistry.h"
#include "data/types/ThemeType.h"
#include "frame/managers/MainManager.h"
#include "frame/state/StateManager.h"
#include "frame/time/CustomTimeManager.h"
#include "frame/util/NameTable.h"
#include "run/queue/CharacterManager.h"
#include "run/states/RunStateManager.h"

namespace CustomGame::Playtest {
namespace {

// Null until StateManager exists and its RunState has been set; both callers replace null with a
// default member name, so a script still reads a valid text.
const RunStateManager* Run() {
    return StateManager::HasInstance() ? StateManager::Instance().RunState.get() : nullptr;
}

}  // namespace

int QueueLength() {
    const CharacterManager* characters =
        MainManager::HasInstance() ? MainManager::Instance().GetManager<CharacterManager>(BaseManagerType::Character)
                                   : nullptr;
    return characters ? characters->QueueLength() : 0;
}

void AddRunValues(ValueRegistry& registry) {
    // Before the start-up made the run states, a run is still to be prepared.
    registry.Add("run.state", [] {
        const RunStateManager* run = Run();
        return std::string(EnumName(run ? run->Game->State : RunGameStateType::Prepare));
    });
    registry.Add("run.theme", [] {
        const RunStateManager* run = Run();
        return std::string(EnumName(run ? run->Theme->CurThemeType : ThemeType::ThemeIce));
    });
    registry.Add("run.rate", [] { return fmt::format("{}", CustomTimeManager::GetFpsRate()); });
    // The character manager's own list; outside a run there is no queue.
    registry.Add("queue.length", [] { return std::to_string(QueueLength()); });
}

}  // namespace CustomGame::Playtest
