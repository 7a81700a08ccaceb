#pragma once
/// Member names of the game's enumerations, both ways: for logs, for the playtest's values and for
/// configuration files that name a member by its text. Each enumeration header gives a table of
/// NamedValue entries and a NameTableOf overload; EnumName and EnumFromName work for all of them.
#include <optional>
#include <span>
#include <string_view>

namespace CustomGame {

template <typename E>
struct NamedValue {
    E value;
    std::string_view name;
};

/// The member's name; empty for a value that has no member.
template <typename E>
constexpr std::string_view EnumName(E value) {
    for (const NamedValue<E>& entry : NameTableOf(E{})) {
        if (entry.value == value) return entry.name;
    }
    return {};
}

/// The member of that exact name; nullopt when there is none.
template <typename E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (const NamedValue<E>& entry : NameTableOf(E{})) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

/// The underlying int of an enumeration value, for indexing tables.
template <typename E>
constexpr int ToInt(E value) {
    return static_cast<int>(value);
}

}  // namespace CustomGame
