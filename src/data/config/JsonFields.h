#pragma once
/// Strict reading of one JSON object of a configuration file, on top of the engine's field reader (which
/// remembers the keys read). Every getter names the key it wants; a missing key, a value of the wrong kind,
/// or (at Finish) a key that nobody asked for throws std::runtime_error with the file and the place in it,
/// e.g. "DataConfig/Record Data Config: /ConfigElementList/3: unknown key "ValueNmae"".
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Fields.h"
#include "frame/util/NameTable.h"

namespace CustomGame {

class JsonFields {
public:
    /// `file` is the resource path, `place` the JSON pointer of `object` in it ("" for the root).
    JsonFields(const nlohmann::json& object, std::string file, std::string place = {});

    int GetInt(std::string_view key);
    std::int64_t GetInt64(std::string_view key);
    float GetFloat(std::string_view key);
    bool GetBool(std::string_view key);
    std::string GetString(std::string_view key);
    std::vector<int> GetIntArray(std::string_view key);
    std::vector<std::string> GetStringArray(std::string_view key);
    /// An enumeration by member name.
    template <typename E>
    E GetEnum(std::string_view key) {
        const std::string name = GetString(key);
        const std::optional<E> value = EnumFromName<E>(name);
        if (!value) Fail(key, "unknown value \"" + name + "\"");
        return *value;
    }
    /// A member that must be an object or an array; read it with Child / ChildAt / Children.
    const nlohmann::json& GetObject(std::string_view key);
    const nlohmann::json& GetArray(std::string_view key);
    /// A reader for an object member, an element of an array member, or each element of one.
    JsonFields Child(std::string_view key);
    JsonFields ChildAt(const nlohmann::json& array, std::string_view arrayKey, std::size_t index);
    std::vector<JsonFields> Children(std::string_view key);

    /// Fails on any key that no getter asked for.
    void Finish() const;

    const std::string& File() const { return m_fields.file(); }
    std::string PlaceOf(std::string_view key) const;
    [[noreturn]] void Fail(std::string_view key, std::string_view what) const;

private:
    const nlohmann::json& Member(std::string_view key);

    Engine::Fields m_fields;
};

/// The JSON of a configuration asset by resource path; throws when it is missing or unreadable.
std::shared_ptr<const nlohmann::json> LoadConfigJson(std::string_view path);

/// A configuration read by its FromJson(json, file) from the asset at path.
template <typename Config>
Config LoadConfig(std::string_view path) {
    return Config::FromJson(*LoadConfigJson(path), path);
}

}  // namespace CustomGame
