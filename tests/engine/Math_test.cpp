/*
 * Checks that Euler angles survive the trip through a quaternion, and that damped motion settles
 * on its target without passing it.
 */
#include "engine/core/Math.h"

#include <gtest/gtest.h>

namespace Engine {

TEST(Math, EulerRoundTripsAndAppliesZThenXThenY) {
    const Vector3 angles{30, 45, 60};
    const Vector3 back = EulerFromQuaternion(QuaternionFromEuler(angles));
    EXPECT_NEAR(back.x, 30, 1e-3);
    EXPECT_NEAR(back.y, 45, 1e-3);
    EXPECT_NEAR(back.z, 60, 1e-3);
    // Yaw of 90 turns +z towards +x (left-handed, y up).
    const Vector3 f = QuaternionFromEuler({0, 90, 0}) * kForward;
    EXPECT_NEAR(f.x, 1, 1e-5);
    EXPECT_NEAR(f.z, 0, 1e-5);
}

TEST(Math, SmoothDampReachesTargetWithoutOvershoot) {
    float v = 0, x = 0;
    // The velocity in v carries over between calls; 600 steps make ten seconds, against a
    // smoothing time of 0.3.
    for (int i = 0; i < 600; ++i) {
        x = SmoothDamp(x, 10, v, 0.3f, 1.0f / 60);
        ASSERT_LE(x, 10.0f);
    }
    EXPECT_NEAR(x, 10, 1e-3);
}

}  // namespace Engine
