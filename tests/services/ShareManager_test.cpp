/*
 * Checks the capture rectangle on two screen sizes, both measured against a 1080 x 1920 layout.
 */
#include "services/platform/ShareManager.h"

#include <gtest/gtest.h>

namespace CustomGame {
namespace {

TEST(ShareManager, TheCaughtDinosaurPictureSitsAHundredReferencePixelsAboveTheCentre) {
    struct Case {
        float width, height;
        Engine::Rect rect;
    };
    // The scale comes from the height alone. The 1300 is 1500 - 2 * 100: halving the rest of the
    // height centres the picture and moves it by 100 scaled pixels, so 1920 gives (1920 - 1300) /
    // 2 = 310.
    const float a = 2048.0f / 1920;
    for (const Case& c : {Case{1080, 1920, {40, 310, 1000, 1500}},
                          Case{1536, 2048, {(1536 - 1000 * a) / 2, (2048 - 1300 * a) / 2, 1000 * a, 1500 * a}}}) {
        const Engine::Rect r = ShareManager::CharacterCaptureRect(c.width, c.height);
        EXPECT_NEAR(r.x, c.rect.x, 1e-3);
        EXPECT_NEAR(r.y, c.rect.y, 1e-3);
        EXPECT_NEAR(r.width, c.rect.width, 1e-3);
        EXPECT_NEAR(r.height, c.rect.height, 1e-3);
    }
    // 1536 x 2048: a 1066 x 1600 picture from (234.67, 330.67).
    const Engine::Rect r = ShareManager::CharacterCaptureRect(1536, 2048);
    EXPECT_EQ(int(r.width), 1066);
    EXPECT_EQ(int(r.height), 1600);
    EXPECT_NEAR(r.x, 234.67, 0.01);
    EXPECT_NEAR(r.y, 330.67, 0.01);
}

}  // namespace
}  // namespace CustomGame
