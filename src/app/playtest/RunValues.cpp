#include "app/playtest/RunValues.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "app/playtest/ValueRegistry.h"
#include "data/NameTable.h"
#include "frame/state/StateManager.h"
#include "frame/time/CustomTimeManager.h"

namespace CustomGame::Playtest {
namespace {

const RunStateManager* Run() {
    return StateManager::HasInstance() ? StateManager::Instance().RunState.get() : nullptr;
}

}  // namespace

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
    registry.Add("queue.length", [] {
        const RunStateManager* run = Run();
        return std::to_string(run ? run->Character->ListCharacterNum() : 0);
    });
}

}  // namespace CustomGame::Playtest
