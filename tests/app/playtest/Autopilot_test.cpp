#include "app/playtest/Autopilot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "../../run/RunTestWorld.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/TouchTracker.h"
#include "frame/messages/EventArgs.h"
#include "frame/messages/EventHandler.h"
#include "run/input/InputManager.h"
#include "run/states/RunStateManager.h"

namespace CustomGame::Playtest {
namespace {

using Kind = CourseView::Kind;

CourseView::Thing Box(Kind kind, float x, float z, float halfX, float halfZ, float vx = 0, float vz = 0) {
    return {kind, x - halfX, x + halfX, z - halfZ, z + halfZ, vx, vz};
}

/// Runs the head through the things for `distance` units, planning every frame; the head turns at once, as the
/// steering posts a new value at once. Answers the closest a body came to a danger (negative: it touched one)
/// and where the head ended.
struct Drive {
    float closest = 1e9f;
    float endZ = 0;
    int taken = 0;  ///< rewards the head's capsule passed over
};
Drive RunThrough(std::vector<CourseView::Thing> things, float distance, float startZ = 0) {
    CoursePlanner planner;
    CourseView view;
    view.head = {0, 0, startZ};
    view.speed = 60;
    std::vector<bool> taken(things.size(), false);
    Drive d;
    const float dt = 1.0f / 60;
    while (view.head.x < distance) {
        view.things = things;
        const float steer = planner.Plan(view);
        view.head.x += view.speed * dt;
        view.head.z -= steer * view.zPerSteer * view.speed * dt;
        for (std::size_t i = 0; i < things.size(); ++i) {
            CourseView::Thing& t = things[i];
            t.minX += t.vx * dt, t.maxX += t.vx * dt, t.minZ += t.vz * dt, t.maxZ += t.vz * dt;
            // A body: 2.2 to either side, 3 ahead and behind; the capsule that takes things: 3 and 4.
            const float gapX = std::max(t.minX - view.head.x, view.head.x - t.maxX);
            const float gapZ = std::max(t.minZ - view.head.z, view.head.z - t.maxZ);
            if (t.kind == Kind::Danger) {
                if (gapX < 3) d.closest = std::min(d.closest, gapZ - 2.2f);
            } else if (gapX < 4 && gapZ < 3 && !taken[i]) {
                taken[i] = true;
                ++d.taken;
            }
        }
    }
    d.endZ = view.head.z;
    return d;
}

TEST(CoursePlanner, DodgesWhatItMustAndTakesWhatItCan) {
    {  // a rock in the lane
        const Drive d = RunThrough({Box(Kind::Danger, 60, 0, 3, 3)}, 120);
        EXPECT_GT(d.closest, 0);
    }
    {  // a wall across the course with one gap, off to the side
        std::vector<CourseView::Thing> wall;
        for (float z = -19; z <= 19; z += 4)
            if (std::fabs(z - 9) > 6) wall.push_back(Box(Kind::Danger, 80, z, 2, 2));
        const Drive d = RunThrough(wall, 82);
        EXPECT_GT(d.closest, 0);
        EXPECT_NEAR(d.endZ, 9, 4);
    }
    {  // a bull charging down the lane
        const Drive d = RunThrough({Box(Kind::Danger, 150, 0, 3, 3, -50)}, 160);
        EXPECT_GT(d.closest, 0);
    }
    {  // a line of coins to one side, a box and a waiting dinosaur beyond, a rock between
        std::vector<CourseView::Thing> course;
        for (float x = 30; x <= 90; x += 10) course.push_back(Box(Kind::Pickup, x, -10, 2, 2));
        course.push_back(Box(Kind::Danger, 105, -10, 3, 3));
        course.push_back(Box(Kind::Box, 130, 6, 3, 3));
        course.push_back(Box(Kind::Dinosaur, 170, -4, 4, 4));
        const Drive d = RunThrough(course, 200);
        EXPECT_GT(d.closest, 0);
        EXPECT_GE(d.taken, 8);  // most coins, the box and the dinosaur
    }
    {  // a lane to aim a bullet from at a dinosaur that runs ahead, with a rock to pass on the way
        const Drive d = RunThrough({Box(Kind::Aim, 80, -14, 80, 3), Box(Kind::Danger, 40, -10, 3, 3)}, 120);
        EXPECT_GT(d.closest, 0);
        EXPECT_NEAR(d.endZ, -14, 3);
    }
    {  // the course's edge: starting wide, it comes back inside
        const Drive d = RunThrough({}, 80, 18.5f);
        EXPECT_LE(std::fabs(d.endZ), 19);
    }
}

/// What the steering posts: the swerve value in force (a back-to-middle ends it).
struct Posted : NormalObserver {
    std::optional<float> swerve;
    int swerves = 0;
    Posted() {
        AddEventHandler(MessageType::CharacterControllerChangeZSpeed, EventHandler::Bind<&Posted::Swerve>(this));
        AddEventHandler(MessageType::CharacterControllerHeadDirectionBackToMiddle,
                        EventHandler::Bind<&Posted::Middle>(this));
    }
    void Swerve(void*, RecyclableEventArgs* a) {
        ++swerves;
        swerve = std::clamp(static_cast<CharacterControllerChangeZSpeedEventArgs*>(a)->ChangeToSpeedScale, -1.f, 1.f);
    }
    void Middle(void*, RecyclableEventArgs*) { swerve.reset(); }
};

TEST(SteeringFinger, TheRunsSteeringPostsWhatTheFingerWasAskedFor) {
    Testing::RunWorld run;
    run.Run().Game->Play();
    const InputConfig config = InputConfig::FromGlobalConfig();
    InputManager input(config);
    input.Awake();
    input.Init();
    Posted posted;
    SteeringFinger finger;
    SteeringFinger::Tuning tuning;
    tuning.unit = float(GameGlobalConfig::Instance().XInputUnit);
    tuning.exponent = config.XInputScale;
    tuning.holdFrames = config.KeepChangeValueFramesMaxCount;
    tuning.slop = Engine::TouchTracker::kSlopPixels;
    finger.SetTuning(tuning);
    finger.SetHome({270, 300});
    Engine::TouchTracker touch;

    // Steady turns either way, a switch of side, going straight, and small corrections.
    std::vector<float> wanted;
    for (float w : {0.6f, -0.3f, 1.0f, 0.0f, 0.15f, -0.8f, 0.0f, 0.45f})
        for (int i = 0; i < 25; ++i) wanted.push_back(w);
    int onTarget = 0, straightSwerves = 0;
    const float dt = 1.0f / 60;
    for (std::size_t f = 0; f < wanted.size(); ++f) {
        const InputState& s = input.State();
        finger.Sync(s.CurFrameTouch, s.StartFrameSwipePosition, s.ChangeValueTime, s.KeepChangeValueTime,
                    s.LastFrameChangeValue);
        finger.Steer(touch, wanted[f], dt);
        Engine::Time::BeginFrame(dt, 0);
        Engine::Input::FrameInput in;
        touch.Report(in);
        Engine::Input::BeginFrame(in);
        const int before = posted.swerves;
        input.Update();
        if (wanted[f] == 0 && posted.swerves > before) ++straightSwerves;
        const float inForce = posted.swerve.value_or(0);
        if (std::fabs(inForce - wanted[f]) < 0.05f) ++onTarget;
        EXPECT_GE(finger.position().x, 0);
        EXPECT_LE(finger.position().x, 540);
    }
    EXPECT_EQ(straightSwerves, 0);
    // A change of the wanted value may cost a frame (a restart), the press at the start one or two.
    EXPECT_GE(onTarget, int(wanted.size()) - 10) << onTarget << " of " << wanted.size();
}

}  // namespace
}  // namespace CustomGame::Playtest
