#include "ui/layout/ScrollView.h"

#include <gtest/gtest.h>

#include "../UiTestWorld.h"
#include "ui/layout/AutoOffset.h"

namespace CustomGame {
namespace {

using Testing::UiWorld;

/// A strip of five 300-wide cells in a container.
struct CenterTest : ::testing::Test {
    UiWorld w;
    Engine::RectTransform* container = nullptr;
    CenterOnChild* center = nullptr;
    std::vector<int> finished;

    void SetUp() override {
        Engine::GameObject& list = w.LayerObject("List", true);
        Engine::GameObject& content = w.world.CreateObject("Content", &list);
        container = &content.AddComponent<Engine::RectTransform>();
        auto& grid = content.AddComponent<Engine::WidgetGrid>();
        grid.cellSize = {300, 300};
        grid.constraint = Engine::GridConstraint::FixedRowCount;
        for (int i = 0; i < 5; ++i)
            w.world.CreateObject("Entry" + std::to_string(i), &content).AddComponent<Engine::RectTransform>();
        center = &list.AddComponent<CenterOnChild>();
        center->ContainerRect = container;
        center->LayoutGroup = &grid;
        center->Finish.push_back([this](int i) { finished.push_back(i); });
        w.Frame();
    }
    /// Ends a drag with the container moved to show position p (positive to the right).
    void DragTo(float p) {
        center->OnBeginDrag({});
        container->anchoredPosition.x = -p;
        center->OnEndDrag({});
    }
};

TEST_F(CenterTest, AnEndedDragSnapsToTheNearestCellAndReportsOnceItArrives) {
    // Padding lets the first and last entries sit in the middle of a 1080-wide screen.
    EXPECT_EQ(center->LayoutGroup->padding.x, 390);
    EXPECT_EQ(center->LayoutGroup->padding.y, 390);
    DragTo(2.4f * 300);
    EXPECT_EQ(center->TargetIndex(), 2);
    DragTo(2.5f * 300);
    EXPECT_EQ(center->TargetIndex(), 3);
    w.Frames(60);
    EXPECT_FLOAT_EQ(container->anchoredPosition.x, -900);  // exactly on the cell
    EXPECT_EQ(finished, std::vector<int>{3});              // once per completed move
    EXPECT_EQ(center->GetCenterNumber(), 3);
    DragTo(9 * 300);
    EXPECT_EQ(center->TargetIndex(), 4);  // past the last: the last
    DragTo(-500);
    EXPECT_EQ(center->TargetIndex(), 0);

    center->QuickGoto(7);
    EXPECT_FLOAT_EQ(container->anchoredPosition.x, -1200);
    EXPECT_EQ(finished.back(), 4);
    center->Goto(1);
    w.Frames(60);
    EXPECT_FLOAT_EQ(container->anchoredPosition.x, -300);
    EXPECT_EQ(finished, (std::vector<int>{3, 4, 1}));
}

TEST(AutoOffsetTest, OffsetsReplaceEachOtherFromTheRememberedPlace) {
    UiWorld w;
    Engine::GameObject& group = w.LayerObject("Group", false);
    auto& rect = *group.GetComponent<Engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
    rect.anchoredPosition = {40, 50};
    auto& adding = group.AddComponent<AutoOffset>();
    adding.Offset(10, 0, 0);  // before creation: the place is remembered first
    adding.Offset(10, 0, 0);
    EXPECT_EQ(rect.anchoredPosition, Engine::Vector2(50, 50));
    group.SetActive(true);
    adding.Offset(0, -20, 0);
    EXPECT_EQ(rect.anchoredPosition, Engine::Vector2(40, 30));

    Engine::GameObject& plain = w.world.CreateObject("Plain");
    plain.transform().SetLocalPosition({1, 2, 3});
    auto& subtracting = plain.AddComponent<AutoOffset>();
    subtracting.IsAdd = false;
    subtracting.Offset(1, 1, 1);
    EXPECT_EQ(plain.transform().localPosition(), Engine::Vector3(0, 1, 2));
}

}  // namespace
}  // namespace CustomGame
