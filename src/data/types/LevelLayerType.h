/*
 * Gives each course layer a fixed number and a text, with NameTableOf as the way from the enum
 * type to the table.
 */
#pragma once
/// The eleven layers from which the course is built ahead of the runner.
#include "frame/util/NameTable.h"

namespace CustomGame {

enum class LevelLayerType : int {
    NearbyView = 0,
    BelowWater = 1,
    AboveWater = 2,
    CenterGround = 3,
    LeftGround = 4,
    RightGround = 5,
    Cloud = 6,
    Weather = 7,
    LeftWaterDecorate = 8,
    RightWaterDecorate = 9,
    MixObstacle = 10,
    // Serves as the size of an array indexed by layer, since the layers fill 0 to 10 without a
    // gap.
    LevelLayerTypeCount = 11,
};

// Rows follow the enum's order, so index and value agree here: row 3 is CenterGround. The last row
// names the count, which is not a layer, so code that walks the table meets it too.
inline constexpr NamedValue<LevelLayerType> kLevelLayerTypeNames[] = {
    {LevelLayerType::NearbyView, "NearbyView"},
    {LevelLayerType::BelowWater, "BelowWater"},
    {LevelLayerType::AboveWater, "AboveWater"},
    {LevelLayerType::CenterGround, "CenterGround"},
    {LevelLayerType::LeftGround, "LeftGround"},
    {LevelLayerType::RightGround, "RightGround"},
    {LevelLayerType::Cloud, "Cloud"},
    {LevelLayerType::Weather, "Weather"},
    {LevelLayerType::LeftWaterDecorate, "LeftWaterDecorate"},
    {LevelLayerType::RightWaterDecorate, "RightWaterDecorate"},
    {LevelLayerType::MixObstacle, "MixObstacle"},
    {LevelLayerType::LevelLayerTypeCount, "LevelLayerTypeCount"},
};
constexpr std::span<const NamedValue<LevelLayerType>> NameTableOf(LevelLayerType) {
    return kLevelLayerTypeNames;
}

}  // namespace CustomGame
