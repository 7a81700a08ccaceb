/*
 * Checks the easing curves, then the player that turns elapsed time into progress, then a tween
 * component that applies this progress to an object's position. The player tests call Advance
 * directly, with no world or clock. The last test goes through AnimationSystem, which takes a
 * scaled and a real time step.
 */
#include "engine/animation/TweenPlayer.h"

#include <gtest/gtest.h>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

TEST(Easing, EveryCurveRunsFromZeroToOne) {
    // The index doubles as the enum value, so the names must stand in the same order as the Ease
    // values; the name lookup below fails if one is out of place.
    for (std::size_t i = 0; i < kEaseNames.size(); ++i) {
        const Ease e = static_cast<Ease>(i);
        EXPECT_NEAR(Evaluate(e, 0), 0, 1e-5f) << kEaseNames[i];
        EXPECT_NEAR(Evaluate(e, 1), 1, 1e-5f) << kEaseNames[i];
        EXPECT_EQ(EaseFromName(kEaseNames[i]), e);
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::QuadIn, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::QuadOut, 0.5f), 0.75f);
    EXPECT_LT(Evaluate(Ease::BackIn, 0.2f), 0) << "back pulls behind the start";
    EXPECT_GT(Evaluate(Ease::BackOut, 0.8f), 1) << "and overshoots the end";
    EXPECT_NEAR(Evaluate(Ease::BounceOut, 1 / 2.75f), 1, 1e-5f) << "the first bounce touches the ground";
    EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, 2), 1) << "progress is clamped";
    EXPECT_FALSE(EaseFromName("Wobbly"));
}

TEST(TweenPlayer, ReverseWaitsOutTheDelayFromWhereItIs) {
    TweenPlayer t;
    t.duration = 1;
    t.delay = 0.5f;
    t.PlayForward();
    EXPECT_FALSE(t.Advance(0.25f));
    EXPECT_FLOAT_EQ(t.progress(), 0) << "still waiting";
    t.Advance(0.5f);  // 0.25 of delay left, then 0.25 of travel
    EXPECT_FLOAT_EQ(t.progress(), 0.25f);

    // Reversing mid-way waits the delay again, holding, then heads back to 0 and reports the end once.
    t.PlayReverse();
    t.Advance(0.5f);
    EXPECT_FLOAT_EQ(t.progress(), 0.25f);
    // Only 0.25 of travel is left, so the 1.0 step runs past the end: progress stops at 0 and this
    // one call returns true.
    EXPECT_TRUE(t.Advance(1.0f));
    EXPECT_FLOAT_EQ(t.progress(), 0);
    EXPECT_FALSE(t.playing());
    EXPECT_FALSE(t.Advance(1.0f));

    // Reset goes to the start of the current direction: 1 for reverse.
    t.ResetToBeginning();
    EXPECT_FLOAT_EQ(t.progress(), 1);
    EXPECT_FLOAT_EQ(t.delayLeft(), 0.5f);
}

TEST(TweenPlayer, LoopsAndPingPongKeepTheirPaceOverLargeSteps) {
    struct Case {
        TweenStyle style;
        bool forward;
        float step;
        float progress;
        bool forwardAfter;
    };
    // Traced over a one second duration: a forward loop step of 1.25 wraps to 0.25, while
    // ping-pong turns at 1 and comes back to 0.75. A step of 2.25 turns twice and ends at 0.25,
    // forward again. The reverse cases start at 0.25, so 0.5 back reaches -0.25, which wraps to
    // 0.75 or reflects to 0.25.
    const Case cases[] = {
        {TweenStyle::Loop, true, 1.25f, 0.25f, true},      {TweenStyle::Loop, false, 0.5f, 0.75f, false},
        {TweenStyle::PingPong, true, 1.25f, 0.75f, false}, {TweenStyle::PingPong, true, 2.25f, 0.25f, true},
        {TweenStyle::PingPong, false, 0.5f, 0.25f, true},
    };
    for (const Case& c : cases) {
        TweenPlayer t;
        t.style = c.style;
        t.ResetToBeginning();
        if (!c.forward) t.SetProgress(0.25f);
        t.Play(c.forward);
        // Looping styles have no end to report, even when one step crosses a boundary.
        EXPECT_FALSE(t.Advance(c.step));
        EXPECT_NEAR(t.progress(), c.progress, 1e-5f) << int(c.style) << " step " << c.step;
        EXPECT_EQ(t.forward(), c.forwardAfter) << int(c.style) << " step " << c.step;
    }
}

TEST(Tween, UnscaledTweenMovesWhileTheGameIsStoppedAndReportsItsEnd) {
    Time::Reset();
    World world;
    AnimationSystem system;
    GameObject& o = world.CreateObject("Panel");
    auto& tween = o.AddComponent<TweenPosition>();
    tween.from = {0, 0, 0};
    tween.to = {100, 0, 0};
    tween.player().duration = 0.5f;
    tween.player().ease = Ease::QuadOut;
    tween.SetUnscaledTime(true);
    int finished = 0;
    tween.onFinished = [&](Tween&) { ++finished; };
    tween.PlayForward();

    Time::SetScale(0);
    Time::BeginFrame(0.025f, 0);
    // Half of the 0.5 s duration has passed, and QuadOut at 0.5 gives 0.75, hence x = 75.
    for (int i = 0; i < 10; ++i) system.Advance(0, 0.025f);  // 0.25 s real time
    EXPECT_FLOAT_EQ(o.transform().localPosition().x, 75);
    for (int i = 0; i < 20; ++i) system.Advance(0, 0.025f);
    EXPECT_FLOAT_EQ(o.transform().localPosition().x, 100);
    // The second loop runs ten steps beyond the end, so a callback repeated after finishing would
    // raise this count.
    EXPECT_EQ(finished, 1);

    tween.SetUnscaledTime(false);
    tween.PlayReverse();
    system.Advance(0, 0.025f);
    EXPECT_FLOAT_EQ(o.transform().localPosition().x, 100) << "a scaled tween stands still at scale 0";
    tween.ResetToBeginning();
    EXPECT_FLOAT_EQ(o.transform().localPosition().x, 100) << "reverse begins at the far end";
}

}  // namespace
}  // namespace Engine
