/*
 * Keeps one running total of popularity points and asks DataBalance for everything derived from
 * it. The gain methods add an amount that DataBalance works out from ranks and levels, and the
 * level methods pass it the total with the version numbers. Those numbers come from
 * InitVersionData, which has to run before a level is asked for.
 */
#include "data/PopularityData.h"

#include "data/config/DataBalance.h"
#include "data/store/SecurityPrefs.h"
#include "data/store/StoredValue.h"

namespace CustomGame {

// The configured value is used only when no total is stored.
PopularityData::PopularityData(PopularityDataConfig config) : m_config(config) {
    m_popularityValue = StoredValue::ReadInt(m_key).value_or(m_config.PopularityValue);
}

// These three are not saved, so they have to be handed in again for each new object; until then
// they are 0.
void PopularityData::InitVersionData(int curVersion, int lastVersion, int transPopularityLevel) {
    m_curVersion = curVersion;
    m_lastVersion = lastVersion;
    m_transPopularityLevel = transPopularityLevel;
}

// Worked out at each call and never cached, so a gain shows in the level at once.
int PopularityData::PopularityLevel() const {
    return DataBalance::Instance().PopularityLevel(m_popularityValue, m_curVersion, m_transPopularityLevel);
}
int PopularityData::NextPopularityLevelGoal() const {
    return DataBalance::Instance().NextPopularityLevelGoal(m_popularityValue, m_lastVersion, m_curVersion,
                                                           m_transPopularityLevel);
}
int PopularityData::NextPopularityLevelCur() const {
    return DataBalance::Instance().NextPopularityLevelCur(m_popularityValue, m_lastVersion, m_curVersion,
                                                          m_transPopularityLevel);
}

void PopularityData::ThemeUnlockAddPopularity(int themeRank) {
    m_popularityValue += DataBalance::Instance().ThemeUnlockAddPopularity(themeRank);
}
void PopularityData::ThemeLevelUpAddPopularity(int themeRank, int themeAddToLevel) {
    m_popularityValue += DataBalance::Instance().ThemeLevelUpAddPopularity(themeRank, themeAddToLevel);
}
void PopularityData::CharacterFindedAddPopularity(int themeRank, int characterRank) {
    m_popularityValue += DataBalance::Instance().CharacterFindedAddPopularity(themeRank, characterRank);
}
void PopularityData::CharacterLevelUpAddPopularity(int themeRank, int characterRank, int characterLevelUp) {
    m_popularityValue +=
        DataBalance::Instance().CharacterLevelUpAddPopularity(themeRank, characterRank, characterLevelUp);
}
void PopularityData::StartPartyAddPopularity(int curPartyNo) {
    m_popularityValue += DataBalance::Instance().StartPartyAddPopularity(curPartyNo);
}
void PopularityData::OpenSpecialBox() {
    // Takes no argument: the amount is whatever DataBalance holds for the last special box at the
    // time of the call.
    m_popularityValue += DataBalance::Instance().GetLastSpecialBoxItem(2);
}

void PopularityData::Save() {
    SecurityPrefs::SetInt(m_key, m_popularityValue);
}

// Goes back to the configured start value and stores it at once; the version numbers stay as they
// are.
void PopularityData::Reset() {
    m_popularityValue = m_config.PopularityValue;
    Save();
}

}  // namespace CustomGame
