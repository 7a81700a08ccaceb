#pragma once
/// Colour names that model recipes and materials may use in place of hex: "red", "cream", "leaf".
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace Engine {

/// The colour of a name from the table, or nullopt.
std::optional<Color> ColorByName(std::string_view name);
/// A name from the table, or "#rrggbb" / "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);

}  // namespace Engine
