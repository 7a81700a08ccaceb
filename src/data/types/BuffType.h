/*
 * Numbers the effects and supplies their names through NameTableOf.
 */
#pragma once
/// Timed effects on the whole queue. 1 to 9 are also the dinosaurs' abilities.
#include "frame/util/NameTable.h"

namespace CustomGame {

/// `NullBuff` means none.
enum class BuffType : int {
    // Zero is a real effect, so a zero-initialised BuffType means this one and not "none"; use
    // NullBuff for that.
    GlobalGodBuff = 0,
    BigBuff = 1,
    SmallBuff = 2,
    SpeedUpBuff = 3,
    SpeedDownBuff = 4,
    MonkeyBuff = 5,
    ImmuneWaterBuff = 6,
    AddGoldBuff = 7,
    RockBuff = 8,
    CloneBuff = 9,
    BuffTypeNum = 10,
    // Lies beyond BuffTypeNum, so a loop from 0 up to that count covers the ten effects and never
    // meets NullBuff.
    NullBuff = 11,
};

inline constexpr NamedValue<BuffType> kBuffTypeNames[] = {
    {BuffType::GlobalGodBuff, "GlobalGodBuff"},
    {BuffType::BigBuff, "BigBuff"},
    {BuffType::SmallBuff, "SmallBuff"},
    {BuffType::SpeedUpBuff, "SpeedUpBuff"},
    {BuffType::SpeedDownBuff, "SpeedDownBuff"},
    {BuffType::MonkeyBuff, "MonkeyBuff"},
    {BuffType::ImmuneWaterBuff, "ImmuneWaterBuff"},
    {BuffType::AddGoldBuff, "AddGoldBuff"},
    {BuffType::RockBuff, "RockBuff"},
    {BuffType::CloneBuff, "CloneBuff"},
    {BuffType::BuffTypeNum, "BuffTypeNum"},
    {BuffType::NullBuff, "NullBuff"},
};
constexpr std::span<const NamedValue<BuffType>> NameTableOf(BuffType) {
    return kBuffTypeNames;
}

}  // namespace CustomGame
