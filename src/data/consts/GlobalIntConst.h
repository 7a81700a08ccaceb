#pragma once
/// Ids of material properties and animator parameters, hashed from their names, and the two island order
/// permutations.
#include "data/consts/HashName.h"

#include <array>

namespace CustomGame {

struct GlobalIntConst {
    static constexpr int RimColor = HashName("_RimColor");
    static constexpr int TintColor = HashName("_TintColor");

    static constexpr int State = HashName("state");
    static constexpr int Type = HashName("type");
    static constexpr int SpeedScale = HashName("speedScale");
    static constexpr int Trigger = HashName("trigger");
    static constexpr int Dead = HashName("dead");

    /// ThemeOrder[type] and OrderTheme[order] undo each other over the run islands.
    static constexpr std::array<int, 9> ThemeOrder = {4, 1, 3, 7, 6, 2, 0, 5, 8};
    static constexpr std::array<int, 9> OrderTheme = {6, 1, 5, 2, 0, 7, 4, 3, 8};
};

}  // namespace CustomGame
