/*
 * Picks the run's islands: Reset seeds the list and UpdateTheme appends a draw from the unlocked
 * ones.
 */
#include "run/states/RunThemeState.h"

#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/ThemeData.h"

namespace CustomGame {

void RunThemeState::Init() {
    CurThemeType = ThemeType::ThemeIce;
    m_showThemeList = {};
    m_showThemeList.reserve(16);
}

void RunThemeState::Reset() {
    m_showThemeList.clear();
    const DataManager* data = DataManager::Live();
    const GameData* game = data ? data->GameData() : nullptr;
    // A negative StartThemeId, or data that is not there yet, falls back to ThemeIce.
    CurThemeType = game && game->StartThemeId >= 0 ? static_cast<ThemeType>(game->StartThemeId) : ThemeType::ThemeIce;
    m_showThemeList.push_back(CurThemeType);
}

void RunThemeState::UpdateTheme() {
    const ThemeData& themes = *DataManager::Instance().ThemeData();
    // With one unlocked island the redraw loop below could never find a different one and would
    // not end.
    if (themes.GetAllUnLockTheme().size() > 1) {
        const ThemeType last = m_showThemeList.empty() ? CurThemeType : m_showThemeList.back();
        do CurThemeType = themes.GetUnLockThemeRandom();
        while (CurThemeType == last);
    }
    m_showThemeList.push_back(CurThemeType);
}

}  // namespace CustomGame
