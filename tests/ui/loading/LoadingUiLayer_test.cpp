#include "ui/loading/LoadingUiLayer.h"

#include <gtest/gtest.h>

#include <set>

#include "../UiTestWorld.h"
#include "data/localization/LocalizationDataElement.h"
#include "engine/animation/Animator.h"
#include "ui/labels/UiLabel.h"

namespace CustomGame {
namespace {

using Testing::UiWorld;

struct LoadingTest : ::testing::Test {
    UiWorld w;
    Engine::GameObject* object = nullptr;
    Engine::WidgetLabel* tip = nullptr;
    void SetUp() override {
        object = &w.LayerObject("Loading", false);
        tip = &w.world.CreateObject("Tip", object).AddComponent<Engine::WidgetLabel>();
        w.ui->Config.LayerList = {{"Loading", UiLayerType::LoadingLayer, object, false}};
        w.ui->FirstInit();
    }
    bool IsTip(const std::string& text) const {
        for (int i = 0; i < 18; ++i)
            if (CurTextBank().GetTipText(i) == text) return true;
        return false;
    }
};

TEST_F(LoadingTest, TheFirstTipComesAfterASecondAndANewOneEveryFourOnTheWallClock) {
    w.Frame();  // the wall clock is read from the frame
    w.ui->ShowLayer(UiLayerType::LoadingLayer);
    EXPECT_TRUE(object->activeSelf());
    // Each chosen tip is one forced set, so one more layout; the same tip twice in a row counts too.
    std::vector<std::pair<float, std::string>> changes;
    EXPECT_EQ(tip->text(), "");
    for (int frame = 1; frame <= 600; ++frame) {
        const unsigned layouts = tip->layoutCount();
        w.Frame();
        if (tip->layoutCount() != layouts && !tip->text().empty()) changes.emplace_back(frame / 60.0f, tip->text());
    }
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_NEAR(changes[0].first, 1, 0.05);
    EXPECT_NEAR(changes[1].first, 5, 0.05);
    EXPECT_NEAR(changes[2].first, 9, 0.05);
    for (const auto& [at, text] : changes) EXPECT_TRUE(IsTip(text)) << text;

    // A language change empties the tip at once; the next comes 4 s later.
    w.ui->UpdateLanguage(nullptr, nullptr);
    EXPECT_EQ(tip->text(), "");
    w.Seconds(3.9f);
    EXPECT_EQ(tip->text(), "");
    w.Seconds(0.2f);
    EXPECT_TRUE(IsTip(tip->text()));

    w.ui->HideLayer(UiLayerType::LoadingLayer);
    EXPECT_FALSE(object->activeSelf());  // no tween: off at once
}

}  // namespace
}  // namespace CustomGame
