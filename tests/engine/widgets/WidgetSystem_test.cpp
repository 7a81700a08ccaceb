#include "engine/widgets/WidgetSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetTestScene.h"
#include "engine/widgets/UiEventListener.h"
#include "engine/widgets/WidgetButton.h"
#include "engine/widgets/WidgetClip.h"
#include "engine/widgets/WidgetGrid.h"
#include "engine/widgets/WidgetScrollView.h"

namespace Engine {
namespace {

using WidgetTest::Scene;

struct Clicks {
    std::vector<std::string> got;
    void Listen(GameObject& o) {
        UiEventListener::Get(o).onClick = [this](GameObject& g) { got.push_back(g.name()); };
    }
};

TEST(WidgetPointer, TopmostColliderGetsTheClickAndACoveredOneGetsNothing) {
    Scene s;
    GameObject& back = s.Clickable("Back", {0, 0}, {400, 400});
    GameObject& front = s.Clickable("Front", {100, 0}, {200, 200});       // later sibling: drawn above
    GameObject& inside = s.Clickable("Inside", {0, 0}, {50, 50}, &back);  // child of Back, below Front
    Clicks clicks;
    for (GameObject* o : {&back, &front, &inside}) clicks.Listen(*o);

    s.Tap({100, 0});   // Front over Back
    s.Tap({-150, 0});  // only Back
    s.Tap({0, 0});     // Inside is covered by Front there
    s.Tap({-20, 0});   // Inside, outside Front
    s.Tap({500, 0});   // nothing
    EXPECT_EQ(clicks.got, (std::vector<std::string>{"Front", "Back", "Front", "Inside"}));

    // A disabled button still covers what is under it, and is not clicked itself.
    front.AddComponent<WidgetButton>().SetIsEnabled(false);
    s.Tap({100, 0});
    EXPECT_EQ(clicks.got.size(), 4u);
    // Switched off, it no longer covers anything.
    front.SetActive(false);
    s.Tap({100, 0});
    EXPECT_EQ(clicks.got.back(), "Back");
}

TEST(WidgetPointer, ReleasingElsewhereIsNoClickAndAPressShowsOnTheButton) {
    Scene s;
    GameObject& a = s.Clickable("A", {-200, 0}, {200, 200});
    s.Clickable("B", {200, 0}, {200, 200});
    auto& button = a.AddComponent<WidgetButton>();
    Clicks clicks;
    clicks.Listen(a);
    s.Frame({Touch{0, s.Pixel({-200, 0}), {0, 0}, TouchPhase::Began}});
    EXPECT_TRUE(button.pressed());
    for (int i = 0; i < 10; ++i) s.Frame({Touch{0, s.Pixel({-200, 0}), {0, 0}, TouchPhase::Stationary}});
    EXPECT_NEAR(a.transform().localScale().x, button.pressedScale, 1e-4);
    s.Frame({Touch{0, s.Pixel({200, 0}), {0, 0}, TouchPhase::Ended}});
    EXPECT_FALSE(button.pressed());
    EXPECT_TRUE(clicks.got.empty());
}

TEST(WidgetPointer, DragOnAnEntryScrollsItsListAndCancelsTheEntrysClick) {
    Scene s;
    GameObject& view = s.Clickable("View", {0, 0}, {600, 300});
    view.AddComponent<WidgetClip>();
    auto& scroll = view.AddComponent<WidgetScrollView>();
    scroll.restrictWithinBounds = false;
    GameObject& content = s.Box("Content", {0, 0}, {0, 300}, &view);
    scroll.SetContent(content.GetComponent<RectTransform>());
    GameObject& entry = s.Clickable("Entry", {0, 0}, {200, 200}, &content);
    Clicks clicks;
    clicks.Listen(entry);

    s.Drag({0, 0}, {-120, 0}, 4);
    EXPECT_TRUE(clicks.got.empty());
    EXPECT_LT(content.GetComponent<RectTransform>()->anchoredPosition.x, -119.0f);
    // Outside the clip rectangle the entry cannot be hit.
    entry.GetComponent<RectTransform>()->anchoredPosition = {400, 0};
    content.GetComponent<RectTransform>()->anchoredPosition = {0, 0};
    scroll.StopMomentum();
    s.Tap({400, 0});
    EXPECT_TRUE(clicks.got.empty());
    s.Tap({0, 0});
    EXPECT_TRUE(clicks.got.empty());
}

TEST(WidgetLayout, AnchorsPivotAndGridPlaceBoxesInTheReferenceFrame) {
    Scene s;
    // A wider picture than 9:16 keeps the 1920 height and shows more width.
    s.screen = {1200, 960};
    s.system.Layout(s.screen);
    auto* canvas = s.root->GetComponent<Canvas>();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    EXPECT_FLOAT_EQ(canvas->size().x, 2400);
    s.screen = {540, 960};

    GameObject& bar = s.Box("TopBar", {0, -20}, {0, 160});
    auto& rt = *bar.GetComponent<RectTransform>();
    rt.anchorMin = {0, 1};
    rt.anchorMax = {1, 1};
    rt.pivot = {0.5f, 1};
    GameObject& grid = s.Box("Grid", {0, 0}, {500, 500});
    auto& g = grid.AddComponent<WidgetGrid>();
    g.cellSize = {100, 80};
    g.spacing = {10, 20};
    g.padding = {5, 0, 7, 0};
    g.constraint = GridConstraint::FixedColumnCount;
    g.constraintCount = 3;
    std::vector<GameObject*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&s.Box("Cell" + std::to_string(i), {0, 0}, {1, 1}, &grid));
    cells[1]->SetActive(false);  // inactive children take no cell
    s.system.Layout(s.screen);

    EXPECT_EQ(rt.size(), (Vector2{1080, 160}));
    const Vector2 barTop = rt.LocalToCanvas({0, rt.rect().max.y});
    EXPECT_NEAR(barTop.y, 960 - 20, 1e-3);
    // Cell 3 (the fourth active child) starts the second row.
    auto* c3 = cells[4]->GetComponent<RectTransform>();
    EXPECT_EQ(c3->size(), (Vector2{100, 80}));
    const Vector2 topLeft = c3->LocalToCanvas(c3->rect().min + Vector2{0, 80});
    EXPECT_NEAR(topLeft.x, -250 + 5, 1e-3);
    EXPECT_NEAR(topLeft.y, 250 - 7 - 80 - 20, 1e-3);
    EXPECT_EQ(g.contentSize(), (Vector2{5 + 3 * 100 + 20, 7 + 2 * 80 + 20}));
    // Draw order follows the hierarchy: the grid's cells after the bar, parents before children.
    EXPECT_LT(rt.drawOrder(), grid.GetComponent<RectTransform>()->drawOrder());
    EXPECT_LT(grid.GetComponent<RectTransform>()->drawOrder(), c3->drawOrder());
}

}  // namespace
}  // namespace Engine
