#pragma once
/// Fixed float tuning that is not configuration.
#include <array>

namespace CustomGame {

struct GlobalFloatConst {
    /// The weather light's intensity on each run island, by `ThemeType` 0 to 8.
    static constexpr std::array<float, 9> LightIntensity = {0.3f, 0.5f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.35f, 0.3f};
};

}  // namespace CustomGame
