/*
 * Steps position and alpha tweens through fixed frames and reads back the RectTransform values
 * they write. The fixture builds one panel in a hand-driven widget scene and sets the time scale
 * to 0, so movement seen here can only come from unscaled time. Linear easing makes each expected
 * value a plain fraction of the range.
 */
#include "engine/widgets/WidgetTweener.h"

#include <gtest/gtest.h>

#include "WidgetTestScene.h"
#include "engine/widgets/WidgetTweens.h"

namespace Engine {
namespace {

using WidgetTest::Scene;

struct TweenFixture : ::testing::Test {
    Scene s;
    GameObject* panel = nullptr;
    WidgetTweenPosition* tween = nullptr;
    int finished = 0;
    void SetUp() override {
        panel = &s.Box("Panel", {0, 0}, {100, 100});
        tween = &panel->AddComponent<WidgetTweenPosition>();
        tween->from = {0, -500, 0};
        tween->to = {0, 0, 0};
        tween->duration = 0.5f;
        tween->ease = Ease::Linear;
        tween->AddOnFinished([this] { ++finished; });
        Time::SetScale(0);  // the game is paused while screens open
    }
    float Y() const { return panel->GetComponent<RectTransform>()->anchoredPosition.y; }
    void Run(float seconds) {
        // Rounded before the cast, since a float product landing just under a whole number would
        // otherwise be cut down and lose a frame.
        for (int i = 0; i < static_cast<int>(std::round(seconds * 100)); ++i) s.Frame({}, 0.01f);
    }
};

TEST_F(TweenFixture, ForwardWithADelayRunsOnUnscaledTimeWhileTheGameIsPaused) {
    tween->ResetToBeginning();
    EXPECT_FLOAT_EQ(Y(), -500);
    tween->PlayForward(0.3f);
    EXPECT_FLOAT_EQ(tween->startDelay, 0.3f);
    Run(0.29f);
    EXPECT_FLOAT_EQ(Y(), -500);  // still waiting
    Run(0.26f);                  // 0.25 s of movement
    // 0.55 s have run, less the 0.3 s delay: half of the 0.5 s duration, so half of the 500 units.
    // One frame moves 10 units, so the tolerance is half a frame.
    EXPECT_NEAR(Y(), -250, 5);
    Run(0.3f);
    EXPECT_FLOAT_EQ(Y(), 0);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(tween->isPlaying());
    // Runs on past the end to show that the callback does not fire again on later frames.
    Run(0.2f);
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenFixture, ANegativeDelayReversesAtOnceAndALaterPlayKeepsTheStoredDelay) {
    // Starts from the far end, so the reverse has its whole range to cover: 0.1 s of 0.5 s is a
    // fifth of 500 units, down from 0 to -100.
    tween->SetTweenFactor(1);
    tween->PlayReverse(-2);
    Run(0.1f);
    EXPECT_NEAR(Y(), -100, 1);
    Run(0.5f);
    EXPECT_FLOAT_EQ(Y(), -500);
    EXPECT_EQ(finished, 1);
    // Stored delay -2: plays at once again.
    tween->PlayForward();
    Run(0.1f);
    EXPECT_NEAR(Y(), -400, 1);
    // Turning round mid-play does not wait for the delay again.
    tween->startDelay = 1;
    tween->PlayReverse();
    Run(0.05f);
    // Another 0.05 s is 50 units back from -400. Had the new 1 s delay been applied, the panel
    // would still stand at -400.
    EXPECT_NEAR(Y(), -450, 1);
}

TEST_F(TweenFixture, PingPongAlphaAndColourFollowTheirFactor) {
    auto& alpha = panel->AddComponent<WidgetTweenAlpha>();
    alpha.from = 0;
    alpha.to = 1;
    alpha.duration = 1;
    alpha.ease = Ease::Linear;
    alpha.style = TweenStyle::PingPong;
    alpha.PlayForward(0);
    // 1.25 s of a 1 s ping-pong is one full rise to 1 and a quarter of the way back, hence 0.75
    // and a backward direction while still playing.
    Run(1.25f);
    EXPECT_NEAR(panel->GetComponent<RectTransform>()->alpha, 0.75f, 0.02f);
    EXPECT_TRUE(alpha.isPlaying());
    EXPECT_FALSE(alpha.isForward());
}

}  // namespace
}  // namespace Engine
