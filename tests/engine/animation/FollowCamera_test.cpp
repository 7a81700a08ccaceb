/*
 * Places a camera straight above its focus, then checks that a jump lands at once while a new
 * target or distance is approached over successive steps.
 */
#include "engine/animation/FollowCamera.h"

#include <gtest/gtest.h>

#include "engine/scene/World.h"

namespace Engine {
namespace {

TEST(FollowCamera, JumpsAtOnceAndGlidesWithoutOvershoot) {
    World world;
    GameObject& o = world.CreateObject("HubCamera");
    auto& camera = o.AddComponent<FollowCamera>();
    camera.SetDistance(200);
    camera.SetTilt(90);  // straight down
    camera.JumpTo({10, 0, 20});
    const Vector3 p = o.transform().position();
    EXPECT_NEAR(p.x, 10, 1e-3f);
    // Looking straight down, the height is the focus height plus the distance: 0 + 200.
    EXPECT_NEAR(p.y, 200, 1e-3f);
    EXPECT_NEAR(p.z, 20, 1e-3f);
    EXPECT_NEAR(glm::dot(o.transform().forward(), Vector3{0, -1, 0}), 1, 1e-4f);

    camera.SetTargetPosition({110, 0, 20});
    float last = camera.focus().x;
    for (int i = 0; i < 120; ++i) {
        camera.Step(1.0f / 60);
        // Both bounds run on every step, so a glide that overshoots 110 and swings back fails even
        // if it settles in time.
        EXPECT_GE(camera.focus().x, last);
        EXPECT_LE(camera.focus().x, 110.0f);
        last = camera.focus().x;
    }
    EXPECT_NEAR(camera.focus().x, 110, 0.5f);

    // A new distance settles over time; a snapping jump takes it at once.
    camera.SetDistance(100);
    camera.Step(1.0f / 60);
    EXPECT_GT(o.transform().position().y, 100.5f);
    camera.JumpTo({0, 0, 0}, true);
    EXPECT_NEAR(o.transform().position().y, 100, 1e-3f);
}

}  // namespace
}  // namespace Engine
