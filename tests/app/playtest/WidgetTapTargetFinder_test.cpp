/*
 * Lays out a small widget scene and checks where a finder would touch each named widget, or the
 * reason it gives for not doing so. An uncovered target yields the pixel at the centre of its box.
 */
#include "app/playtest/WidgetTapTargetFinder.h"

#include <gtest/gtest.h>

#include "../../engine/widgets/WidgetTestScene.h"

namespace CustomGame::Playtest {
namespace {

TEST(WidgetTapTargetFinder, TouchesAWidgetAtItsBoxUnlessAnotherBoxCoversIt) {
    Engine::WidgetTest::Scene s;
    s.Clickable("Play", {-200, 300}, {300, 200});
    Engine::GameObject& hidden = s.Clickable("Hidden", {200, -300}, {200, 200});
    s.Clickable("Label", {0, 0}, {80, 80}, &hidden);  // a widget inside it is the button's own
    s.Clickable("Cover", {200, -300}, {400, 400});    // a later sibling, drawn and hit above
    s.Box("Plain", {0, 600}, {100, 100});             // nothing answers a touch there
    s.Frame();
    WidgetTapTargetFinder finder(s.world, s.screen);
    // Filled with the reason when Find returns nothing; the checks read it straight after the call
    // it belongs to.
    std::string why;

    EXPECT_EQ(finder.Find("Play", 0, why), s.Pixel({-200, 300}));
    EXPECT_EQ(finder.Find("Hidden", 0, why), std::nullopt);
    EXPECT_NE(why.find("covered by UiRoot/Cover"), std::string::npos) << why;
    EXPECT_EQ(finder.Find("Plain", 0, why), std::nullopt);
    EXPECT_NE(why.find("nothing there answers"), std::string::npos) << why;
    EXPECT_EQ(finder.Find("Nobody", 0, why), std::nullopt);

    std::vector<Engine::Vector2> buttons;
    finder.VisibleButtons(buttons);
    // Hidden is left out because its centre lies under Cover, and Plain because it takes no touch.
    EXPECT_EQ(buttons, (std::vector<Engine::Vector2>{s.Pixel({-200, 300}), s.Pixel({200, -300})}));  // Play, Cover

    s.world.Find("UiRoot/Cover")->SetActive(false);
    // The finder is reused, and a frame is run first so that the scene reflects the cover being
    // switched off.
    s.Frame();
    EXPECT_EQ(finder.Find("Hidden", 0, why), s.Pixel({200, -300}));
}

}  // namespace
}  // namespace CustomGame::Playtest
