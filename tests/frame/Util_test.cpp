/*
 * Covers the shared helpers one group at a time: prefab paths, geometry and easing, random picks,
 * animator setters, tag checks and picture loading. Several of them depend on process-wide state
 * such as the random seed, the input frame or the resource root, so the tests set that state
 * first.
 */
#include "frame/util/Util.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>

#include "data/types/ObjectType.h"
#include "data/types/TagType.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Input.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"

namespace CustomGame {

// Padding only fills up short ids: 7 becomes 007 and 42 becomes 042, while 350 already has three
// digits and stays as it is.
TEST(Util, PathsPadIdsToThreeDigits) {
    EXPECT_EQ(Util::GetCharacterPrefabPath(7), "Prefab/Character/dino_007");
    EXPECT_EQ(Util::GetCharacterPrefabPath(42), "Prefab/Character/dino_042");
    EXPECT_EQ(Util::GetEduCharacterPrefabPath(350), "Prefab/EduCharacter/dino_350");
    EXPECT_EQ(Util::GetCharacterHeadName(0), "000");
}

TEST(Util, GeometryAndEasing) {
    FloatUnionLong scratch;
    // The wide tolerance allows for an approximate root.
    EXPECT_NEAR(Util::QuickSqrt(scratch, 4.0f), 2.0f, 0.01f);
    const Engine::Vector3 e = Engine::EulerFromQuaternion(Util::ColliderRotation({0, 0, 0}, {0, 0, 5}));
    EXPECT_NEAR(e.y, 270.0f, 1e-3);                           // -90 degrees
    EXPECT_FLOAT_EQ(Util::ParaboleLerp(0, 10, 4, 1, 1), 10);  // no 0/0 at the very end
    EXPECT_FLOAT_EQ(Util::ParaboleLerp(0, 10, 4, 0.5f, 0.5f), 4);
    // The curve passes through 4 at time 0.5. Time 0.75 is halfway from there to the end, so the
    // result is halfway from 4 to 10.
    EXPECT_FLOAT_EQ(Util::ParaboleLerp(0, 10, 4, 0.5f, 0.75f), 7);
    Engine::Input::FrameInput input;
    input.screenSize = {540, 960};
    Engine::Input::BeginFrame(input);
    // 270 and 480 are half of the screen size set above, so this point has to map to the origin.
    const auto centre = Util::RealScreenPosition({270, 480, 0});
    EXPECT_EQ(centre, (Engine::Vector3{0, 0, 0}));
}

TEST(Util, RandomIntArrayIsDistinctAndEndsEvenOnTooSmallARange) {
    // A fixed seed makes the picks the same on every run.
    Engine::Random::Seed(3);
    const auto values = Util::GenerateRandomIntArray(0, 5, 3);
    EXPECT_EQ(std::set<int>(values.begin(), values.end()).size(), 3u);
    // The upper bound is excluded, so this range holds only 0 and 1 and three distinct values
    // cannot exist. The call must still return, with a repeat, rather than search forever.
    const auto repeats = Util::GenerateRandomIntArray(0, 2, 3);  // logs, and still gives three values
    ASSERT_EQ(repeats.size(), 3u);
    for (int v : repeats) EXPECT_TRUE(v == 0 || v == 1);
}

TEST(Util, AnimatorSettersActOnlyOnAnInitialisedAnimator) {
    Engine::World world;
    Engine::AnimationSystem system;
    bool ok = false;
    // The controller declares one parameter of each kind that the setters below write: int, float
    // and bool.
    auto controller = Engine::AnimatorController::FromJson(nlohmann::json::parse(R"({
      "parameters": [ { "name": "state", "type": "int" }, { "name": "speedScale", "type": "float" },
                      { "name": "dead", "type": "bool" } ],
      "entry": "Idle", "states": [ { "name": "Idle", "loop": true } ] })"),
                                                           "test.json", &ok);
    ASSERT_TRUE(ok);
    Engine::GameObject& dino = world.CreateObject("Dino");
    // Switched off before the animator is added, so the animator stays uninitialised and the first
    // setter calls have to be refused.
    dino.SetActive(false);
    auto& animator = dino.AddComponent<Engine::Animator>();
    animator.SetController(controller);
    const int state = Engine::Animator::StringToHash("state");
    EXPECT_FALSE(Util::AnimatorSetInteger(animator, state, 2));
    EXPECT_FALSE(Util::AnimatorSetBool(animator, "dead", true));
    // Switching the object on initialises the animator, and from here the same setter calls
    // succeed.
    dino.SetActive(true);
    EXPECT_EQ(animator.GetInteger(state), 0);  // nothing was kept from while it was off
    EXPECT_TRUE(Util::AnimatorSetInteger(animator, state, 2));
    EXPECT_TRUE(Util::AnimatorSetFloat(animator, "speedScale", 1.5f));
    EXPECT_TRUE(Util::AnimatorSetBool(animator, "dead", true));
    EXPECT_EQ(animator.GetInteger(state), 2);
    EXPECT_EQ(animator.GetFloat(Engine::Animator::StringToHash("speedScale")), 1.5f);
    EXPECT_TRUE(animator.GetBool(Engine::Animator::StringToHash("dead")));

    dino.SetTag("Tree");
    EXPECT_TRUE(Util::TagCompare(dino.transform(), TagType::Tree));
    EXPECT_FALSE(Util::TagCompare(dino.transform(), TagType::Bull));
    // The same check also takes a component and uses the tag of the object it sits on.
    EXPECT_TRUE(Util::TagCompare(dino.AddComponent<Engine::BoxCollider>(), TagType::Tree));
}

TEST(Util, NumberedPicturesEndAtTheFirstMissingOneWithoutAnError) {
    // The resource root is process-wide, so the old one is kept here and put back at the end.
    const std::string oldRoot = Engine::Resources::Root();
    Engine::Resources::SetRoot(std::string(VARROLIN_TEST_FIXTURES) + "/assets");
    // Counted before the lookups, so the later comparison shows that running out of numbered
    // pictures logged no error.
    const int errors = Engine::Log::ErrorCount();
    EXPECT_EQ(Util::CacheTexture("Texture", 0), nullptr);
    EXPECT_TRUE(Util::CacheTextureColor("Texture", 0).empty());
    const auto all = Util::CacheAllTexture("Texture");
    const auto colors = Util::CacheAllTextureColor("Texture");
    EXPECT_EQ(Engine::Log::ErrorCount(), errors);
    ASSERT_EQ(all.size(), 2u);  // dot.png and leaf.svg, by name
    ASSERT_EQ(colors.size(), 2u);
    // Four values for each pixel of the matching picture.
    EXPECT_EQ(colors[0].size(), std::size_t(all[0]->width() * all[0]->height() * 4));
    // Compares pointers, not contents: a second load would give an equal picture at another
    // address.
    EXPECT_EQ(Util::GetTexture("Texture/dot"), all[0]);  // the cache shares one load
    Engine::Resources::SetRoot(oldRoot);
}

}  // namespace CustomGame
