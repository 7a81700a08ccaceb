/*
 * Wraps the engine's field reader with checks that turn a mismatch into an exception naming file
 * and place. The typed getters fetch their value through Member, directly or by way of GetArray,
 * and then test its kind before converting it. Child readers extend the parent's place but track
 * their own keys, so Finish has to be called on each reader after its last getter.
 */
#include "data/config/JsonFields.h"

#include <fmt/format.h>

#include "engine/assets/Resources.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace CustomGame {

JsonFields::JsonFields(const nlohmann::json& object, std::string file, std::string place)
    : m_fields(object, std::move(file), std::move(place)) {
    // An empty key makes Fail report the object's own place. This works here because m_fields is
    // already initialised.
    if (!object.is_object()) Fail({}, "expected an object");
}

std::string JsonFields::PlaceOf(std::string_view key) const {
    return fmt::format("{}/{}", m_fields.place(), key);
}

void JsonFields::Fail(std::string_view key, std::string_view what) const {
    const std::string& here = m_fields.place();
    // With the place "/CharacterList/2", key "Id" gives "/CharacterList/2/Id" and an empty key
    // gives "/CharacterList/2"; an empty key at the root gives "/".
    const std::string place = !key.empty() ? PlaceOf(key) : (here.empty() ? std::string("/") : here);
    throw std::runtime_error(fmt::format("{}: {}: {}", File(), place, what));
}

const nlohmann::json& JsonFields::Member(std::string_view key) {
    if (!m_fields.Has(key)) Fail(key, "missing key");
    return m_fields.Raw(key);
}

int JsonFields::GetInt(std::string_view key) {
    const nlohmann::json& value = Member(key);
    // A number written as 3.0 is stored as a float and fails here, whereas GetFloat takes both 3
    // and 3.0.
    if (!value.is_number_integer()) Fail(key, "expected an integer");
    // Goes through 64 bits so that a large value is reported and not silently narrowed: 4294967297
    // would otherwise end up as 1.
    const auto wide = value.get<std::int64_t>();
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
        Fail(key, "integer out of range");
    }
    return static_cast<int>(wide);
}

std::int64_t JsonFields::GetInt64(std::string_view key) {
    const nlohmann::json& value = Member(key);
    if (!value.is_number_integer()) Fail(key, "expected an integer");
    return value.get<std::int64_t>();
}

float JsonFields::GetFloat(std::string_view key) {
    const nlohmann::json& value = Member(key);
    if (!value.is_number()) Fail(key, "expected a number");
    return value.get<float>();
}

bool JsonFields::GetBool(std::string_view key) {
    const nlohmann::json& value = Member(key);
    if (!value.is_boolean()) Fail(key, "expected true or false");
    return value.get<bool>();
}

std::string JsonFields::GetString(std::string_view key) {
    const nlohmann::json& value = Member(key);
    if (!value.is_string()) Fail(key, "expected a string");
    return value.get<std::string>();
}

std::vector<int> JsonFields::GetIntArray(std::string_view key) {
    const nlohmann::json& value = GetArray(key);
    std::vector<int> result;
    result.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        // Adding the index to the key makes the error point at the element, such as
        // "StartMissionIdList/2".
        if (!value[i].is_number_integer()) Fail(fmt::format("{}/{}", key, i), "expected an integer");
        result.push_back(value[i].get<int>());
    }
    return result;
}

std::vector<std::string> JsonFields::GetStringArray(std::string_view key) {
    const nlohmann::json& value = GetArray(key);
    std::vector<std::string> result;
    result.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_string()) Fail(fmt::format("{}/{}", key, i), "expected a string");
        result.push_back(value[i].get<std::string>());
    }
    return result;
}

const nlohmann::json& JsonFields::GetObject(std::string_view key) {
    const nlohmann::json& value = Member(key);
    if (!value.is_object()) Fail(key, "expected an object");
    return value;
}

const nlohmann::json& JsonFields::GetArray(std::string_view key) {
    const nlohmann::json& value = Member(key);
    if (!value.is_array()) Fail(key, "expected an array");
    return value;
}

JsonFields JsonFields::Child(std::string_view key) {
    // GetObject marks the key as read in this reader, so the parent's Finish accepts the member
    // whatever the child does with it.
    return JsonFields(GetObject(key), File(), PlaceOf(key));
}

// arrayKey serves just to build the place; the element comes from the array passed in, so the two
// must belong together.
JsonFields JsonFields::ChildAt(const nlohmann::json& array, std::string_view arrayKey, std::size_t index) {
    return JsonFields(array.at(index), File(), fmt::format("{}/{}", PlaceOf(arrayKey), index));
}

std::vector<JsonFields> JsonFields::Children(std::string_view key) {
    const nlohmann::json& list = GetArray(key);
    std::vector<JsonFields> children;
    children.reserve(list.size());
    // All readers are built before the first is handed out, so an element that is not an object
    // fails the call before any field is read.
    for (std::size_t i = 0; i < list.size(); ++i) children.push_back(ChildAt(list, key, i));
    return children;
}

void JsonFields::Finish() const {
    // Fail does not return, so the first unread key ends the loop and is the one reported.
    for (const std::string& key : m_fields.UnreadKeys()) Fail({}, fmt::format("unknown key \"{}\"", key));
}

std::shared_ptr<const nlohmann::json> LoadConfigJson(std::string_view path) {
    auto json = Engine::Resources::LoadJson(path);
    if (!json) throw std::runtime_error(fmt::format("{}: missing or unreadable", path));
    return json;
}

}  // namespace CustomGame
