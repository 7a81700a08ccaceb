/*
 * Turns colour text from recipes into a Color with channels from 0 to 1. ParseColor takes hex
 * forms itself and hands text without a leading '#' to ColorByName, which scans a small constant
 * table in order. Failure is an empty optional and nothing is logged, so the caller words the
 * error.
 */
#include "engine/assets/ColorNames.h"

#include <array>
#include <cstdio>
#include <string>

namespace Engine {
namespace {

struct NamedColor {
    std::string_view name;
    unsigned rgb;
};

// Saturated toy-box colours, by the names a recipe writer reaches for first.
constexpr std::array kColors{
    NamedColor{"black", 0x1e1e24},     NamedColor{"white", 0xffffff},     NamedColor{"grey", 0x8a8f98},
    NamedColor{"gray", 0x8a8f98},      NamedColor{"darkgrey", 0x4a4e57},  NamedColor{"lightgrey", 0xc8ccd2},
    NamedColor{"red", 0xe8413c},       NamedColor{"darkred", 0x9b1f22},   NamedColor{"orange", 0xf7892b},
    NamedColor{"yellow", 0xffd23f},    NamedColor{"gold", 0xf2b705},      NamedColor{"cream", 0xfff3d6},
    NamedColor{"sand", 0xf2d49b},      NamedColor{"tan", 0xd2a86e},       NamedColor{"brown", 0x8b5a2b},
    NamedColor{"darkbrown", 0x5a3719}, NamedColor{"lime", 0xa5dd3c},      NamedColor{"green", 0x4cbb47},
    NamedColor{"leaf", 0x2f9e44},      NamedColor{"darkgreen", 0x1f6b35}, NamedColor{"olive", 0x8d9a3a},
    NamedColor{"mint", 0x9be8c8},      NamedColor{"teal", 0x1aa39a},      NamedColor{"turquoise", 0x3fd2d0},
    NamedColor{"sky", 0x8fd3ff},       NamedColor{"blue", 0x3a7bf0},      NamedColor{"navy", 0x1f2f6b},
    NamedColor{"indigo", 0x4b3cb0},    NamedColor{"purple", 0x8e44c6},    NamedColor{"violet", 0xb07ee8},
    NamedColor{"pink", 0xff8fb8},      NamedColor{"magenta", 0xe0369b},   NamedColor{"peach", 0xffb98a},
    NamedColor{"ivory", 0xf6f0e0},     NamedColor{"bone", 0xe9dfc6},      NamedColor{"ice", 0xd8f3ff},
};

// Unpacks one byte per channel and divides by 255, with alpha fixed at 1. Orange, 0xf7892b, splits
// into 247, 137 and 43, which gives about 0.97, 0.54 and 0.17.
constexpr Color FromRgb(unsigned rgb) {
    return {float((rgb >> 16) & 0xff) / 255.0f, float((rgb >> 8) & 0xff) / 255.0f, float(rgb & 0xff) / 255.0f, 1};
}

}  // namespace

std::optional<Color> ColorByName(std::string_view name) {
    for (const auto& c : kColors)
        if (c.name == name) return FromRgb(c.rgb);
    return std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text) {
    // Empty text also goes to the table; no entry has an empty name, so it yields nullopt.
    if (text.empty() || text[0] != '#') return ColorByName(text);
    const std::string s(text);
    unsigned r = 0, g = 0, b = 0, a = 255;
    int used = 0;
    // %02x accepts a single digit, so a count of 3 does not prove that the whole text was used. %n
    // stores how far the scan got: "#12345z" fills three channels but stops after 6 characters,
    // and is refused.
    if (s.size() == 7 && std::sscanf(s.c_str(), "#%02x%02x%02x%n", &r, &g, &b, &used) == 3 && used == 7) {
    } else if (s.size() == 9 && std::sscanf(s.c_str(), "#%02x%02x%02x%02x%n", &r, &g, &b, &a, &used) == 4 &&
               used == 9) {
    } else {
        return std::nullopt;
    }
    return Color{float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f, float(a) / 255.0f};
}

}  // namespace Engine
