/*
 * Numbers the islands and pairs each number with its own spelling, so that code can turn a theme
 * into text and back through the shared name table helper.
 */
#pragma once
/// The islands. 0 to 8 are run islands; the sunken island is seen in the hub only.
#include "frame/util/NameTable.h"

namespace CustomGame {

enum class ThemeType : int {
    ThemeIce = 0,
    ThemeNight = 1,
    ThemeChina = 2,
    ThemeDesert = 3,
    ThemeSnow = 4,
    ThemeTiffany = 5,
    ThemeSeaSide = 6,
    ThemeVolcano = 7,
    ThemeCandy = 8,
    ThemeSubside = 9,
    // Not the last value: ThemeParty (11) and ThemeComingSoon (12) lie beyond it, so a loop from 0
    // up to ThemeCount visits 0 to 9.
    ThemeCount = 10,
    ThemeParty = 11,
    ThemeComingSoon = 12,
};

inline constexpr NamedValue<ThemeType> kThemeTypeNames[] = {
    {ThemeType::ThemeIce, "ThemeIce"},
    {ThemeType::ThemeNight, "ThemeNight"},
    {ThemeType::ThemeChina, "ThemeChina"},
    {ThemeType::ThemeDesert, "ThemeDesert"},
    {ThemeType::ThemeSnow, "ThemeSnow"},
    {ThemeType::ThemeTiffany, "ThemeTiffany"},
    {ThemeType::ThemeSeaSide, "ThemeSeaSide"},
    {ThemeType::ThemeVolcano, "ThemeVolcano"},
    {ThemeType::ThemeCandy, "ThemeCandy"},
    {ThemeType::ThemeSubside, "ThemeSubside"},
    {ThemeType::ThemeCount, "ThemeCount"},
    {ThemeType::ThemeParty, "ThemeParty"},
    {ThemeType::ThemeComingSoon, "ThemeComingSoon"},
};
// The argument picks this overload by its type; its value is ignored.
constexpr std::span<const NamedValue<ThemeType>> NameTableOf(ThemeType) {
    return kThemeTypeNames;
}

}  // namespace CustomGame
