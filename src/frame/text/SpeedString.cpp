/*
 * Builds text in place: m_length marks where the next character goes, and appending never grows
 * the buffer. Strings are copied straight in, while numbers are first laid out in the scratch
 * m_parser and then copied by Flush. Either way, characters copied before the buffer filled up
 * stay.
 */
#include "frame/text/SpeedString.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace CustomGame {
namespace {
int DigitCount(std::uint64_t v) {
    int d = 1;
    while (v >= 10) {
        v /= 10;
        ++d;
    }
    return d;
}
}  // namespace

SpeedString::SpeedString(int capacity)
    : StringBase(std::size_t(std::max(0, capacity)), '\0'),
      m_capacity(std::max(0, capacity)),
      m_parser(std::size_t(m_capacity) + 24, '\0') {}

void SpeedString::Clear() {
    std::fill(const_cast<std::string&>(StringBase).begin(), const_cast<std::string&>(StringBase).end(), '\0');
    m_length = 0;
}

bool SpeedString::Flush(int count) {
    auto& buffer = const_cast<std::string&>(StringBase);
    for (int i = 0; i < count; ++i) {
        if (m_length >= m_capacity) {
            Engine::Log::Error("SpeedString: text longer than its capacity of {}", m_capacity);
            return false;
        }
        buffer[std::size_t(m_length++)] = m_parser[std::size_t(i)];
    }
    return true;
}

bool SpeedString::Append(std::string_view value) {
    auto& buffer = const_cast<std::string&>(StringBase);
    for (char c : value) {
        if (m_length >= m_capacity) {
            Engine::Log::Error("SpeedString: text longer than its capacity of {}", m_capacity);
            return false;
        }
        buffer[std::size_t(m_length++)] = c;
    }
    return true;
}

// Fills from the right, so too little room drops the leading digits: 12345 with room 3 gives
// "345". With keepLeadingZeros the width replaces the digit count, so 62 at width 3 gives "062". A
// negative room, as when a sign meets capacity 0, writes nothing.
int SpeedString::WriteDigits(std::uint64_t magnitude, int start, int room, bool keepLeadingZeros, int width) {
    const int digits = keepLeadingZeros ? width : DigitCount(magnitude);
    const int n = std::max(0, std::min(digits, room));
    for (int i = n - 1; i >= 0; --i) {
        m_parser[std::size_t(start + i)] = char('0' + magnitude % 10);
        magnitude /= 10;
    }
    return start + n;
}

bool SpeedString::AppendInteger(std::int64_t value) {
    int pos = 0;
    std::uint64_t magnitude = static_cast<std::uint64_t>(value);
    if (value < 0) {
        m_parser[0] = '-';
        pos = 1;
        magnitude = ~magnitude + 1;  // well defined for the most negative value too
    }
    pos = WriteDigits(magnitude, pos, m_capacity - pos);
    return Flush(pos);
}

bool SpeedString::Append(float value) {
    int pos = 0;
    float magnitude = value;
    if (value < 0) {
        m_parser[0] = '-';
        pos = 1;
        magnitude = -value;
    }
    const auto integer = static_cast<std::uint32_t>(std::min(magnitude, 4294967295.0f));
    const int start = pos;
    pos = WriteDigits(integer, pos, m_capacity - pos);
    // What remains of the whole capacity after sign, integer digits and point; text appended
    // earlier is not subtracted. At capacity 5, 2.0625 leaves 5 - 0 - 1 - 1 = 3 decimals. Below 1
    // the point is left out too.
    const int room = m_capacity - start - DigitCount(integer) - 1;
    if (room >= 1) {
        m_parser[std::size_t(pos++)] = '.';
        const int decimals = std::min(room, 9);  // an unsigned 32-bit fraction holds nine digits
        const auto fraction =
            static_cast<std::uint32_t>((magnitude - float(integer)) * std::pow(10.0f, float(decimals)));
        // The fraction is cut, not rounded, and needs its leading zeros: 0.0625 * 1000 becomes 62,
        // written as "062", which gives "2.062".
        pos = WriteDigits(fraction, pos, decimals, true, decimals);
        // Zeros fill the places past the ninth: with room 12, nine digits are followed by three
        // zeros.
        for (int i = decimals; i < room; ++i) m_parser[std::size_t(pos++)] = '0';
    }
    return Flush(pos);
}

}  // namespace CustomGame
