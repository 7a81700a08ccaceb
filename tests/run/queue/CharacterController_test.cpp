// The head mover on its shipped template: the distance ramp, the steering's clamp and its ease back to
// straight, the heading's first frame, and what it moves and posts in each run phase.
#include <gtest/gtest.h>

#include "../RunQueueWorld.h"
#include "frame/messages/NotificationUtil.h"
#include "run/queue/CharacterController.h"
#include "run/states/RunStateManager.h"

namespace CustomGame {
namespace {

using Phase = RunGameStateType;

struct HeadMover : ::testing::Test {
    Testing::QueueWorld w;
    // Declared after the world, so it is built when the world already exists and is destroyed
    // before it.
    CharacterController head{CharacterControllerParameters{}, 1};

    // The world ticks first, so the head moves by the new frame's time.
    void Step() {
        w.Tick();
        head.Update();
    }
};

TEST_F(HeadMover, TheSpeedRampStartsAndEndsAtItsDistances) {
    struct Case {
        float x;
        float scale;
    };
    // The scale grows evenly from 1 at 200 to 1.3 at 2000: 1100 is halfway, which gives 1 + 0.5 *
    // 0.3 = 1.15. Outside that range it stays at the nearer end. The last row goes from 5000 back
    // to 50, so the scale has to follow the distance and must not build up.
    for (const Case c : {Case{200, 1}, Case{1100, 1.15f}, Case{2000, 1.3f}, Case{5000, 1.3f}, Case{50, 1}}) {
        head.ControllerParameters.StartPosition.x = 0;
        head.SetControlPosition({c.x, 0, 0});
        Step();
        EXPECT_NEAR(head.ControllerState.CurDistanceAddSpeedScale, c.scale, 1e-4f) << c.x;
    }
}

TEST_F(HeadMover, SteeringIsClampedAndEasesBackToExactlyStraight) {
    // Values beyond 1 either way are cut to the limit: 1.7 becomes 1 and -3 becomes -1.
    NotificationUtil::CharacterControllerChangeZSpeed(1.7f);
    EXPECT_EQ(head.ControllerState.CurZSpeedScale, 1.0f);
    NotificationUtil::CharacterControllerChangeZSpeed(-3);
    EXPECT_EQ(head.ControllerState.TargetZSpeedScale, -1.0f);
    Step();
    EXPECT_EQ(head.ControllerState.CurYRotation, 0.0f) << "the first frame has no forward speed yet";
    Step();
    EXPECT_LT(head.ControllerState.CurYRotation, 0.0f);
    NotificationUtil::NoArgsMessage(MessageType::CharacterControllerHeadDirectionBackToMiddle);
    // After 120 steps both values are compared with zero exactly. An ease that only came closer
    // and closer would fail, so it has to land on zero.
    for (int i = 0; i < 120; ++i) Step();
    EXPECT_EQ(head.ControllerState.CurZSpeedScale, 0.0f);
    EXPECT_EQ(head.ControllerState.CurYRotation, 0.0f);
}

TEST_F(HeadMover, InPauseItStandsStillButStillReportsItsSpeedAndPlace) {
    w.Run().Game->State = Phase::Play;
    Step();
    Step();
    EXPECT_GT(head.GetControlPosition().x, 0.0f);
    w.Run().Game->State = Phase::Pause;
    // One paused step runs before the counts are taken. The next step is then measured as a pure
    // pause frame: place unchanged, no trail sample posted, camera speed and course check posted
    // once more.
    Step();
    const float x = head.GetControlPosition().x;
    const auto trail = w.Posts(MessageType::UpdateCharacterStateCache);
    const auto speed = w.Posts(MessageType::UpdateCameraControllerSpeed);
    const auto course = w.Posts(MessageType::CheckLevelLayerUpdate);
    Step();
    EXPECT_EQ(head.GetControlPosition().x, x);
    EXPECT_EQ(head.ControllerState.CurXSpeed, 0.0f);
    EXPECT_EQ(w.Posts(MessageType::UpdateCharacterStateCache), trail);
    EXPECT_EQ(w.Posts(MessageType::UpdateCameraControllerSpeed), speed + 1);
    EXPECT_EQ(w.Posts(MessageType::CheckLevelLayerUpdate), course + 1);
}

TEST_F(HeadMover, WhileTheRunPreparesTheStartLineFollowsTheHead) {
    w.Run().Game->State = Phase::Prepare;
    // The head really moves forward during these frames, so the zero distance below is not just
    // the result of standing still.
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_GT(head.GetControlPosition().x, 0.0f);
    EXPECT_EQ(w.Record(RecordDataType::CurDistance), 0) << "no distance is counted while the start line follows";
    EXPECT_EQ(head.ControllerState.CurGameStateSpeedScale, 1.0f);
    w.Run().Game->State = Phase::ThemeChange;
    Step();
    EXPECT_EQ(head.ControllerState.CurGameStateSpeedScale, 0.5f);
}

TEST_F(HeadMover, TheCapsuleIsOffDuringAnIslandChangeAndAfterDeathAndOnAtRelive) {
    head.StartChangeTheme();
    EXPECT_FALSE(head.IsCapsuleShown());
    head.FinishChangeTheme();
    EXPECT_TRUE(head.IsCapsuleShown());
    head.Dead();
    EXPECT_FALSE(head.IsCapsuleShown());
    // Places the head 12 units off the middle. Relive keeps the 300 along the course but puts the
    // sideways part back to 0.
    head.SetControlPosition({300, 0, 12});
    head.Relive();
    EXPECT_TRUE(head.IsCapsuleShown());
    EXPECT_EQ(head.GetControlPosition(), Engine::Vector3(300, 0, 0));
}

}  // namespace
}  // namespace CustomGame
