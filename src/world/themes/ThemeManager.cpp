/*
 * Builds one flat list of theme elements from the configuration and brings them to the run's
 * current island, all at once or one per call. The island is read from the run state at each
 * update and not stored here, so RunState and its Theme must exist by then.
 */
#include "world/themes/ThemeManager.h"

#include "data/DataManager.h"
#include "frame/startup/ClassFactory.h"
#include "frame/state/StateManager.h"
#include "run/states/RunStateManager.h"

namespace CustomGame {
namespace {

ThemeType CurrentTheme() {
    return StateManager::Instance().RunState->Theme->CurThemeType;
}

}  // namespace

void ThemeManager::Init() {
    FirstUpdateTheme();
    m_hasInit = true;
}

void ThemeManager::FirstUpdateTheme() {
    m_elementList.clear();
    for (const ThemeElementConfig& entry : m_config.ChangeObjectList)
        for (auto& element : ClassFactory::CreateThemeList(entry)) m_elementList.push_back(std::move(element));
    // The tutorial runs on the scene's own templates.
    if (!DataManager::TutorialFinished()) return;
    const ThemeType theme = CurrentTheme();
    for (auto& element : m_elementList) element->UpdateTheme(theme);
}

bool ThemeManager::UpdateTheme() {
    // The counter is the index of the next element. With 3 elements and the counter at 0, three
    // calls return true and the fourth returns false; an empty list gives false at once.
    if (m_hasChangeThemeNum >= static_cast<int>(m_elementList.size())) return false;
    m_elementList[std::size_t(m_hasChangeThemeNum)]->UpdateTheme(CurrentTheme());
    ++m_hasChangeThemeNum;
    return true;
}

}  // namespace CustomGame
