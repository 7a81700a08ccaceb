/*
 * Reads the record table's configuration from JSON into plain structs, one per record, in file
 * order. It checks single fields only; unknown, repeated or absent records are found when the
 * record table is built from the result.
 */
#include "data/record/RecordDataConfig.h"

#include "data/config/JsonFields.h"

#include <nlohmann/json.hpp>

namespace CustomGame {

RecordDataConfig RecordDataConfig::FromJson(const nlohmann::json& json, std::string_view file) {
    RecordDataConfig config;
    JsonFields root(json, std::string(file));
    for (JsonFields& fields : root.Children("ConfigElementList")) {
        RecordDataConfigElement element;
        element.ValueName = fields.GetString("ValueName");
        element.NeedPersisted = fields.GetBool("NeedPersisted");
        element.HasLowerBound = fields.GetBool("HasLowerBound");
        element.HasUpperBound = fields.GetBool("HasUpperBound");
        element.HasStringCache = fields.GetBool("HasStringCache");
        element.ValueType = fields.GetEnum<RecordDataValueType>("ValueType");
        // The limits are read even when their flags are off; the flags decide later whether a
        // changed value is clamped to them.
        element.ElementInitValue = fields.GetInt("ElementInitValue");
        element.ElementMaxValue = fields.GetInt("ElementMaxValue");
        element.ElementMinValue = fields.GetInt("ElementMinValue");
        element.ElementMaxLength = fields.GetInt("ElementMaxLength");
        element.ElementNum = fields.GetInt("ElementNum");
        if (element.ElementMaxLength < 0) fields.Fail("ElementMaxLength", "must not be negative");
        // This number becomes the length of a list record, so a negative one is refused here. Zero
        // passes and gives an empty list.
        if (element.ElementNum < 0) fields.Fail("ElementNum", "must not be negative");
        fields.Finish();
        config.ConfigElementList.push_back(std::move(element));
    }
    root.Finish();
    return config;
}

RecordDataConfig RecordDataConfig::Load(std::string_view path) {
    return LoadConfig<RecordDataConfig>(path);
}

}  // namespace CustomGame
