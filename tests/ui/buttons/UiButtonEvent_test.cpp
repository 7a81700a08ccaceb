/*
 * Drives the game's buttons as a player would and checks what they post, draw and allow. The click
 * test sends taps through the whole input path and listens on the notification center. The others
 * build a button helper over hand-made objects, change the player's settings or coins, and call
 * Update themselves, because nothing here calls it for them. Several expectations check that a
 * helper did not redraw or did not react, so baseline values are set or read first.
 */
#include "ui/buttons/UiButtonEvent.h"

#include <gtest/gtest.h>

#include "../UiTestWorld.h"
#include "data/consts/GlobalStringConst.h"
#include "data/record/RecordData.h"
#include "engine/widgets/WidgetButton.h"
#include "engine/widgets/WidgetCollider.h"
#include "engine/widgets/WidgetSprite.h"
#include "frame/messages/EventArgs.h"
#include "ui/buttons/LevelUpButton.h"
#include "ui/buttons/SwitchButton.h"
#include "ui/labels/LabelComponents.h"

namespace CustomGame {
namespace {

using Testing::UiWorld;

// Records what one handler received. The values are copied out during the call, as the arguments
// are recyclable and may be reused afterwards. State starts at -100, a value no test sends, so a
// message without click arguments can be told from a state of 0.
struct Heard {
    int count = 0;
    int state = -100;
    std::string sound;
    void OnMessage(void*, RecyclableEventArgs* args) {
        ++count;
        if (auto* click = dynamic_cast<ButtonClickEventArgs*>(args)) state = click->State;
        if (auto* audio = dynamic_cast<AudioChangeEventArgs*>(args)) sound = audio->AudioId;
    }
};

struct ButtonTest : ::testing::Test {
    UiWorld w;
    // Makes a 200 x 120 button centred on the given canvas point. The name must be final when the
    // object is created, because UiButtonEvent takes its message from it then. Buttons 300 units
    // apart leave a gap of 100, so a tap reaches just one.
    Engine::GameObject& Button(const std::string& name, Engine::Vector2 at) {
        Engine::GameObject& o = w.world.CreateObject(name, w.root);
        auto& rect = o.AddComponent<Engine::RectTransform>();
        rect.anchoredPosition = at;
        rect.sizeDelta = {200, 120};
        o.AddComponent<Engine::WidgetCollider>();
        o.AddComponent<Engine::WidgetButton>();
        o.AddComponent<UiButtonEvent>();
        return o;
    }
    void Listen(MessageType message, Heard& heard) {
        // The handler keeps a pointer to heard, which must therefore live as long as messages are
        // being posted.
        NotificationCenter::GetInstance().AddEventHandler(message, EventHandler::Bind<&Heard::OnMessage>(&heard));
    }
};

TEST_F(ButtonTest, AClickSoundsAndPostsTheMessageItsNameMapsToWithItsState) {
    Button("SettingButton", {-300, 0});
    Engine::GameObject& change = Button("MissionChangeButton", {0, 0});
    auto& changeEvent = *change.GetComponent<UiButtonEvent>();
    changeEvent.HasState = true;
    // Arrives at the listener as click->State; HasState is set along with it.
    changeEvent.StateArgs = 2;
    Button("NoSuchButton", {300, 0});
    Heard setting, mission, sound;
    Listen(MessageType::ShowSetting, setting);
    Listen(MessageType::ChangeMission, mission);
    Listen(MessageType::SoundChange, sound);

    // The buttons were added after the world's first layout, so a frame runs with them in place
    // before the first tap.
    w.Frame();
    w.Tap({-300, 0});
    EXPECT_EQ(setting.count, 1);
    EXPECT_EQ(sound.count, 1);
    EXPECT_EQ(sound.sound, "UIButton");

    w.Tap({0, 0});
    EXPECT_EQ(mission.count, 1);
    EXPECT_EQ(mission.state, 2);
    changeEvent.StateArgs = 0;  // a screen writes the state before the click
    w.Tap({0, 0});
    EXPECT_EQ(mission.state, 0);

    w.Tap({300, 0});  // not in the table: only the sound
    // Four taps so far: one on the setting button, two on the mission button and one on the
    // unknown name, each with its sound.
    EXPECT_EQ(sound.count, 4);
    // 1 + 2: the unknown name added to neither count.
    EXPECT_EQ(setting.count + mission.count, 3);

    // The name is taken at creation.
    change.SetName("SettingButton");
    w.Tap({0, 0});
    // Renaming does not change the mapping: the third mission message arrives and the setting
    // count stays at 1.
    EXPECT_EQ(mission.count, 3);
    EXPECT_EQ(setting.count, 1);
}

TEST_F(ButtonTest, LevelUpIsPressableBelowTheMaximumWhenTheCoinsReachThePrice) {
    DataManager& data = w.StartData();
    Engine::GameObject& base = Button("ThemeLevelUpButton", {0, 0});
    // Created first, so it is child(0) of the button, which the last expectations rely on.
    w.world.CreateObject("Max", &base);
    Engine::GameObject& below = w.world.CreateObject("NotMax", &base);
    w.world.CreateObject("Coin", &below);
    Engine::GameObject& price = w.world.CreateObject("Price", &below);
    auto& priceWidget = price.AddComponent<Engine::WidgetLabel>();
    // A marker text: as long as it is still there, the button has not written a price.
    priceWidget.SetText("configured");
    price.AddComponent<AutoCreateDynamicLabel>().Config = {{"Null", "Null"}, {UiDynamicLabelTextType::intText}, 12};
    LevelUpButton button(base);
    auto& widget = *base.GetComponent<Engine::WidgetButton>();
    // The button is off after construction; the first Update decides whether it can be pressed.
    EXPECT_FALSE(widget.isEnabled());

    data.RecordData()->SetGlobalCoinNum(0);
    button.Update(0, false);
    EXPECT_EQ(priceWidget.text(), "configured");  // a price of 0 equals the initial one: left as it is
    EXPECT_TRUE(widget.isEnabled());

    data.RecordData()->SetGlobalCoinNum(500);
    button.Update(500, false);
    EXPECT_EQ(priceWidget.text(), "500");
    EXPECT_TRUE(widget.isEnabled());
    // One coin short of the price. Together with the case of exactly 500 above, this pins the
    // comparison to coins >= price.
    data.RecordData()->SetGlobalCoinNum(499);
    button.Update(500, false);
    EXPECT_FALSE(widget.isEnabled());
    // There are coins to spare, so only the maximum flag can be what disables the button. It also
    // swaps the NotMax branch for Max.
    data.RecordData()->SetGlobalCoinNum(100000);
    button.Update(500, true);
    EXPECT_FALSE(widget.isEnabled());
    EXPECT_TRUE(base.child(0)->activeSelf());
    EXPECT_FALSE(below.activeSelf());
}

TEST_F(ButtonTest, SwitchesRedrawOnlyWhenTheirSettingChanges) {
    DataManager& data = w.StartData();
    w.ui->FirstInit();
    Engine::GameObject& sound = Button("SoundButton", {0, 0});
    sound.AddComponent<Engine::WidgetSprite>();
    Engine::GameObject& text = w.world.CreateObject("Text", &sound);
    auto& widget = text.AddComponent<Engine::WidgetLabel>();
    text.AddComponent<AutoCreateDynamicLabel>().Config = {{"Sound", "Null"}, {UiDynamicLabelTextType::staticText}, 32};
    SettingData& settings = *data.SettingData();
    // Set before the button is built, so its constructor draws the open state without an Update.
    settings.SetOpenSound(true);
    SoundButton button(sound);
    const std::string& bank = CurTextBank().GetStaticLabelText(UiStaticLabelTextType::Sound);
    // The label joins two bank texts, the setting's name and its state; icon 0 goes with open and
    // icon 1 with closed.
    EXPECT_EQ(widget.text(), bank + CurTextBank().GetStaticLabelText(UiStaticLabelTextType::Open));
    EXPECT_EQ(sound.GetComponent<Engine::WidgetSprite>()->spriteName(), GlobalStringConst::SwitchButtonIconName[0]);
    // Read after the constructor's drawing. Comparing the text alone could not reveal a needless
    // redraw, since it would be the same.
    const unsigned layouts = widget.layoutCount();
    button.Update();
    button.Update();
    EXPECT_EQ(widget.layoutCount(), layouts);
    settings.SetOpenSound(false);
    button.Update();
    EXPECT_EQ(widget.text(), bank + CurTextBank().GetStaticLabelText(UiStaticLabelTextType::Close));
    EXPECT_EQ(sound.GetComponent<Engine::WidgetSprite>()->spriteName(), GlobalStringConst::SwitchButtonIconName[1]);
}

TEST_F(ButtonTest, TheLanguageButtonIsDisabledForTheRestOfARefreshsFrame) {
    w.ui->FirstInit();
    Engine::GameObject& object = Button("LanguageButton", {0, 0});
    Engine::GameObject& text = w.world.CreateObject("Text", &object);
    auto& widget = text.AddComponent<Engine::WidgetLabel>();
    text.AddComponent<AutoCreateDynamicLabel>().Config = {{"Null", "Null"}, {UiDynamicLabelTextType::stringText}, 16};
    LanguageButton button(object);
    EXPECT_EQ(widget.text(), CurTextBank().GetKey());
    // The start-up refreshes the language too and holds the changing flag until a frame ends, so
    // this frame clears it before the refresh under test.
    w.Frame();
    // Calls the handler directly instead of posting ChangeLanguage; it sets the flag that the
    // button reads in Update.
    w.ui->UpdateLanguage(nullptr, nullptr);
    button.Update();
    EXPECT_FALSE(object.GetComponent<Engine::WidgetButton>()->isEnabled());
    w.Frame();
    // The frame's end clears the flag, but the button is enabled again only when Update reads it.
    button.Update();
    EXPECT_TRUE(object.GetComponent<Engine::WidgetButton>()->isEnabled());
}

TEST_F(ButtonTest, TheSteeringChooserDisablesOnlyTheCurrentType) {
    DataManager& data = w.StartData();
    data.SettingData()->SetHandleType(HandleType::Low);
    Engine::GameObject& root = w.world.CreateObject("Handle", w.root);
    std::vector<Engine::WidgetButton*> buttons;
    // The three share one name, so the chooser has to tell them apart by their order under the
    // root: index 0 is Low and index 2 is High.
    for (const char* name : {"HandleChangeButton", "HandleChangeButton", "HandleChangeButton"})
        buttons.push_back(&w.world.CreateObject(name, &root).AddComponent<Engine::WidgetButton>());
    HandleSwitchComponent chooser(root);
    // The constructor already applies the current type, without an Update.
    EXPECT_FALSE(buttons[0]->isEnabled());
    data.SettingData()->SetHandleType(HandleType::High);
    chooser.Update();
    // Shows that the earlier choice is released, and not just the new one disabled.
    EXPECT_TRUE(buttons[0]->isEnabled());
    EXPECT_TRUE(buttons[1]->isEnabled());
    EXPECT_FALSE(buttons[2]->isEnabled());
}

}  // namespace
}  // namespace CustomGame
