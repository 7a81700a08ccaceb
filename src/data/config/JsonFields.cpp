#include "data/config/JsonFields.h"

#include <fmt/format.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace CustomGame {

JsonFields::JsonFields(const nlohmann::json& object, std::string file, std::string place)
    : m_object(object), m_file(std::move(file)), m_place(std::move(place)) {
    if (!m_object.is_object()) {
        throw std::runtime_error(fmt::format("{}: {}: expected an object", m_file, m_place.empty() ? "/" : m_place));
    }
}

std::string JsonFields::PlaceOf(std::string_view key) const {
    return fmt::format("{}/{}", m_place, key);
}

void JsonFields::Fail(std::string_view key, std::string_view what) const {
    const std::string place = !key.empty() ? PlaceOf(key) : (m_place.empty() ? std::string("/") : m_place);
    throw std::runtime_error(fmt::format("{}: {}: {}", m_file, place, what));
}

const nlohmann::json& JsonFields::Member(std::string_view key) {
    auto it = m_object.find(key);
    if (it == m_object.end()) Fail(key, "missing key");
    m_used.emplace(key);
    return *it;
}

int JsonFields::GetInt(std::string_view key) {
    const nlohmann::json& value = Member(key);
    if (!value.is_number_integer()) Fail(key, "expected an integer");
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
    return JsonFields(GetObject(key), m_file, PlaceOf(key));
}

JsonFields JsonFields::ChildAt(const nlohmann::json& array, std::string_view arrayKey, std::size_t index) {
    return JsonFields(array.at(index), m_file, fmt::format("{}/{}", PlaceOf(arrayKey), index));
}

void JsonFields::Finish() const {
    for (auto it = m_object.begin(); it != m_object.end(); ++it) {
        if (!m_used.contains(it.key())) Fail({}, fmt::format("unknown key \"{}\"", it.key()));
    }
}

}  // namespace CustomGame
