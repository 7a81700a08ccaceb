/*
 * Drives the light map test component through real taps and checks the light map list of the
 * active render settings. The scene feeds touches through the frame loop, so a tap passes through
 * input and the component's buttons before the list changes. The settings object is created first,
 * and the test confirms that it is the active one before relying on it.
 */
#include "frame/debug/LightMapTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/widgets/WidgetSystem.h"

namespace CustomGame {
namespace {

using namespace Engine;

struct LightMapScene {
    World world;
    RenderWorld render;
    WidgetSystem widgets;
    FrameLoop loop{world};
    Vector2 screen{540, 960};
    RenderSettings* settings = nullptr;
    LightMapTest* test = nullptr;
    std::vector<TexturePtr> pictures{std::make_shared<Texture>(4, 4, Color{0, 1, 0, 1}),
                                     std::make_shared<Texture>(2, 2, Color{0, 0.5f, 0, 1})};

    LightMapScene() {
        Time::Reset();
        loop.AddSystem(FramePhase::Input, widgets);
        loop.AddSystem(FramePhase::Animate, widgets);
        settings = &world.CreateObject("Look").AddComponent<RenderSettings>();
        GameObject& o = world.CreateObject("LightMapTest", nullptr, true);
        test = &o.AddComponent<LightMapTest>();
        // The pictures must be in place before Wake below, since the component is expected to have
        // its two light maps ready once the scene is built.
        test->greenLightMap = pictures;
        world.Wake(o);
        Frame();
    }
    ~LightMapScene() { Time::Reset(); }

    void Frame(std::vector<Touch> touches = {}) {
        loop.RunFrame(1.0f / 60, 0, {std::move(touches), false, screen}, false);
    }
    /// Taps a point given from the top left of the picture, where the buttons stand.
    void Tap(Vector2 fromTopLeft) {
        // Touches count y from the bottom of the screen, so the distance from the top is turned
        // over: 50 from the top becomes 960 - 50 = 910.
        const Vector2 p{fromTopLeft.x, screen.y - fromTopLeft.y};
        // Press and release go into separate frames, so that the widgets see the touch begin
        // before it ends.
        Frame({Touch{0, p, {0, 0}, TouchPhase::Began}});
        Frame({Touch{0, p, {0, 0}, TouchPhase::Ended}});
    }
};

// Points on the two buttons, measured from the top left as Tap expects. They must move along with
// the buttons if the component's layout changes.
constexpr Vector2 kShow{100, 50}, kHide{100, 140};

TEST(LightMapTest, ShowFillsTheActiveListAndHideEmptiesIt) {
    LightMapScene s;
    // The component writes to the active settings while the checks read s.settings, so the rest
    // only means something if both are the same object.
    ASSERT_EQ(&RenderSettings::Active(), s.settings);
    ASSERT_EQ(s.test->lightMapArray().size(), 2u);
    EXPECT_TRUE(s.settings->lightmaps.empty()) << "nothing until show";

    s.Tap(kShow);
    ASSERT_EQ(s.settings->lightmaps.size(), 2u);
    EXPECT_EQ(s.settings->lightmaps[0].lightmapColor, s.pictures[0]);
    EXPECT_EQ(s.settings->lightmaps[1].lightmapColor, s.pictures[1]);
    s.Tap(kShow);
    EXPECT_EQ(s.settings->lightmaps.size(), 2u) << "show sets the list; it does not add to it";

    s.Tap(kHide);
    EXPECT_TRUE(s.settings->lightmaps.empty());
    // The list is already empty here, so this shows that a tap elsewhere does not fill it.
    s.Tap({400, 400});
    EXPECT_TRUE(s.settings->lightmaps.empty()) << "a tap beside the buttons does nothing";
}

}  // namespace
}  // namespace CustomGame
