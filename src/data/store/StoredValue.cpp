/*
 * Reads a stored value in stages: whether the key exists, whether its kind fits and, for numbers
 * kept as text, whether the whole text parses. Each stage that fails gives nullopt, and only a
 * plain absence does so without a warning. ReadLongText builds on ReadString and ParseLong, while
 * the parsers and Split work on bare text and log nothing.
 */
#include "data/store/StoredValue.h"

#include "data/store/SecurityPrefs.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"

#include <charconv>

namespace CustomGame::StoredValue {
namespace {

using Kind = Engine::Prefs::Kind;

/// The stored kind; None when the store cannot tell (the dormant file store), which is then taken as it is.
Kind KindOf(std::string_view key) {
    return Engine::Prefs::Current().HasKey(key) ? Engine::Prefs::Current().KindOf(key) : Kind::None;
}

template <typename T>
std::optional<T> Parse(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The number must fill the text: "12a" stops at the a and fails, as do " 7" and "+7", while
    // "-5" passes. "99999999999" overflows an int but parses as a 64-bit number.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

void WarnBadValue(std::string_view key, std::string_view why) {
    Engine::Log::Warning("Stored value \"{}\" {}; its default is used", key, why);
}

std::optional<int> ReadInt(std::string_view key) {
    // Asked first because GetInt alone cannot tell an absent key from a stored 0.
    if (!SecurityPrefs::HasKey(key)) return std::nullopt;
    const Kind kind = KindOf(key);
    if (kind != Kind::None && kind != Kind::Int) {
        WarnBadValue(key, "is not an int");
        return std::nullopt;
    }
    return SecurityPrefs::GetInt(key);
}

std::optional<int> ReadEngineInt(std::string_view key) {
    Engine::Prefs& prefs = Engine::Prefs::Current();
    if (!prefs.HasKey(key)) return std::nullopt;
    // Kind::None is refused here, unlike in ReadInt, because key and kind come from the same
    // store.
    if (prefs.KindOf(key) != Kind::Int) {
        WarnBadValue(key, "is not an int");
        return std::nullopt;
    }
    return prefs.GetInt(key);
}

std::optional<std::string> ReadString(std::string_view key) {
    if (!SecurityPrefs::HasKey(key)) return std::nullopt;
    const Kind kind = KindOf(key);
    if (kind != Kind::None && kind != Kind::String) {
        WarnBadValue(key, "is not a text");
        return std::nullopt;
    }
    return SecurityPrefs::GetString(key);
}

std::optional<std::int64_t> ReadLongText(std::string_view key) {
    std::optional<std::string> text = ReadString(key);
    // ReadString has already warned about a wrong kind, so a bad value is reported once.
    if (!text) return std::nullopt;
    std::optional<std::int64_t> value = ParseLong(*text);
    if (!value) WarnBadValue(key, "is not a decimal number");
    return value;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text) {
    return Parse<std::int64_t>(text);
}

// The parts are views into the caller's text, which must outlive them. Empty parts are kept:
// "a,,b" gives three parts and "1," gives "1" and an empty one.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    if (text.empty()) return parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return parts;
}

}  // namespace CustomGame::StoredValue
