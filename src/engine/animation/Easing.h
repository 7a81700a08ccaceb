#pragma once
/// Easing curves: how a tween, a widget tweener or a camera move spreads its 0..1 progress over time.
/// Every curve maps 0 to 0 and 1 to 1; back and elastic leave the 0..1 range on the way.
#include <array>
#include <optional>
#include <string_view>

namespace Engine {

enum class Ease {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    SineIn,
    SineOut,
    SineInOut,
    BackIn,
    BackOut,
    BackInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
    Count
};

/// Names as written in data files, indexed by the value.
constexpr std::array<std::string_view, static_cast<std::size_t>(Ease::Count)> kEaseNames{
    "Linear",     "QuadIn",       "QuadOut",   "QuadInOut", "CubicIn",    "CubicOut",  "CubicInOut",
    "SineIn",     "SineOut",      "SineInOut", "BackIn",    "BackOut",    "BackInOut", "ElasticIn",
    "ElasticOut", "ElasticInOut", "BounceIn",  "BounceOut", "BounceInOut"};

/// The eased value of progress t; t is clamped to 0..1 first.
float Evaluate(Ease ease, float t);

std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace Engine
