#include "engine/platform/TouchTracker.h"

#include <gtest/gtest.h>

#include "engine/platform/Letterbox.h"

namespace Engine {
namespace {

Touch Frame(TouchTracker& t) {
    Input::FrameInput input;
    t.Report(input);
    EXPECT_EQ(input.touches.size(), 1u);
    return input.touches.empty() ? Touch{} : input.touches[0];
}

TEST(TouchTracker, ATouchStaysStillInsideItsSlopThenReportsMovement) {
    TouchTracker t;
    t.Press({100, 100});
    Touch f = Frame(t);
    EXPECT_EQ(f.phase, TouchPhase::Began);
    t.MoveTo({103, 102});  // inside the slop
    f = Frame(t);
    EXPECT_EQ(f.phase, TouchPhase::Stationary);
    EXPECT_EQ(f.position, Vector2(100, 100));
    EXPECT_EQ(f.deltaPosition, Vector2(0, 0));
    t.MoveTo({110, 100});  // out: the whole way counts
    f = Frame(t);
    EXPECT_EQ(f.phase, TouchPhase::Moved);
    EXPECT_EQ(f.deltaPosition, Vector2(10, 0));
    t.MoveTo({111, 100});  // once out, every pixel counts
    EXPECT_EQ(Frame(t).deltaPosition, Vector2(1, 0));
    t.Release({111, 100});
    EXPECT_EQ(Frame(t).phase, TouchPhase::Ended);
    Input::FrameInput none;
    t.Report(none);
    EXPECT_TRUE(none.touches.empty());
}

TEST(TouchTracker, APressAndReleaseInOneFrameStillShowsBothAndFocusLossCancels) {
    TouchTracker t;
    t.Press({5, 5});
    t.Release({5, 5});
    EXPECT_EQ(Frame(t).phase, TouchPhase::Began);
    EXPECT_EQ(Frame(t).phase, TouchPhase::Ended);
    t.Press({5, 5});
    Frame(t);
    t.Cancel();
    EXPECT_EQ(Frame(t).phase, TouchPhase::Canceled);
    EXPECT_FALSE(t.held());
}

TEST(Letterbox, ThePictureIsTheLargest9By16ThatFitsCentred) {
    struct Case {
        int w, h;
        Letterbox expected;
    };
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},        // exact
        {1920, 1080, {656, 0, 607, 1080}},   // wide: bars left and right
        {1080, 2400, {0, 240, 1080, 1920}},  // tall: bars above and below
        {0, 0, {0, 0, 1, 1}},                // minimised window
    };
    for (const Case& c : cases) {
        const Letterbox box = Letterbox::Fit(c.w, c.h);
        EXPECT_EQ(box.x, c.expected.x) << c.w << "x" << c.h;
        EXPECT_EQ(box.y, c.expected.y);
        EXPECT_EQ(box.width, c.expected.width);
        EXPECT_EQ(box.height, c.expected.height);
    }
    // A window at scale 2: mouse points double into pixels; y turns to count from the bottom of the picture.
    const Letterbox box = Letterbox::Fit(1920, 1080);
    const Vector2 p = box.ToPicture({400, 40}, {2, 2}, 1080);
    EXPECT_EQ(p, Vector2(800 - 656, 1000));
    EXPECT_TRUE(box.Contains(p));
    EXPECT_FALSE(box.Contains(box.ToPicture({10, 40}, {2, 2}, 1080)));  // on the bar
}

}  // namespace
}  // namespace Engine
