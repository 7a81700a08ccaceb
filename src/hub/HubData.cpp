/*
 * Gives the hub's classes references instead of pointers by passing each lookup through one null
 * check. Data objects are reached through the live data manager, the hub state through the state
 * manager.
 */
#include "hub/HubData.h"

#include <stdexcept>

#include "data/DataManager.h"
#include "frame/state/StateManager.h"

namespace CustomGame::Hub {
namespace {

// The text in what completes the exception's message, so a failure names the object that was
// absent.
template <typename T>
T& Need(T* p, const char* what) {
    if (!p) throw std::logic_error(std::string("the hub needs ") + what + ", which start-up has not made");
    return *p;
}

DataManager& Data() {
    return Need(DataManager::Live(), "the data manager");
}

}  // namespace

ThemeData& Themes() {
    return Need(Data().ThemeData(), "the island data");
}
CharacterData& Characters() {
    return Need(Data().CharacterData(), "the character data");
}
GameData& Game() {
    return Need(Data().GameData(), "the game data");
}
PartyData& Party() {
    return Need(Data().PartyData(), "the party data");
}
RecordData& Records() {
    return Need(Data().RecordData(), "the records");
}
PopularityData& Popularity() {
    return Need(Data().PopularityData(), "the popularity data");
}
MissionData& Missions() {
    return Need(Data().MissionData(), "the mission data");
}
SettingData& Settings() {
    return Need(Data().SettingData(), "the settings");
}
// HasInstance is asked first, so Instance is not called without a state manager; a missing manager
// and a missing EduState end in the same exception.
EduStateManager& State() {
    StateManager* states = StateManager::HasInstance() ? &StateManager::Instance() : nullptr;
    return Need(states ? states->EduState.get() : nullptr, "the hub state");
}

}  // namespace CustomGame::Hub
