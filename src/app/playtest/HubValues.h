#pragma once
/// The hub's playtest values: `hub.state` (the EduState member of the hub's view) and `party.state` (the
/// PartyState member of the party's step).
namespace CustomGame::Playtest {

class ValueRegistry;

void AddHubValues(ValueRegistry& registry);

}  // namespace CustomGame::Playtest
