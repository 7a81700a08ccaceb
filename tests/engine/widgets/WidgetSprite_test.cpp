/*
 * Checks the geometry a sprite builds for sliced and filled drawing, and the interface atlas it
 * draws from. The geometry tests use a small atlas built in memory, so the expected edges can be
 * worked out by hand. Each one lays out the scene, changes the sprite or its box, and reads
 * Geometry() again; a change of box size needs another Layout first. The atlas test loads the
 * shipped art instead and checks names, borders, sizes and packing.
 */
#include "engine/widgets/WidgetSprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "WidgetTestScene.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

using WidgetTest::Scene;

// A 40x20 picture with borders 10 left, 4 bottom, 6 right, 8 top.
AtlasPtr TestAtlas() {
    auto pic = std::make_shared<Texture>(40, 20, Color{1, 0, 0, 1});
    auto dot = std::make_shared<Texture>(8, 8, Color{0, 1, 0, 1});
    return Atlas::Build("Test", {{"box", pic, {10, 4, 6, 8}}, {"dot", dot, {}}}, 1, 2);
}

// The distinct x positions of all vertices. The set folds shared edges together, so it lists the
// column boundaries in order; Ys does the same for rows.
std::set<float> Xs(const WidgetGeometry& g) {
    std::set<float> xs;
    for (const auto& v : g.vertices) xs.insert(v.position.x);
    return xs;
}
std::set<float> Ys(const WidgetGeometry& g) {
    std::set<float> ys;
    for (const auto& v : g.vertices) ys.insert(v.position.y);
    return ys;
}

TEST(WidgetSprite, NineSliceKeepsCornersAndStretchesTheMiddle) {
    Scene s;
    auto atlas = TestAtlas();
    const AtlasSprite* box = atlas->FindSprite("box");
    ASSERT_TRUE(box);
    GameObject& o = s.Box("Panel", {0, 0}, {200, 100});
    auto& sprite = o.AddComponent<WidgetSprite>();
    sprite.SetAtlas(atlas);
    sprite.SetSprite("box");
    sprite.SetType(SpriteType::Sliced);
    s.system.Layout(s.screen);

    const WidgetGeometry& g = sprite.Geometry();
    EXPECT_EQ(g.QuadCount(), 9u);
    // The box spans -100 to 100. The left border of 10 ends at -90 and the right one of 6 starts
    // at 94; in y, 4 and 8 give -46 and 42.
    EXPECT_EQ(Xs(g), (std::set<float>{-100, -90, 94, 100}));
    EXPECT_EQ(Ys(g), (std::set<float>{-50, -46, 42, 50}));
    // The corner at the bottom left samples exactly the picture's bottom-left border block.
    const float W = static_cast<float>(atlas->texture()->width()), H = static_cast<float>(atlas->texture()->height());
    // Without this flag the loop would pass even if no vertex lay at that corner.
    bool found = false;
    for (const auto& v : g.vertices)
        if (v.position == Vector2{-90, -46}) {
            found = true;
            EXPECT_NEAR(v.uv.x, (box->x + 10) / W, 1e-6);
            // Texture rows count downward, so the picture's bottom edge is at box->y + 20 and the
            // top of its bottom border 4 rows above, at box->y + 16.
            EXPECT_NEAR(v.uv.y, (box->y + 20 - 4) / H, 1e-6);
        }
    EXPECT_TRUE(found);

    // Smaller than its borders: they shrink evenly and the empty middle column is left out.
    o.GetComponent<RectTransform>()->sizeDelta = {8, 100};
    s.system.Layout(s.screen);
    const WidgetGeometry& small = sprite.Geometry();
    EXPECT_EQ(small.QuadCount(), 6u);
    // Borders of 10 + 6 = 16 must fit into 8, so they halve to 5 and 3 and meet at -4 + 5 = 1. Two
    // columns by three rows leave 6 quads.
    EXPECT_EQ(Xs(small), (std::set<float>{-4, -4 + 8 * 10.0f / 16, 4}));
}

