#include "data/record/RecordDataConfig.h"

#include "data/config/JsonFields.h"
#include "engine/assets/Resources.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace CustomGame {

RecordDataConfig RecordDataConfig::FromJson(const nlohmann::json& json, std::string_view file) {
    RecordDataConfig config;
    JsonFields root(json, std::string(file));
    const nlohmann::json& list = root.GetArray("ConfigElementList");
    for (std::size_t i = 0; i < list.size(); ++i) {
        JsonFields fields = root.ChildAt(list, "ConfigElementList", i);
        RecordDataConfigElement element;
        element.ValueName = fields.GetString("ValueName");
        element.NeedPersisted = fields.GetBool("NeedPersisted");
        element.HasLowerBound = fields.GetBool("HasLowerBound");
        element.HasUpperBound = fields.GetBool("HasUpperBound");
        element.HasStringCache = fields.GetBool("HasStringCache");
        const std::string valueType = fields.GetString("ValueType");
        const auto type = EnumFromName<RecordDataValueType>(valueType);
        if (!type) fields.Fail("ValueType", fmt::format("unknown value type \"{}\"", valueType));
        element.ValueType = *type;
        element.ElementInitValue = fields.GetInt("ElementInitValue");
        element.ElementMaxValue = fields.GetInt("ElementMaxValue");
        element.ElementMinValue = fields.GetInt("ElementMinValue");
        element.ElementMaxLength = fields.GetInt("ElementMaxLength");
        element.ElementNum = fields.GetInt("ElementNum");
        if (element.ElementMaxLength < 0) fields.Fail("ElementMaxLength", "must not be negative");
        if (element.ElementNum < 0) fields.Fail("ElementNum", "must not be negative");
        fields.Finish();
        config.ConfigElementList.push_back(std::move(element));
    }
    root.Finish();
    return config;
}

RecordDataConfig RecordDataConfig::Load(std::string_view path) {
    const auto json = Engine::Resources::LoadJson(path);
    if (!json) throw std::runtime_error(fmt::format("{}: missing or unreadable", path));
    return FromJson(*json, path);
}

}  // namespace CustomGame
