/*
 * Drives immediate-mode buttons through whole frames of a test scene and checks what comes back.
 * OneButton registers a pass when enabled and removes it when disabled; a frame runs the pass,
 * whose Button call queues a button and tells whether a release fell inside it. The tests compare
 * the component's own counters with the system's buttonCount, so a pass run, a click and a queued
 * button are told apart. The last test draws the queue in a real GL context and judges it by its
 * pixels.
 */
#include "engine/widgets/ImmediateGui.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetTestScene.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/scene/Component.h"
#include "engine/widgets/WidgetRenderer.h"

namespace Engine {
namespace {

using WidgetTest::Scene;

/// A component with a GUI pass of one button over the pixels (100, 200)-(300, 260); counts its clicks.
class OneButton : public Component {
public:
    int clicks = 0;
    int passes = 0;
    void OnEnable() override {
        ImmediateGui::Add(*this, [this] {
            ++passes;
            if (ImmediateGui::Button({100, 200, 200, 60}, "show")) ++clicks;
        });
    }
    void OnDisable() override { ImmediateGui::Remove(*this); }
};

Touch At(Vector2 pixel, TouchPhase phase) {
    return Touch{0, pixel, {0, 0}, phase};
}

TEST(ImmediateGui, AButtonAnswersOnlyToAReleaseInsideIt) {
    Scene s;
    auto& c = s.world.CreateObject("Gui").AddComponent<OneButton>();
    s.Frame();
    EXPECT_EQ(c.passes, 1);
    EXPECT_EQ(s.system.gui().buttonCount(), 1u);

    s.Frame({At({150, 220}, TouchPhase::Began)});
    s.Frame({At({150, 220}, TouchPhase::Stationary)});
    EXPECT_EQ(c.clicks, 0) << "a press is not a click";
    s.Frame({At({150, 220}, TouchPhase::Ended)});
    EXPECT_EQ(c.clicks, 1);
    s.Frame();
    EXPECT_EQ(c.clicks, 1) << "only in the frame of the release";

    s.Frame({At({150, 220}, TouchPhase::Began)});
    // One pixel past the right edge at 300; the next release is one pixel short of the edge at y =
    // 200.
    s.Frame({At({301, 220}, TouchPhase::Ended)});
    s.Frame({At({150, 199}, TouchPhase::Ended)});
    s.Frame({At({150, 220}, TouchPhase::Canceled)});
    EXPECT_EQ(c.clicks, 1) << "a release outside, or a cancelled touch";

    // A disabled component's pass stops running and its button goes.
    c.SetEnabled(false);
    s.Frame({At({150, 220}, TouchPhase::Ended)});
    // Nine frames ran while it was enabled: one idle, three for press, hold and release, one idle,
    // four without a click. The disabled frame adds none.
    EXPECT_EQ(c.passes, 9);
    EXPECT_EQ(c.clicks, 1);
    EXPECT_EQ(s.system.gui().buttonCount(), 0u);
}

TEST(ImmediateGui, OutsideAPassNothingIsQueued) {
    Scene s;
    EXPECT_FALSE(ImmediateGui::Button({0, 0, 100, 100}, "hide"));
    s.Frame();
    s.Frame({At({50, 50}, TouchPhase::Ended)});
    // Feeds the release straight to Input without running a frame, so it is current when Button is
    // called and only the lack of a running pass can make the answer false.
    Input::BeginFrame({{At({50, 50}, TouchPhase::Ended)}, false, s.screen});
    EXPECT_FALSE(ImmediateGui::Button({0, 0, 100, 100}, "hide")) << "even over a release";
    EXPECT_EQ(s.system.gui().buttonCount(), 0u);
}

TEST(ImmediateGui, APassMayRemoveItselfWhileThePassesRun) {
    Scene s;
    GameObject& o = s.world.CreateObject("Gui");
    auto& a = o.AddComponent<OneButton>();
    int after = 0;
    auto& b = o.AddComponent<OneButton>();
    // The callback still reads a through its captures after removing its own registration, so a
    // running callable has to outlive its removal.
    ImmediateGui::Add(b, [&] {
        ++after;
        ImmediateGui::Remove(b);
        ImmediateGui::Remove(a);
    });
    s.Frame();
    // Had either removal not held, this second frame would raise a count to 2.
    s.Frame();
    EXPECT_EQ(a.passes, 1) << "a ran before b removed it";
    EXPECT_EQ(after, 1);
}

/// A hidden window with its GL ES 3 context, made once and kept for the test program's life.
GraphicsDevice* Device(int w, int h, std::string& error) {
    static GraphicsDevice* device = [&]() -> GraphicsDevice* {
        auto created = GraphicsDevice::Create(w, h, false, "immediate gui test");
        error = created.error;
        return created.device.release();
    }();
    return device;
}

TEST(ImmediateGui, TheRendererDrawsTheFaceAndItsLabelOverTheCanvases) {
    std::string error;
    GraphicsDevice* device = Device(540, 960, error);
    ASSERT_TRUE(device) << error;
    Scene s;
    WidgetRenderer renderer(s.system);
    s.world.CreateObject("Gui").AddComponent<OneButton>();
    s.Frame();
    glViewport(0, 0, 540, 960);
    // Red fails both pixel tests below: the face needs red under 80, the label needs green over
    // 200.
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    renderer.Draw();
    EXPECT_EQ(renderer.drawCalls(), 2) << "one for the faces, one for the labels";

    // Four bytes per pixel; a row of 800 bytes is a multiple of GL's default pack alignment of 4,
    // so no padding is written.
    std::vector<std::uint8_t> px(200 * 60 * 4);
    glReadPixels(100, 200, 200, 60, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    int face = 0, bright = 0;
    for (std::size_t i = 0; i < px.size(); i += 4) {
        if (px[i] < 80 && px[i + 1] < 80) ++face;
        if (px[i] > 200 && px[i + 1] > 200 && px[i + 2] > 200) ++bright;
    }
    EXPECT_GT(face, 200 * 60 / 2) << "the dark face covers the button";
    EXPECT_GT(bright, 30) << "the white label is on it";
    std::uint8_t outside[4];
    glReadPixels(50, 50, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, outside);
    EXPECT_EQ(outside[0], 255);
    EXPECT_EQ(outside[1], 0);
}

}  // namespace
}  // namespace Engine
