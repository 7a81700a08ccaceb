#pragma once
/// The island sequence of the run: the current island and the islands shown so far, in order.
#include <vector>

#include "data/types/ThemeType.h"
#include "run/states/RunState.h"

namespace CustomGame {

class RunThemeState : public RunState {
public:
    RunThemeState() { RunThemeState::Init(); }
    void Init() override;
    /// The player's start island (ThemeIce when none is set) begins the list.
    void Reset() override;
    /// Draws the next island, another than the last one whenever more than one is open, and appends it.
    void UpdateTheme();
    const std::vector<ThemeType>& ShowThemeList() const { return m_showThemeList; }

    ThemeType CurThemeType = ThemeType::ThemeIce;

private:
    std::vector<ThemeType> m_showThemeList;
};

}  // namespace CustomGame
