#pragma once
/// Careful reads of the player's stored values: a value that is absent gives the default quietly; one of the
/// wrong kind or that does not parse gives the default with a warning, so one damaged value never keeps the
/// others from loading.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace CustomGame::StoredValue {

/// The stored int; nullopt when absent or not an int (the latter warns).
std::optional<int> ReadInt(std::string_view key);
/// The stored text; nullopt when absent or not a text (the latter warns).
std::optional<std::string> ReadString(std::string_view key);
/// A stored decimal 64-bit number kept as text; nullopt when absent or unparsable (the latter warns).
std::optional<std::int64_t> ReadLongText(std::string_view key);

/// The same read from the engine's preferences directly, past the data store.
std::optional<int> ReadEngineInt(std::string_view key);

/// A whole decimal int, nothing else around it.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
/// Splits at "," ; the empty text is the empty list.
std::vector<std::string_view> Split(std::string_view text);

/// The warning for a value that is there but cannot be used.
void WarnBadValue(std::string_view key, std::string_view why);

}  // namespace CustomGame::StoredValue
