/*
 * Numbers the slots and names them; the numbering has a gap, so slot and table position are not
 * interchangeable.
 */
#pragma once
/// Slots of the player's data objects and of their configurations. Slot 8 holds nothing.
#include "frame/util/NameTable.h"

namespace CustomGame {

enum class DataType : int {
    SettingData = 0,
    ThemeData = 1,
    CharacterData = 2,
    RecordData = 3,
    PartyData = 4,
    PopularityData = 5,
    GameData = 6,
    MissionData = 7,
    // The explicit 9 keeps slot 8 free; without it this member would become 8.
    VersionData = 9,
    // One past the highest slot, not the number of members before it, which is nine.
    DataTypeCount = 10,
};

// Search by value, not by position: the row at index 8 is VersionData, whose value is 9.
inline constexpr NamedValue<DataType> kDataTypeNames[] = {
    {DataType::SettingData, "SettingData"},     {DataType::ThemeData, "ThemeData"},
    {DataType::CharacterData, "CharacterData"}, {DataType::RecordData, "RecordData"},
    {DataType::PartyData, "PartyData"},         {DataType::PopularityData, "PopularityData"},
    {DataType::GameData, "GameData"},           {DataType::MissionData, "MissionData"},
    {DataType::VersionData, "VersionData"},     {DataType::DataTypeCount, "DataTypeCount"},
};
constexpr std::span<const NamedValue<DataType>> NameTableOf(DataType) {
    return kDataTypeNames;
}

}  // namespace CustomGame
