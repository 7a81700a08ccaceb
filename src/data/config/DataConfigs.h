#pragma once
/// The configuration assets of the player's data objects, one per data slot, each read strictly from its JSON
/// resource (a missing or unknown key throws std::runtime_error naming the file and the place); load one with
/// LoadConfig<T>(path) of data/config/JsonFields.h.
#include "data/types/BuffType.h"
#include "data/types/RecordDataType.h"
#include "data/types/ThemeType.h"
#include "frame/util/NameTable.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace CustomGame {

enum class DeadEffectType : int { DinoDeadEffect = 0, ElectronicDeadEffect = 1 };
inline constexpr NamedValue<DeadEffectType> kDeadEffectTypeNames[] = {
    {DeadEffectType::DinoDeadEffect, "DinoDeadEffect"},
    {DeadEffectType::ElectronicDeadEffect, "ElectronicDeadEffect"},
};
constexpr std::span<const NamedValue<DeadEffectType>> NameTableOf(DeadEffectType) {
    return kDeadEffectTypeNames;
}

enum class MissionLifeCycle : int { QuickGame = 0, WholeTime = 1 };
inline constexpr NamedValue<MissionLifeCycle> kMissionLifeCycleNames[] = {
    {MissionLifeCycle::QuickGame, "QuickGame"},
    {MissionLifeCycle::WholeTime, "WholeTime"},
};
constexpr std::span<const NamedValue<MissionLifeCycle>> NameTableOf(MissionLifeCycle) {
    return kMissionLifeCycleNames;
}

enum class MissionGoalCondition : int { More = 0, Less = 1 };
inline constexpr NamedValue<MissionGoalCondition> kMissionGoalConditionNames[] = {
    {MissionGoalCondition::More, "More"},
    {MissionGoalCondition::Less, "Less"},
};
constexpr std::span<const NamedValue<MissionGoalCondition>> NameTableOf(MissionGoalCondition) {
    return kMissionGoalConditionNames;
}

/// The configuration asset of each data slot, by resource path; slot 8 is empty.
struct DataConfig {
    std::vector<std::string> ConfigArray;
};

struct SettingDataConfigElement {
    int Type = 0;  ///< Not read: element i is setting i.
    int InitValue = 0;
};
struct SettingDataConfig {
    std::vector<SettingDataConfigElement> ConfigElementList;
    static SettingDataConfig FromJson(const nlohmann::json& json, std::string_view file);
};

struct ThemeDataConfigElement {
    std::string Name;
    CustomGame::ThemeType Type = CustomGame::ThemeType::ThemeIce;
    int Rank = 0;
    int MaxLevel = 1;
    int UIOrder = 0;
};
struct ThemeDataConfig {
    std::vector<ThemeDataConfigElement> ConfigElementList;
    static ThemeDataConfig FromJson(const nlohmann::json& json, std::string_view file);
};

struct CharacterTypeConfigElement {
    int TypeId = 0;
    int Order = 0;
    int Rank = 0;
    CustomGame::BuffType AbilityType = CustomGame::BuffType::BigBuff;
    CustomGame::ThemeType ThemeType = CustomGame::ThemeType::ThemeSeaSide;
    CustomGame::DeadEffectType DeadEffectType = CustomGame::DeadEffectType::DinoDeadEffect;
    float HeadLength = 0;
    float TailLength = 0;
};
struct CharacterDataConfigElement {
    int Id = 0;
    float EduTargetOffset = 0;
    int CrazyLevel = 0;
    int TypeId = 0;
};
struct CharacterDataConfig {
    std::vector<CharacterTypeConfigElement> CharacterTypeList;
    std::vector<CharacterDataConfigElement> CharacterList;
    /// Also checks that the type ids are 0 to n - 1, the orders a permutation of them, the character ids
    /// distinct and every character's type configured.
    static CharacterDataConfig FromJson(const nlohmann::json& json, std::string_view file);
};

struct PopularityDataConfig {
    int PopularityValue = 200;
    static PopularityDataConfig FromJson(const nlohmann::json& json, std::string_view file);
};

struct GameDataConfig {
    static GameDataConfig FromJson(const nlohmann::json& json, std::string_view file);
};

struct MissionDataGoalConfig {
    std::string DataType;  ///< A record's name.
    CustomGame::RecordDataValueType DataValueType = CustomGame::RecordDataValueType::IntValue;
    int Offset = 0;  ///< List element, or -1 sum, -2 largest, -3 smallest.
    MissionGoalCondition Condition = MissionGoalCondition::More;
    int Goal = 0;
    bool ShowInDes = false;
};
struct MissionDataConfigElement {
    int Id = 0;  ///< Not read: a mission's id is its position.
    MissionLifeCycle LifeCycle = MissionLifeCycle::QuickGame;
    int Rank = 0;
    std::vector<MissionDataGoalConfig> DataGoalList;
};
struct MissionDataConfig {
    std::vector<MissionDataConfigElement> ConfigElementList;
    static MissionDataConfig FromJson(const nlohmann::json& json, std::string_view file);
};

struct VersionDataConfig {
    int Version = 1;
    bool FirstHaveCandy = false;
    static VersionDataConfig FromJson(const nlohmann::json& json, std::string_view file);
};

struct PartyDataConfig {
    int MaxAdIdNumber = 9;
    static PartyDataConfig FromJson(const nlohmann::json& json, std::string_view file);
};

}  // namespace CustomGame
