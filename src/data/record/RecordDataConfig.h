#pragma once
/// How each record of the record table is kept: kind, bounds, initial value, text room and whether it
/// survives an app start. One element per record, named by the record's member name.
#include "data/types/RecordDataType.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace CustomGame {

struct RecordDataConfigElement {
    std::string ValueName;  ///< The record's member name; also its storage key.
    bool NeedPersisted = false;
    bool HasLowerBound = false;
    bool HasUpperBound = false;
    bool HasStringCache = false;  ///< An int record keeps its decimal text ready for the screens.
    RecordDataValueType ValueType = RecordDataValueType::IntValue;
    int ElementInitValue = 0;
    int ElementMaxValue = 0;
    int ElementMinValue = 0;
    int ElementMaxLength = 0;  ///< Characters reserved for one value's decimal text.
    int ElementNum = 0;        ///< Elements of a list.
};

struct RecordDataConfig {
    std::vector<RecordDataConfigElement> ConfigElementList;

    /// Reads the configuration strictly; throws std::runtime_error naming `file` and the place of a fault.
    static RecordDataConfig FromJson(const nlohmann::json& json, std::string_view file);
    /// Loads the resource; throws when it is missing or faulty.
    static RecordDataConfig Load(std::string_view path = kResourcePath);

    static constexpr std::string_view kResourcePath = "DataConfig/Record Data Config";
};

}  // namespace CustomGame
