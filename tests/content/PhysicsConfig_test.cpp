#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

// The shipped layer table: the course's rules live in who meets whom.
TEST(PhysicsConfig, ShippedLayersCarryTheCourseRules) {
    const std::string root = Engine::Resources::Root();
    Engine::Resources::SetRoot(VARROLIN_TEST_FIXTURES "/../../assets");
    Engine::PhysicsWorld physics;
    const int errors = Engine::Log::ErrorCount();
    ASSERT_TRUE(physics.LoadConfig());
    EXPECT_EQ(Engine::Log::ErrorCount(), errors);
    auto meets = [&](const char* a, const char* b) {
        return physics.LayersMeet(physics.NameToLayer(a), physics.NameToLayer(b));
    };
    EXPECT_TRUE(meets("Head", "Pickup"));
    EXPECT_TRUE(meets("Body", "Hazard"));
    EXPECT_TRUE(meets("Shot", "Join"));
    EXPECT_FALSE(meets("Head", "Hazard"));  // only bodies die
    EXPECT_FALSE(meets("Pickup", "Body"));  // only the head collects
    EXPECT_FALSE(meets("Ram", "Body"));     // monkeys and the rolling rock spare the queue
    EXPECT_FLOAT_EQ(physics.gravity().y, -98.1f);
    Engine::Resources::SetRoot(root);
}

}  // namespace
