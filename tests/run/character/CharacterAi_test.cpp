// The course dinosaurs: a found one waits still; a wild one runs once the head is near, loses a craze level
// per bullet (its shield showing one marker fewer each time), turns dizzy and shrinks from 2.2 to 1 in 0.6 s,
// slows to a tenth of the head's speed once overtaken and leaves when 70 behind.
#include <gtest/gtest.h>

#include "../RunQueueWorld.h"
#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "engine/scene/Transform.h"
#include "run/character/CharacterElement.h"
#include "run/queue/CharacterController.h"
#include "run/states/RunStateManager.h"
#include "services/platform/ShareManager.h"
#include "services/textures/TextureCache.h"
#include "services/textures/UiPosterTexture.h"

namespace CustomGame {
namespace {

// The head is declared after the world it runs in and so is built later and destroyed earlier.
struct CourseDinosaurs : ::testing::Test {
    Testing::QueueWorld w;
    CharacterController head{CharacterControllerParameters{}, 1};

    /// The first roster dinosaur that matches.
    int Find(bool found, int crazeLevel = -1) {
        const CharacterData& roster = *DataManager::Instance().CharacterData();
        for (int i = 0; i < roster.CharacterCount(); ++i) {
            const CharacterElementData& c = roster.CharacterAt(i);
            // A negative craze level matches any level. The id is returned, not the index in the
            // roster.
            if (c.Finded == found && (crazeLevel < 0 || c.CrazyLevel == crazeLevel)) return c.Id;
        }
        // Tests check for this before they build an element, so that a roster without a match
        // fails there with a clear cause.
        return -1;
    }
    /// A frame of the head and the dinosaur, in play.
    void Step(CharacterElement& e) {
        // One clock tick per step, with the head moved before the dinosaur, so the dinosaur is
        // updated after the head has taken its place for the frame.
        w.Tick();
        head.Update();
        e.Update();
    }
};

TEST_F(CourseDinosaurs, AFoundDinosaurNeverMoves) {
    const int id = Find(true);
    ASSERT_GE(id, 0);
    CharacterElement e(id, 0, 1, nullptr);
    e.Show({60, 0, 5}, {1, 0, 0, 0}, nullptr);
    for (int i = 0; i < 60; ++i) Step(e);
    // An exact comparison: even a tiny drift over the sixty frames would fail.
    EXPECT_EQ(e.ContainerObject->Transform->position(), Engine::Vector3(60, 0, 5));
    EXPECT_EQ(e.Ai->GetAiState(), AiState::StaticShow);
    EXPECT_FALSE(e.ContainerObject->IsViewShown()) << "it waits unseen until it joins";
}

// A level of 3 is asked for so that the count can be followed: two hits leave 2 and then 1 with
// the dinosaur still crazy, the third brings 0 and the dizzy state.
TEST_F(CourseDinosaurs, AWildDinosaurTakesOneBulletPerCrazeLevelThenTurnsDizzyAndShrinks) {
    const int id = Find(false, 3);
    ASSERT_GE(id, 0);
    CharacterElement e(id, 0, 1, nullptr);
    e.Show({100, 0, 0}, {1, 0, 0, 0}, nullptr);
    // Checked before any step, so it is Show itself that opens the section.
    EXPECT_EQ(w.Run().Level->CurLevelType(), RunLevelStateType::SaveCharacter) << "a catch section begins";
    Step(e);
    ASSERT_EQ(e.Ai->GetAiState(), AiState::Crazy);
    EXPECT_EQ(e.Ai->GetScale().x, 2.2f);
    for (int hits = 1; hits <= 2; ++hits) {
        e.OnBulletHit();
        EXPECT_EQ(e.Ai->GetCurCrazeLevel(), 3 - hits);
        EXPECT_EQ(e.Ai->GetAiState(), AiState::Crazy);
    }
    e.OnBulletHit();
    EXPECT_EQ(e.Ai->GetAiState(), AiState::Dizzy);
    EXPECT_EQ(w.Run().Level->CurLevelType(), RunLevelStateType::Normal) << "and ends";
    // The resize runs 0.6 s; the speed is taken at the end of each frame, so it falls short by at most half
    // a frame's full-speed step.
    for (int i = 0; i < 19; ++i) Step(e);
    // The size drops by 1.2 in 0.6 s. A speed that falls evenly from 4 to 0 covers 4 * 0.6 / 2 =
    // 1.2, hence the 4; at 32 frames a second the allowance is about 0.06.
    EXPECT_NEAR(e.Ai->GetScale().x, 1.0f, 4 * Testing::kFrame / 2 + 1e-4f);
    EXPECT_LT(e.Ai->GetScale().x, 1.2f);
    // A bullet that hits a dizzy dinosaur must not take the level below 0.
    e.OnBulletHit();
    EXPECT_EQ(e.Ai->GetCurCrazeLevel(), 0);
}

// Joining has to copy the dinosaur's picture into the poster atlas by the time AddToManager
// returns, as no frame runs between the call and the pixel check.
TEST_F(CourseDinosaurs, AWildDinosaurThatJoinsIsCaughtWithItsPictureReadyForTheSharePause) {
    TextureCache& cache = w.world->CreateObject("TextureCache").AddComponent<TextureCache>();
    cache.CacheConfig.CharacterPath = "Texture/Character";
    cache.CacheConfig.CharacterNum = 51;
    // The cache loads over several calls and returns true when it is done, so the loop stands in
    // for the start-up's frames.
    while (!cache.FirstInit()) {
    }
    ShareManager& share = w.world->CreateObject("ShareManager").AddComponent<ShareManager>();
    // Only its size is used: the poster's single sprite is made as large as a character picture
    // and filled with black, so that a copied picture lines up pixel for pixel.
    const Engine::TexturePtr& any = cache.GetCharacterCache(0);
    const auto atlas = Engine::Atlas::Build(
        "poster", {{"000", std::make_shared<Engine::Texture>(any->width(), any->height(), Engine::Color{0, 0, 0, 1})}});
    ASSERT_TRUE(atlas);
    share.UpdateTexture(std::make_shared<UiPosterTexture>(atlas));

    const int id = Find(false);
    ASSERT_GE(id, 0);
    CharacterElement e(id, 0, 1, nullptr);
    e.Show({60, 0, 5}, {1, 0, 0, 0}, nullptr);
    e.AddToManager();
    EXPECT_EQ(w.Posts(MessageType::CatchNewCharacter), 1u);
    const Engine::AtlasSprite& sprite = *atlas->FindSprite("000");
    // Looked up by the element's CharacterTypeId and not by the id it was built with.
    const Engine::TexturePtr& picture = cache.GetCharacterCache(e.CharacterTypeId);
    const int x = picture->width() / 2, y = picture->height() / 2;
    // The atlas is addressed from the sprite's corner, the picture from its own, so the same x and
    // y name the same point in both.
    EXPECT_EQ(atlas->texture()->GetPixel(sprite.x + x, sprite.y + y), picture->GetPixel(x, y));
    // This test added both singletons, so it releases them itself; otherwise a later test could
    // find instances whose world is gone.
    ShareManager::ReleaseInstance();
    TextureCache::ReleaseInstance();
}

TEST_F(CourseDinosaurs, AnOvertakenWildDinosaurSlowsAndIsHiddenWhenFarBehind) {
    const int id = Find(false);
    ASSERT_GE(id, 0);
    CharacterElement e(id, 0, 1, nullptr);
    e.Show({5, 0, 15}, {1, 0, 0, 0}, nullptr);
    for (int i = 0; i < 12; ++i) Step(e);  // the head passes it
    EXPECT_EQ(e.Ai->GetAiState(), AiState::RunArray);
    // Counted from here, so that earlier posts do not end the loop below.
    const auto hides = w.Posts(MessageType::HideCharacterElement);
    float lastRate = 1;
    // Ten seconds at most, so a dinosaur that never falls far enough behind fails the next check
    // and does not hang the test.
    for (int i = 0; i < 32 * 10 && w.Posts(MessageType::HideCharacterElement) == hides; ++i) {
        // Taken before the step, so that it holds the rate from just before the dinosaur was
        // hidden.
        lastRate = e.Ai->State().CurSpeedScale;
        Step(e);
    }
    EXPECT_EQ(w.Posts(MessageType::HideCharacterElement), hides + 1);
    EXPECT_GT(head.GetControlPosition().x - e.ContainerObject->Transform->position().x, 70.0f);
    EXPECT_NEAR(lastRate, 0.1f, 1e-4f) << "a tenth of the head's speed";
}

TEST_F(CourseDinosaurs, NoSpecialItemsOutsidePlayOrACatchSection) {
    const int id = Find(false);
    CharacterElement e(id, 0, 1, nullptr);
    e.Show({150, 0, 0}, {1, 0, 0, 0}, nullptr);
    // Set after Show, because showing a wild dinosaur can open a catch section by itself and would
    // overwrite the value.
    w.Run().Level->CurShowGroupArray[1] = RunLevelStateType::Normal;
    for (int i = 0; i < 64; ++i) Step(e);
    EXPECT_EQ(e.Ai->State().PlaceSpecialItemLastTime, 0.0f) << "the timer never ran";
    w.Run().Level->CurShowGroupArray[1] = RunLevelStateType::SaveCharacter;
    Step(e);
    // A single frame lasts only 1/32 s, so half a second or more cannot be elapsed time: the step
    // has set a new wait.
    EXPECT_GE(e.Ai->State().PlaceSpecialItemLastTime, 0.5f);
}

}  // namespace
}  // namespace CustomGame
