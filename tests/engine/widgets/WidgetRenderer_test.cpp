#include "engine/widgets/WidgetRenderer.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "WidgetTestScene.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/widgets/WidgetButton.h"
#include "engine/widgets/WidgetClip.h"
#include "engine/widgets/WidgetLabel.h"
#include "engine/widgets/WidgetSprite.h"

namespace Engine {
namespace {

using WidgetTest::Scene;

/// A hidden window with its GL ES 3 context, made once and kept for the test program's life: tearing the
/// driver down leaves its own allocations looking leaked.
GraphicsDevice* Device(int w, int h, std::string& error) {
    static GraphicsDevice* device = [&]() -> GraphicsDevice* {
        auto created = GraphicsDevice::Create(w, h, false, "widget test");
        error = created.error;
        return created.device.release();
    }();
    return device;
}

/// The game's own assets, for their atlases.
void UseShippedAssets() {
    Resources::SetRoot((std::filesystem::path(VARROLIN_TEST_FIXTURES).parent_path().parent_path() / "assets").string());
}

/// One frame of the scene's layout, then its widgets drawn over a plain background.
void DrawOver(Scene& s, WidgetRenderer& renderer, Color background, int w, int h) {
    s.Frame();
    glViewport(0, 0, w, h);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT);
    renderer.Draw();
}

TEST(WidgetRenderer, DrawsAPanelWithAChineseLabelAndAButton) {
    constexpr int W = 540, H = 960;
    std::string error;
    GraphicsDevice* device = Device(W, H, error);
    ASSERT_TRUE(device) << error;
    ASSERT_EQ(device->DrawableSize().width, W);
    UseShippedAssets();
    auto atlas = Atlas::Load("Atlas/Ui");
    ASSERT_TRUE(atlas);

    Scene s;
    WidgetRenderer renderer(s.system);
    GameObject& panel = s.Box("Panel", {0, 100}, {800, 900});
    auto& panelSprite = panel.AddComponent<WidgetSprite>();
    panelSprite.SetAtlas(atlas);
    panelSprite.SetSprite("panel_cream");
    panelSprite.SetType(SpriteType::Sliced);

    GameObject& title = s.Box("Title", {0, 250}, {700, 200}, &panel);
    auto& label = title.AddComponent<WidgetLabel>();
    label.fontSize = 96;
    label.outlineWidth = 8;
    label.outlineColor = {0.35f, 0.23f, 0.13f, 1};
    label.SetText("恐龙快跑", true);

    GameObject& button = s.Box("Play", {0, -250}, {480, 160}, &panel);
    auto& buttonSprite = button.AddComponent<WidgetSprite>();
    buttonSprite.SetAtlas(atlas);
    buttonSprite.SetSprite("button_main");
    buttonSprite.SetType(SpriteType::Sliced);
    button.AddComponent<WidgetCollider>();
    button.AddComponent<WidgetButton>();
    GameObject& coin = s.Box("Coin", {-160, 0}, {96, 96}, &button);
    auto& coinSprite = coin.AddComponent<WidgetSprite>();
    coinSprite.SetAtlas(atlas);
    coinSprite.SetSprite("icon_coin");

    DrawOver(s, renderer, {0.30f, 0.62f, 0.85f, 1}, W, H);
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    // Panel and button share the atlas; the label's glyphs sit between them: sprite, text, sprites.
    EXPECT_EQ(renderer.drawCalls(), 3);
    const Texture shot = *device->ReadPixels();

    auto at = [&](Vector2 canvas) {
        const Vector2 p = s.Pixel(canvas);
        return shot.GetPixel(static_cast<int>(p.x), H - 1 - static_cast<int>(p.y));
    };
    // The sky shows outside the panel.
    EXPECT_NEAR(at({-500, -850}).b, 0.85f, 0.02f);
    // Cream inside the panel, between the title and the button.
    const Color cream = at({0, 50});
    EXPECT_GT(cream.r, 0.9f);
    EXPECT_GT(cream.g, 0.85f);
    EXPECT_LT(cream.b, 0.9f);
    // The thick dark outline at the panel's left edge.
    const Color edge = at({-400 + 8, 100});
    EXPECT_LT(edge.r, 0.45f);
    // The button face is bright yellow-orange.
    const Color face = at({60, -150});
    EXPECT_GT(face.r, 0.9f);
    EXPECT_GT(face.g, 0.6f);
    EXPECT_LT(face.b, 0.4f);
    // The title has white fill and dark outline pixels inside its printed box.
    const WidgetRect box = label.printedRect();
    int white = 0, dark = 0;
    for (float y = box.min.y; y < box.max.y; y += 2)
        for (float x = box.min.x; x < box.max.x; x += 2) {
            const Color c = at(Vector2{x, y} + Vector2{0, 350});
            if (c.r > 0.95f && c.g > 0.95f && c.b > 0.95f) ++white;
            if (c.r < 0.45f && c.g < 0.35f) ++dark;
        }
    EXPECT_GT(white, 200);
    EXPECT_GT(dark, 200);

    // A clipped list draws only inside its view.
    GameObject& view = s.Box("View", {0, -700}, {400, 200});
    view.AddComponent<WidgetClip>();
    GameObject& strip = s.Box("Strip", {0, 0}, {1000, 100}, &view);
    auto& stripSprite = strip.AddComponent<WidgetSprite>();
    stripSprite.SetAtlas(atlas);
    stripSprite.SetSprite("progress_fill");
    glClear(GL_COLOR_BUFFER_BIT);
    renderer.Draw();
    const Texture clipped = *device->ReadPixels();
    auto clippedAt = [&](Vector2 canvas) {
        const Vector2 p = s.Pixel(canvas);
        return clipped.GetPixel(static_cast<int>(p.x), H - 1 - static_cast<int>(p.y));
    };
    EXPECT_GT(clippedAt({150, -700}).g, 0.6f);  // inside the view: the green bar
    EXPECT_LT(clippedAt({150, -700}).b, 0.5f);
    EXPECT_NEAR(clippedAt({300, -700}).b, 0.85f, 0.02f);  // beyond it: the sky
    view.SetActive(false);

    // A faded panel draws everything under it faded.
    panel.GetComponent<RectTransform>()->alpha = 0;
    glClear(GL_COLOR_BUFFER_BIT);
    renderer.Draw();
    EXPECT_EQ(renderer.drawCalls(), 0);
}

}  // namespace
// Once drawn, an interface atlas keeps no CPU copy; a sprite patched afterwards still reaches the screen, and
// when its renderer goes the atlas takes its pixels back, patch included, so that a new renderer can draw it.
TEST(WidgetRenderer, AnAtlasLivesOnTheGpuOnceDrawnTakesPatchesAndComesBackWhenItsRendererGoes) {
    constexpr int W = 540, H = 960;
    std::string error;
    GraphicsDevice* device = Device(W, H, error);
    ASSERT_TRUE(device) << error;
    UseShippedAssets();
    auto atlas = Atlas::Load("Atlas/Ui");
    ASSERT_TRUE(atlas);
    const AtlasSprite* coin = atlas->FindSprite("icon_coin");
    const AtlasSprite* panel = atlas->FindSprite("panel_cream");
    ASSERT_TRUE(coin && panel);
    const Texture& pixels = *atlas->texture();
    const Color panelCentre = pixels.GetPixel(panel->x + panel->width / 2, panel->y + panel->height / 2);
    const Texture red(coin->width, coin->height, {1, 0, 0, 1});
    const int errors = Log::ErrorCount();

    auto drawCoin = [&](bool patch) {
        WidgetTest::Scene s;
        WidgetRenderer renderer(s.system);
        auto& sprite = s.Box("Coin", {0, 0}, {300, 300}).AddComponent<WidgetSprite>();
        sprite.SetAtlas(atlas);
        sprite.SetSprite("icon_coin");
        DrawOver(s, renderer, {0, 0, 1, 1}, W, H);
        EXPECT_TRUE(pixels.released());
        EXPECT_EQ(pixels.data(), nullptr);
        if (patch) {
            EXPECT_TRUE(atlas->ReplaceSprite("icon_coin", red));
            glClear(GL_COLOR_BUFFER_BIT);
            renderer.Draw();
        }
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        const Vector2 p = s.Pixel({0, 0});
        return device->ReadPixels()->GetPixel(static_cast<int>(p.x), H - 1 - static_cast<int>(p.y));
    };
    const Color patched = drawCoin(true);
    EXPECT_GT(patched.r, 0.95f);
    EXPECT_LT(patched.g + patched.b, 0.1f);

    EXPECT_FALSE(pixels.released());
    EXPECT_EQ(pixels.GetPixel(coin->x + coin->width / 2, coin->y + coin->height / 2), (Color{1, 0, 0, 1}));
    EXPECT_EQ(pixels.GetPixel(panel->x + panel->width / 2, panel->y + panel->height / 2), panelCentre);

    const Color again = drawCoin(false);
    EXPECT_GT(again.r, 0.95f);
    EXPECT_LT(again.g + again.b, 0.1f);
    EXPECT_EQ(Log::ErrorCount(), errors);
}

}  // namespace Engine
