/*
 * Turns parsed JSON assets into plain config structs, one FromJson per struct. Each wraps the root
 * object in a JsonFields reader, copies the values into fields, and ends with Finish, which
 * rejects leftover keys. List elements get readers of their own through Children, so each element
 * needs its own Finish besides the root's. A failed check throws out of FromJson, so a caller gets
 * a complete struct or none, and the calls share no state.
 */
#include "data/config/DataConfigs.h"

#include "data/config/JsonFields.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace CustomGame {

SettingDataConfig SettingDataConfig::FromJson(const nlohmann::json& json, std::string_view file) {
    SettingDataConfig config;
    JsonFields root(json, std::string(file));
    // Children returns a temporary vector that the range-for keeps alive for the whole loop; the
    // readers are taken by non-const reference because the getters are non-const.
    for (JsonFields& fields : root.Children("ConfigElementList")) {
        SettingDataConfigElement element;
        element.Type = fields.GetInt("Type");
        element.InitValue = fields.GetInt("InitValue");
        fields.Finish();
        config.ConfigElementList.push_back(element);
    }
    // Three entries stop the load, while four or more pass. The error carries the list's place,
    // since no single element is at fault.
    if (config.ConfigElementList.size() < 4) root.Fail("ConfigElementList", "needs at least four settings");
    root.Finish();
    return config;
}

ThemeDataConfig ThemeDataConfig::FromJson(const nlohmann::json& json, std::string_view file) {
    ThemeDataConfig config;
    JsonFields root(json, std::string(file));
    // Collects the islands seen so far, for the duplicate test inside the loop and the
    // completeness test after it.
    std::set<int> types;
    for (JsonFields& fields : root.Children("ConfigElementList")) {
        ThemeDataConfigElement element;
        element.Name = fields.GetString("Name");
        element.Type = fields.GetEnum<ThemeType>("Type");
        element.Rank = fields.GetInt("Rank");
        element.MaxLevel = fields.GetInt("MaxLevel");
        element.UIOrder = fields.GetInt("UIOrder");
        // GetEnum accepts any name in the enum's table, so a name whose value is ThemeCount or
        // higher has to be turned away here.
        if (static_cast<int>(element.Type) >= static_cast<int>(ThemeType::ThemeCount)) {
            fields.Fail("Type", "must be an island 0 to 9");
        }
        if (!types.insert(static_cast<int>(element.Type)).second) fields.Fail("Type", "is configured twice");
        if (element.MaxLevel < 1) fields.Fail("MaxLevel", "must be at least 1");
        fields.Finish();
        config.ConfigElementList.push_back(std::move(element));
    }
    // Duplicates and values from ThemeCount up are already rejected, so the count alone shows
    // whether an island is absent: nine accepted entries give a size of 9 and fail. The list keeps
    // the file's order and is not sorted by Type.
    if (types.size() != static_cast<std::size_t>(ThemeType::ThemeCount)) {
        root.Fail("ConfigElementList", "needs every island 0 to 9");
    }
    root.Finish();
    return config;
}

// Types are read before characters because each character's TypeId is checked against the number
// of types.
CharacterDataConfig CharacterDataConfig::FromJson(const nlohmann::json& json, std::string_view file) {
    CharacterDataConfig config;
    JsonFields root(json, std::string(file));
    for (JsonFields& fields : root.Children("CharacterTypeList")) {
        CharacterTypeConfigElement element;
        element.TypeId = fields.GetInt("TypeId");
        element.Order = fields.GetInt("Order");
        element.Rank = fields.GetInt("Rank");
        element.AbilityType = fields.GetEnum<BuffType>("AbilityType");
        element.ThemeType = fields.GetEnum<ThemeType>("ThemeType");
        element.DeadEffectType = fields.GetEnum<CustomGame::DeadEffectType>("DeadEffectType");
        element.HeadLength = fields.GetFloat("HeadLength");
        element.TailLength = fields.GetFloat("TailLength");
        fields.Finish();
        config.CharacterTypeList.push_back(element);
    }
    // n is both the number of types and the exclusive upper bound of ids and orders. As n distinct
    // values within 0 to n - 1 must use each one once, no separate test for gaps is needed. With
    // three types, ids 2, 0, 1 pass, 0, 1, 3 fail at the 3, and 0, 1, 1 fail at the second 1.
    const int n = static_cast<int>(config.CharacterTypeList.size());
    std::vector<bool> idSeen(std::size_t(n), false), orderSeen(std::size_t(n), false);
    for (const CharacterTypeConfigElement& t : config.CharacterTypeList) {
        // The range tests must stay ahead of the lookup: vector's operator[] does no bounds check,
        // and the short circuit keeps a bad id from reaching it.
        if (t.TypeId < 0 || t.TypeId >= n || idSeen[std::size_t(t.TypeId)]) {
            root.Fail("CharacterTypeList",
                      fmt::format("type ids must be 0 to {} once each (type {})", n - 1, t.TypeId));
        }
        if (t.Order < 0 || t.Order >= n || orderSeen[std::size_t(t.Order)]) {
            root.Fail("CharacterTypeList", fmt::format("orders must be 0 to {} once each (order {})", n - 1, t.Order));
        }
        idSeen[std::size_t(t.TypeId)] = orderSeen[std::size_t(t.Order)] = true;
    }
    // Character ids only have to be distinct; unlike type ids they may have gaps and start
    // anywhere.
    std::set<int> ids;
    for (JsonFields& fields : root.Children("CharacterList")) {
        CharacterDataConfigElement element;
        element.Id = fields.GetInt("Id");
        element.EduTargetOffset = fields.GetFloat("EduTargetOffset");
        element.CrazyLevel = fields.GetInt("CrazyLevel");
        element.TypeId = fields.GetInt("TypeId");
        if (!ids.insert(element.Id).second)
            fields.Fail("Id", fmt::format("character {} is configured twice", element.Id));
        // The ids 0 to n - 1 are known to be all present by now, so a range test is enough to
        // prove that the type exists. With an empty type list n is 0 and any character is
        // rejected.
        if (element.TypeId < 0 || element.TypeId >= n) fields.Fail("TypeId", "names no configured type");
        fields.Finish();
        config.CharacterList.push_back(element);
    }
    root.Finish();
    return config;
}

