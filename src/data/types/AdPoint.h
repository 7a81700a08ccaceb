/*
 * Ties each placement to a number and a text, and lets generic code fetch the table by enum type.
 */
#pragma once
/// Placements of the rewarded advertisements.
#include "frame/util/NameTable.h"

namespace CustomGame {

enum class AdPoint : int {
    Gift = 0,
    Welfare = 1,
    Sponsor = 2,
    Resurgence = 3,
    Doubleup = 4,
    SpecialBox = 5,
    SpecialBoxCopy = 6,
    ResurgenceCopy = 7,
    StartMenu = 8,
    // Equals the number of placements only while they run from 0 without gaps, so a new one goes
    // before it and raises it.
    AdPointCount = 9,
};

inline constexpr NamedValue<AdPoint> kAdPointNames[] = {
    {AdPoint::Gift, "Gift"},
    {AdPoint::Welfare, "Welfare"},
    {AdPoint::Sponsor, "Sponsor"},
    {AdPoint::Resurgence, "Resurgence"},
    {AdPoint::Doubleup, "Doubleup"},
    {AdPoint::SpecialBox, "SpecialBox"},
    {AdPoint::SpecialBoxCopy, "SpecialBoxCopy"},
    {AdPoint::ResurgenceCopy, "ResurgenceCopy"},
    {AdPoint::StartMenu, "StartMenu"},
    {AdPoint::AdPointCount, "AdPointCount"},
};
// Only the argument's type matters; its value is not read.
constexpr std::span<const NamedValue<AdPoint>> NameTableOf(AdPoint) {
    return kAdPointNames;
}

}  // namespace CustomGame
