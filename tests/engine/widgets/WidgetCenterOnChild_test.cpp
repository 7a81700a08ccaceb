#include "engine/widgets/WidgetCenterOnChild.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetTestScene.h"
#include "engine/widgets/WidgetClip.h"
#include "engine/widgets/WidgetGrid.h"
#include "engine/widgets/WidgetScrollView.h"

namespace Engine {
namespace {

using WidgetTest::Scene;

struct CentringList {
    Scene s;
    GameObject* view = nullptr;
    GameObject* content = nullptr;
    WidgetCenterOnChild* centre = nullptr;
    std::vector<GameObject*> entries;
    std::vector<std::string> centred;
    int finished = 0;

    CentringList() {
        view = &s.Clickable("View", {0, 0}, {1000, 300});
        view->AddComponent<WidgetClip>();
        view->AddComponent<WidgetScrollView>();
        content = &s.Box("Content", {0, 0}, {0, 300}, view);
        auto& grid = content->AddComponent<WidgetGrid>();
        grid.cellSize = {200, 200};
        grid.constraint = GridConstraint::FixedRowCount;
        grid.constraintCount = 1;
        for (int i = 0; i < 6; ++i) entries.push_back(&s.Box("Entry" + std::to_string(i), {0, 0}, {1, 1}, content));
        centre = &content->AddComponent<WidgetCenterOnChild>();
        centre->onCenter = [this](GameObject* g) { centred.push_back(g->name()); };
        centre->onFinished = [this] { ++finished; };
        s.Frame();
    }
    float EntryCentreX(int i) const {
        auto* rt = entries[i]->GetComponent<RectTransform>();
        return rt->LocalToCanvas(rt->rect().center()).x;
    }
    void Settle() {
        for (int i = 0; i < 240 && centre->springing(); ++i) s.Frame();
        s.Frame();
    }
};

TEST(WidgetCenterOnChild, ASlowDragSnapsTheNearestEntryIntoTheCentre) {
    CentringList l;
    // The content box is anchored at the view's centre, entries start at its left edge: entry 0 at 100.
    EXPECT_NEAR(l.EntryCentreX(0), 100, 1e-3);
    // Drag left by 1.9 cells and hold still before letting go: no glide.
    l.s.Drag({0, 0}, {-380, 0}, 40, 10);
    ASSERT_FALSE(l.centred.empty());
    l.Settle();
    const std::string& name = l.centred.back();
    const int index = name.back() - '0';
    EXPECT_EQ(l.centre->centeredObject(), l.entries[index]);
    EXPECT_NEAR(l.EntryCentreX(index), 0, 1e-3);
    // The entry nearest after the drag: entry k is at 100 + 200k - 380.
    EXPECT_EQ(index, 1);
    EXPECT_EQ(l.finished, 1);
    // Past the last entry it snaps to the last.
    l.s.Drag({0, 0}, {-3000, 0}, 60);
    l.Settle();
    EXPECT_EQ(l.centre->centeredObject(), l.entries[5]);
    EXPECT_NEAR(l.EntryCentreX(5), 0, 1e-3);
    EXPECT_EQ(l.finished, 2);
}

TEST(WidgetCenterOnChild, AFlickCarriesFurtherAndCenterOnJumpsOrSprings) {
    CentringList l;
    l.centre->CenterOnImmediately(l.entries[0]);
    l.s.Frame();
    EXPECT_NEAR(l.EntryCentreX(0), 0, 1e-3);
    // A quick 150-unit flick in three frames: the glide carries it past entry 1, the nearest when let go.
    l.s.Drag({0, 0}, {-150, 0}, 3);
    l.Settle();
    GameObject* got = l.centre->centeredObject();
    EXPECT_NE(got, l.entries[0]);
    EXPECT_NE(got, l.entries[1]);
    l.centre->CenterOn(l.entries[4]);
    l.Settle();
    EXPECT_NEAR(l.EntryCentreX(4), 0, 1e-3);
    EXPECT_EQ(l.centred.back(), "Entry4");
}

}  // namespace
}  // namespace Engine