PopularityDataConfig PopularityDataConfig::FromJson(const nlohmann::json& json, std::string_view file) {
    PopularityDataConfig config;
    JsonFields root(json, std::string(file));
    // The struct's default of 200 does not stand in for an absent key, because GetInt throws
    // first.
    config.PopularityValue = root.GetInt("PopularityValue");
    root.Finish();
    return config;
}

// The struct has no fields, so just an empty JSON object passes: another kind of value fails in
// the reader's constructor, and a key fails in Finish.
GameDataConfig GameDataConfig::FromJson(const nlohmann::json& json, std::string_view file) {
    JsonFields root(json, std::string(file));
    root.Finish();
    return {};
}

MissionDataConfig MissionDataConfig::FromJson(const nlohmann::json& json, std::string_view file) {
    MissionDataConfig config;
    JsonFields root(json, std::string(file));
    for (JsonFields& fields : root.Children("ConfigElementList")) {
        MissionDataConfigElement element;
        element.Id = fields.GetInt("Id");
        element.LifeCycle = fields.GetEnum<MissionLifeCycle>("LifeCycle");
        element.Rank = fields.GetInt("Rank");
        // Asking for DataGoalList counts it as read in the mission's reader, while the keys inside
        // each goal are tracked by that goal's reader. An empty goal list is accepted.
        for (JsonFields& goalFields : fields.Children("DataGoalList")) {
            MissionDataGoalConfig goal;
            goal.DataType = goalFields.GetString("DataType");
            goal.DataValueType = goalFields.GetEnum<RecordDataValueType>("DataValueType");
            goal.Offset = goalFields.GetInt("Offset");
            goal.Condition = goalFields.GetEnum<MissionGoalCondition>("Condition");
            goal.Goal = goalFields.GetInt("Goal");
            goal.ShowInDes = goalFields.GetBool("ShowInDes");
            goalFields.Finish();
            element.DataGoalList.push_back(std::move(goal));
        }
        fields.Finish();
        config.ConfigElementList.push_back(std::move(element));
    }
    // A list of exactly 416 missions still passes; 417 fails.
    if (config.ConfigElementList.size() > 416)
        root.Fail("ConfigElementList", "holds more missions than the 416 finished flags");
    root.Finish();
    return config;
}

VersionDataConfig VersionDataConfig::FromJson(const nlohmann::json& json, std::string_view file) {
    VersionDataConfig config;
    JsonFields root(json, std::string(file));
    config.Version = root.GetInt("Version");
    config.FirstHaveCandy = root.GetBool("FirstHaveCandy");
    root.Finish();
    return config;
}

PartyDataConfig PartyDataConfig::FromJson(const nlohmann::json& json, std::string_view file) {
    PartyDataConfig config;
    JsonFields root(json, std::string(file));
    config.MaxAdIdNumber = root.GetInt("MaxAdIdNumber");
    // Both ends are inclusive: 7, 8 and 9 pass, 6 and 10 fail.
    if (config.MaxAdIdNumber < 7 || config.MaxAdIdNumber > 9) root.Fail("MaxAdIdNumber", "must be 7 to 9");
    root.Finish();
    return config;
}

}  // namespace CustomGame
