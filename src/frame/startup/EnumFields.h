#pragma once
/// Reads a game enumeration by member name from a scene or configuration entry.
#include <string>

#include "engine/assets/Fields.h"
#include "frame/util/NameTable.h"

namespace CustomGame {

/// Leaves out untouched when the key is absent; an unknown member name is an error naming file and place.
template <typename E>
bool ReadEnumField(const Engine::Fields& fields, std::string_view key, E& out) {
    std::string name;
    if (!fields.Read(key, name)) return false;
    if (auto value = EnumFromName<E>(name)) {
        out = *value;
        return true;
    }
    fields.Error(key, "\"" + name + "\" is not a member");
    return false;
}

}  // namespace CustomGame
