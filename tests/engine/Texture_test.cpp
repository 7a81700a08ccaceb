/*
 * Checks a texture's PNG round trip and the bounds of block writes.
 */
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

namespace Engine {

TEST(Texture, PngRoundTripKeepsPixelsAndRefusesBlocksThatDoNotFit) {
    Texture t(3, 2, {0, 0, 1, 1});
    t.SetPixel(2, 1, {1, 0.5f, 0, 1});
    auto back = Texture::DecodePng(t.EncodePng());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 3);
    EXPECT_NEAR(back->GetPixel(2, 1).g, 0.5f, 0.01f);
    EXPECT_EQ(back->GetPixel(0, 0), (Color{0, 0, 1, 1}));
    const std::uint8_t block[16] = {};
    // At x 2 the block would need column 3 of a texture three wide; at x 1 it just fits.
    EXPECT_FALSE(t.SetPixels(2, 1, 2, 2, block));
    EXPECT_TRUE(t.SetPixels(1, 0, 2, 2, block));
}

}  // namespace Engine
