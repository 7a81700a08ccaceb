#pragma once
/// Short ways into the player's data and the hub's state for the hub's classes. Each throws
/// std::logic_error when the start-up has not made the object yet (a hub scene always runs after it).
namespace CustomGame {

class ThemeData;
class CharacterData;
class GameData;
class PartyData;
class RecordData;
class PopularityData;
class MissionData;
class SettingData;
class EduStateManager;

namespace Hub {

ThemeData& Themes();
CharacterData& Characters();
GameData& Game();
PartyData& Party();
RecordData& Records();
PopularityData& Popularity();
MissionData& Missions();
SettingData& Settings();
EduStateManager& State();

}  // namespace Hub
}  // namespace CustomGame
