#pragma once
/// Where a playtest touches an object: a widget (a screen's button, an icon) at the centre of its touch box,
/// when the box has been laid out on screen and no other widget's box lies over that point; any other object
/// where the camera that draws it last shows its position on screen, when no widget's box covers that point.
#include "app/playtest/TapTargetFinder.h"

namespace CustomGame::Playtest {

class WidgetTapTargetFinder final : public TapTargetFinder {
public:
    WidgetTapTargetFinder(const Engine::World& world, Engine::Vector2 screenSize);

    std::optional<Engine::Vector2> Find(std::string_view name, int k, std::string& why) const override;
    /// The centres of every touch box that is on screen and uncovered there.
    void VisibleButtons(std::vector<Engine::Vector2>& out) const override;

private:
    const Engine::World& m_world;
    Engine::Vector2 m_screen;
};

}  // namespace CustomGame::Playtest