TEST(WidgetSprite, FillsShowTheirAmount) {
    Scene s;
    GameObject& o = s.Box("Bar", {0, 0}, {200, 100});
    auto& sprite = o.AddComponent<WidgetSprite>();
    sprite.SetAtlas(TestAtlas());
    sprite.SetSprite("box");
    sprite.SetType(SpriteType::Filled);
    s.system.Layout(s.screen);
    auto area = [&] {
        float a = 0;
        const auto& g = sprite.Geometry();
        for (std::size_t i = 0; i < g.indices.size(); i += 3) {
            const Vector2 p = g.vertices[g.indices[i]].position, q = g.vertices[g.indices[i + 1]].position,
                          r = g.vertices[g.indices[i + 2]].position;
            // Half the cross product of two edges is the triangle's area. The absolute value makes
            // winding irrelevant; overlapping triangles would be counted twice.
            a += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
        }
        return a;
    };
    sprite.SetFillAmount(0.25f);
    // A quarter of 200 is 50, so the fill runs from -100 to -50; inverted, it covers the last 50
    // instead.
    EXPECT_EQ(Xs(sprite.Geometry()), (std::set<float>{-100, -50}));
    sprite.SetFillInvert(true);
    EXPECT_EQ(Xs(sprite.Geometry()), (std::set<float>{50, 100}));
    sprite.SetFillInvert(false);
    sprite.SetFillDirection(FillDirection::Vertical);
    // A quarter of the height of 100, filled from the bottom.
    EXPECT_EQ(Ys(sprite.Geometry()), (std::set<float>{-50, -25}));
    sprite.SetFillDirection(FillDirection::Radial360);
    for (float amount : {0.125f, 0.25f, 0.5f, 0.875f, 1.0f}) {
        sprite.SetFillAmount(amount);
        // Sweeps ending on a corner or an edge centre of a square cover that share of it.
        o.GetComponent<RectTransform>()->sizeDelta = {100, 100};
        s.system.Layout(s.screen);
        // For 0.125 the sweep is 45 degrees and ends on a corner: a triangle with legs of 50, area
        // 1250, an eighth of 10000.
        EXPECT_NEAR(area(), 100 * 100 * amount, 1.0f) << amount;
    }
    // A quarter sweeps the top right quadrant: clockwise from straight up.
    sprite.SetFillAmount(0.25f);
    // The box is centred on the origin, so that quadrant has no negative coordinates beyond
    // rounding.
    for (const auto& v : sprite.Geometry().vertices) EXPECT_TRUE(v.position.x >= -1e-3f && v.position.y >= -1e-3f);
    sprite.SetFillAmount(0);
    EXPECT_TRUE(sprite.Geometry().indices.empty());
}

TEST(WidgetAtlas, TheInterfaceArtLoadsAsOneAtlasWithItsBorders) {
    Resources::SetRoot((std::filesystem::path(VARROLIN_TEST_FIXTURES).parent_path().parent_path() / "assets").string());
    // The error counter is shared, so the test compares with its value before loading and does not
    // expect zero.
    const int errors = Log::ErrorCount();
    auto atlas = Atlas::Load("Atlas/Ui");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(Log::ErrorCount(), errors);
    for (const char* name : {"panel_cream", "button_main", "button_secondary", "button_round", "progress_track",
                             "progress_fill", "icon_coin", "icon_gem", "icon_close", "icon_back"})
        EXPECT_TRUE(atlas->FindSprite(name)) << name;
    EXPECT_EQ(atlas->FindSprite("panel_cream")->border, (Vector4{56, 56, 56, 56}));
    // Touch targets of at least 120 units.
    EXPECT_GE(atlas->FindSprite("button_main")->size.y, 120);
    EXPECT_GE(atlas->FindSprite("button_round")->size.x, 120);
    EXPECT_EQ(Atlas::Load("Atlas/Ui"), atlas);  // cached while held
    // Sprites do not overlap in the texture.
    const auto& sp = atlas->sprites();
    // Visits each pair once. Two sprites are apart if one ends at or before the other's start in x
    // or in y, so touching edges are allowed.
    for (std::size_t i = 0; i < sp.size(); ++i)
        for (std::size_t j = i + 1; j < sp.size(); ++j)
            EXPECT_TRUE(sp[i].x + sp[i].width <= sp[j].x || sp[j].x + sp[j].width <= sp[i].x ||
                        sp[i].y + sp[i].height <= sp[j].y || sp[j].y + sp[j].height <= sp[i].y)
                << sp[i].name << " " << sp[j].name;
}

}  // namespace
}  // namespace Engine
