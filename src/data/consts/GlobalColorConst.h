#pragma once
/// Fixed colours: the tints of unlocked and locked character pictures, and the ground's rim colour on each
/// island.
#include "engine/core/Math.h"

#include <array>

namespace CustomGame {

struct GlobalColorConst {
    static constexpr Engine::Color OriColor{1, 1, 1, 1};
    static constexpr Engine::Color LockColor{0, 0, 0, 244 / 255.0f};

    /// By `ThemeType` 0 to 9; written to the ground material's rim colour on each island change.
    static constexpr std::array<Engine::Color, 10> ThemeRimColor = {{
        {0 / 255.0f, 38 / 255.0f, 82 / 255.0f, 1},
        {0 / 255.0f, 0 / 255.0f, 61 / 255.0f, 1},
        {1 / 255.0f, 0 / 255.0f, 37 / 255.0f, 1},
        {81 / 255.0f, 0 / 255.0f, 39 / 255.0f, 1},
        {81 / 255.0f, 0 / 255.0f, 39 / 255.0f, 1},
        {82 / 255.0f, 0 / 255.0f, 73 / 255.0f, 1},
        {72 / 255.0f, 12 / 255.0f, 84 / 255.0f, 1},
        {81 / 255.0f, 0 / 255.0f, 39 / 255.0f, 1},
        {255 / 255.0f, 174 / 255.0f, 0 / 255.0f, 1},
        {255 / 255.0f, 174 / 255.0f, 0 / 255.0f, 1},
    }};
};

}  // namespace CustomGame
