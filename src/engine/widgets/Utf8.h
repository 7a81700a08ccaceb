#pragma once
/// UTF-8 helpers for labels: text is stored as UTF-8, and every capacity counts characters, not bytes.
#include <cstddef>
#include <string>
#include <string_view>

namespace Engine::Utf8 {

/// Decodes the code point at offset i and moves i past it. A malformed sequence yields U+FFFD and one byte.
char32_t Next(std::string_view text, std::size_t& i);
/// Number of characters (code points).
std::size_t Length(std::string_view text);
/// The byte length of the first maxCharacters characters (the whole text when it has fewer).
std::size_t PrefixBytes(std::string_view text, std::size_t maxCharacters);
/// Decodes into out (cleared first; its storage is reused).
void Decode(std::string_view text, std::u32string& out);

}  // namespace Engine::Utf8
