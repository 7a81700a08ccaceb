#pragma once
/// Easing curves of the widget tweeners, on a factor from 0 to 1. Kept in this one file so that they can be
/// folded into the engine's animation easing later.
#include <string_view>
#include <vector>

namespace Engine {

enum class WidgetEase { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut, BackOut };

/// Member names, index = value (for scene files).
const std::vector<std::string_view>& WidgetEaseNames();

float ApplyEase(WidgetEase ease, float t);

}  // namespace Engine
