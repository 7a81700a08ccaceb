#include "ui/labels/UiLabel.h"

#include <gtest/gtest.h>

#include "../UiTestWorld.h"
#include "data/localization/LocalizationDataElement.h"
#include "ui/labels/AutoChangeNumberLabel.h"
#include "ui/labels/LabelComponents.h"
#include "ui/labels/TimeCountDownLabel.h"

namespace CustomGame {
namespace {

using Testing::UiWorld;

struct LabelTest : ::testing::Test {
    UiWorld w;
    Engine::WidgetLabel& Widget(const std::string& name = "Label") {
        return w.LayerObject(name, true).AddComponent<Engine::WidgetLabel>();
    }
    const std::string& Text(UiStaticLabelTextType type) { return CurTextBank().GetStaticLabelText(type); }
};

TEST_F(LabelTest, DynamicLabelJoinsKeysAndPlaceholdersInTheCurrentLanguage) {
    auto& widget = Widget();
    // Three keys around an int and a static-text placeholder.
    UiDynamicLabel label(
        &widget,
        {{"Level", "Own", "Close"}, {UiDynamicLabelTextType::intText, UiDynamicLabelTextType::staticText}, 64});
    label.UpdateDynamicLabel(0, 7);
    label.UpdateDynamicLabel(1, UiStaticLabelTextType::Open);
    EXPECT_EQ(widget.text(), "");  // storing a value redraws nothing
    label.Update();
    EXPECT_EQ(widget.text(), Text(UiStaticLabelTextType::Level) + "7" + Text(UiStaticLabelTextType::Own) +
                                 Text(UiStaticLabelTextType::Open) + Text(UiStaticLabelTextType::Close));
    EXPECT_EQ(widget.text().find('\0'), std::string::npos);  // the buffer's padding never reaches the widget

    // Every Update is a forced set: the same text is laid out again.
    const unsigned layouts = widget.layoutCount();
    label.Update();
    EXPECT_EQ(widget.layoutCount(), layouts + 1);

    label.ShowNull(true);
    EXPECT_NE(widget.text(), "");  // only the next Update empties it
    label.Update();
    EXPECT_EQ(widget.text(), "");
    label.ShowNull(false);
    label.UpdateLanguage();
    EXPECT_NE(widget.text(), "");

    UiDynamicLabel single(&widget, {{"Setting"}, {}, 16});
    single.Update();
    EXPECT_EQ(widget.text(), Text(UiStaticLabelTextType::Setting));
    EXPECT_THROW(UiDynamicLabel(&widget, {{"NoSuchKey"}, {}, 8}), std::out_of_range);
}

TEST_F(LabelTest, RollingNumberClosesTheGapInShrinkingStepsAndRedrawsOnlyWhileMoving) {
    auto& widget = Widget();
    AutoChangeNumberLabel label(&widget, 12);
    EXPECT_EQ(widget.text(), "0");  // no player data: a balance of 0
    std::vector<int> shown;
    for (int i = 0; i < 40 && label.CurNumber() != 100; ++i) {
        label.Update(100);
        shown.push_back(std::stoi(widget.text()));
    }
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ((std::vector<int>{shown[0], shown[1], shown[2], shown[3]}), (std::vector<int>{6, 12, 17, 22}));
    EXPECT_EQ(shown.back(), 100);  // lands exactly, never past
    const unsigned layouts = widget.layoutCount();
    label.Update(100);
    label.Update(100);
    EXPECT_EQ(widget.layoutCount(), layouts);  // at rest: the widget is left alone

    label.Update(98);  // a gap of 2 closes in one step, downwards too
    EXPECT_EQ(widget.text(), "98");
    label.FirstInitValue(5000);
    EXPECT_EQ(widget.text(), "5000");
    label.Update(5000);
    EXPECT_EQ(label.CurNumber(), 5000);

    auto& hud = Widget("Hud");
    AutoChangeNumberULabel run(&hud, 8);
    EXPECT_EQ(hud.text(), "0");
}

TEST_F(LabelTest, CountdownShowsWholeHoursAndWrapsMinutesAndSeconds) {
    Engine::GameObject& object = w.LayerObject("Countdown", true);
    auto& widget = object.AddComponent<Engine::WidgetLabel>();
    // Placeholders between empty-text keys ("Null") and ":" (PartyTime2).
    object.AddComponent<AutoCreateDynamicLabel>().Config = {
        {"Null", "PartyTime2", "PartyTime2", "Null"},
        {UiDynamicLabelTextType::intText, UiDynamicLabelTextType::intText, UiDynamicLabelTextType::intText},
        16};
    TimeCountDownLabel countdown(object);
    constexpr std::int64_t s = 10'000'000;
    countdown.Update((3 * 3600 + 4 * 60 + 5) * s);
    EXPECT_EQ(widget.text(), "3:4:5");
    countdown.Update(27 * 3600 * s);
    EXPECT_EQ(widget.text(), "27:0:0");
    countdown.Hide();
    EXPECT_FALSE(object.activeSelf());
    countdown.Update(5 * s);  // hidden: nothing is drawn
    EXPECT_EQ(widget.text(), "27:0:0");
}

TEST_F(LabelTest, LabelComponentsRegisterWhenTheirObjectStarts) {
    w.ui->FirstInit();
    Engine::GameObject& object = w.LayerObject("Title", false);
    auto& widget = object.AddComponent<Engine::WidgetLabel>();
    object.AddComponent<AutoCreateStaticLabel>().StaticLabelTextKey = "Setting";
    w.Frame();
    EXPECT_EQ(widget.text(), "");  // never started: never registered
    object.SetActive(true);
    w.Frame();
    EXPECT_EQ(widget.text(), Text(UiStaticLabelTextType::Setting));
}

}  // namespace
}  // namespace CustomGame
