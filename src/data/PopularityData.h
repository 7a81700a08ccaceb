/*
 * Holds the popularity total and declares the gains that raise it and the level queries worked out
 * from it.
 */
#pragma once
/// The player's popularity points, and the version context that the level tables need.
#include "data/Data.h"
#include "data/config/DataConfigs.h"

#include <string>

namespace CustomGame {

class PopularityData : public Data {
public:
    explicit PopularityData(PopularityDataConfig config);

    // Call this before the level queries, which pass these numbers on to the tables.
    void InitVersionData(int curVersion, int lastVersion, int transPopularityLevel);
    int PopularityValue() const { return m_popularityValue; }
    int PopularityLevel() const;
    int NextPopularityLevelGoal() const;
    int NextPopularityLevelCur() const;

    // Gains: in memory until the next Save.
    void ThemeUnlockAddPopularity(int themeRank);
    void ThemeLevelUpAddPopularity(int themeRank, int themeAddToLevel);
    void CharacterFindedAddPopularity(int themeRank, int characterRank);
    void CharacterLevelUpAddPopularity(int themeRank, int characterRank, int characterLevelUp);
    void StartPartyAddPopularity(int curPartyNo);
    void OpenSpecialBox();

    void Save() override;
    void Reset() override;

private:
    // The only value that is stored; levels are derived from it.
    int m_popularityValue = 0;
    std::string m_key = "PopularityValue";
    // The version numbers are given at run time and are neither saved nor changed by Reset.
    int m_curVersion = 0;
    int m_lastVersion = 0;
    int m_transPopularityLevel = 0;
    // Kept after construction because Reset needs its start value again.
    PopularityDataConfig m_config;
};

}  // namespace CustomGame
