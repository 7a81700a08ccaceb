#include "app/playtest/HubValues.h"

#include <filesystem>
#include <string>

#include "app/playtest/ValueRegistry.h"
#include "engine/storage/SaveFolder.h"
#include "frame/state/StateManager.h"
#include "frame/util/NameTable.h"

namespace CustomGame::Playtest {
namespace {

const EduStateManager* Edu() {
    return StateManager::HasInstance() ? StateManager::Instance().EduState.get() : nullptr;
}

}  // namespace

void AddHubValues(ValueRegistry& registry) {
    // Before the start-up made the hub's state, the hub is still to be prepared and the party closed.
    registry.Add("hub.state", [] {
        const EduStateManager* edu = Edu();
        return std::string(EnumName(edu ? edu->State : EduState::LevelPrepare));
    });
    registry.Add("party.state", [] {
        const EduStateManager* edu = Edu();
        return std::string(EnumName(edu ? edu->PartyState : PartyState::Closed));
    });
    // The pictures the phone was given to share: PNG files in shared/ of the save folder.
    registry.Add("shared", [] {
        int count = 0;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(Engine::SaveFolder::Path() + "/shared", ec))
            if (entry.path().extension() == ".png") ++count;
        return std::to_string(count);
    });
}

}  // namespace CustomGame::Playtest
