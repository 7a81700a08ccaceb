#pragma once
/// Composes changing texts (scores, coins, timers, saved tick values) in a fixed buffer without allocating.
/// `StringBase` is the buffer itself: always exactly capacity characters, the text followed by whatever the
/// rest of the buffer holds (NUL after Clear). Labels hand it to the widget again and again with a forced set.
#include <cstdint>
#include <string>
#include <string_view>

namespace CustomGame {

class SpeedString {
public:
    explicit SpeedString(int capacity);

    /// Empties the text and fills the whole buffer with NUL, so no earlier text shows through.
    void Clear();
    /// Each append keeps what fits; when the buffer is full it logs an out-of-range error and returns false.
    bool Append(std::string_view value);
    bool Append(int value) { return AppendInteger(value); }
    bool Append(long value) { return AppendInteger(value); }
    bool Append(long long value) { return AppendInteger(static_cast<std::int64_t>(value)); }
    /// The capacity sets the decimals: the fraction fills what the sign and the integer part leave.
    bool Append(float value);

    /// A new string of the current text only.
    std::string GetString() const { return std::string(View()); }
    /// The current text without the rest of the buffer; what is stored must use this (no NUL padding).
    std::string_view View() const { return std::string_view(StringBase).substr(0, std::size_t(m_length)); }
    int Length() const { return m_length; }
    int Capacity() const { return m_capacity; }

    /// The buffer's own storage; never replaced.
    const std::string StringBase;

private:
    bool AppendInteger(std::int64_t value);
    /// Writes the lowest digits of magnitude that fit in room characters, most significant first, into m_parser
    /// at position start; returns the position after them.
    int WriteDigits(std::uint64_t magnitude, int start, int room, bool keepLeadingZeros = false, int width = 0);
    bool Flush(int count);

    int m_capacity;
    int m_length = 0;
    std::string m_parser;
};

}  // namespace CustomGame
