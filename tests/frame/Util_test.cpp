#include "frame/util/Util.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/platform/Input.h"

namespace CustomGame {

TEST(Util, PathsPadIdsToThreeDigits) {
    EXPECT_EQ(Util::GetCharacterPrefabPath(7), "Prefab/Character/dino_007");
    EXPECT_EQ(Util::GetCharacterPrefabPath(42), "Prefab/Character/dino_042");
    EXPECT_EQ(Util::GetEduCharacterPrefabPath(350), "Prefab/EduCharacter/dino_350");
    EXPECT_EQ(Util::GetCharacterHeadName(0), "000");
}

TEST(Util, GeometryAndEasing) {
    FloatUnionLong scratch;
    EXPECT_NEAR(Util::QuickSqrt(scratch, 4.0f), 2.0f, 0.01f);
    const Engine::Vector3 e = Engine::EulerFromQuaternion(Util::ColliderRotation({0, 0, 0}, {0, 0, 5}));
    EXPECT_NEAR(e.y, 270.0f, 1e-3);                           // -90 degrees
    EXPECT_FLOAT_EQ(Util::ParaboleLerp(0, 10, 4, 1, 1), 10);  // no 0/0 at the very end
    EXPECT_FLOAT_EQ(Util::ParaboleLerp(0, 10, 4, 0.5f, 0.5f), 4);
    EXPECT_FLOAT_EQ(Util::ParaboleLerp(0, 10, 4, 0.5f, 0.75f), 7);
    Engine::Input::FrameInput input;
    input.screenSize = {540, 960};
    Engine::Input::BeginFrame(input);
    const auto centre = Util::RealScreenPosition({270, 480, 0});
    EXPECT_EQ(centre, (Engine::Vector3{0, 0, 0}));
}

TEST(Util, RandomIntArrayIsDistinctAndEndsEvenOnTooSmallARange) {
    Engine::Random::Seed(3);
    const auto values = Util::GenerateRandomIntArray(0, 5, 3);
    EXPECT_EQ(std::set<int>(values.begin(), values.end()).size(), 3u);
    const auto repeats = Util::GenerateRandomIntArray(0, 2, 3);  // logs, and still gives three values
    ASSERT_EQ(repeats.size(), 3u);
    for (int v : repeats) EXPECT_TRUE(v == 0 || v == 1);
}

}  // namespace CustomGame
