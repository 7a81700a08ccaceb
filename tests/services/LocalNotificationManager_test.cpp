#include "services/platform/LocalNotificationManager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../data/DataTestWorld.h"
#include "../frame/FrameWorld.h"
#include "data/localization/LocalizationManager.h"
#include "engine/platform/LocalPhoneServices.h"
#include "frame/startup/TimeManager.h"
#include "hub/PartyData.h"

namespace CustomGame {
namespace {

/// The start-up scene's services: the text bank and start-up clock on a lasting object, the reminder on its own.
struct Notices : ::testing::Test {
    Notices() {
        Engine::PhoneServices::SetCurrent(&phone);
        Engine::GameObject& app = w.world.CreateObject("App");
        LocalizationConfig config;
        config.TextBankPathArray = {"Localization/English Text Bank", "Localization/Chinese Text Bank"};
        app.AddComponent<LocalizationManager>(config).FirstInit();
        time = &app.AddComponent<TimeManager>();
        notices = &w.world.CreateObject("GameService").AddComponent<LocalNotificationManager>();
    }
    ~Notices() override { Engine::PhoneServices::SetCurrent(nullptr); }

    Testing::DataWorld data;
    bool started = (data.Start(), true);  // the data first, on its own store; then the frame's world
    Testing::FrameWorld w;
    Engine::LocalPhoneServices phone{
        std::filesystem::temp_directory_path().string(), Engine::SystemLanguage::Other, {}};
    TimeManager* time = nullptr;
    LocalNotificationManager* notices = nullptr;
};

TEST_F(Notices, RemindsOfThePartyOnFocusLossAfterStartUpAndWithdrawsOnFocusGain) {
    notices->OnApplicationFocus(false);  // still starting up
    EXPECT_TRUE(phone.scheduled().empty());
    notices->OnApplicationFocus(true);  // cancelling nothing is fine

    time->FirstInitFinish = true;
    notices->OnApplicationFocus(false);
    notices->OnApplicationFocus(false);
    ASSERT_EQ(phone.scheduled().size(), 2u);
    const auto& first = phone.scheduled()[0];
    EXPECT_NE(first.id, phone.scheduled()[1].id);
    EXPECT_EQ(first.title, "");
    EXPECT_EQ(first.text,
              LocalizationManager::Instance().CurTextBank().GetStaticLabelText(UiStaticLabelTextType::NoticeLabel));
    EXPECT_FALSE(first.text.empty());
    const int delay = DataManager::Instance().PartyData()->GetPartyLastSecond();
    EXPECT_GE(delay, 120);
    EXPECT_NEAR(first.due - Engine::Time::LocalWallClock(), delay, 2.0);
    notices->OnApplicationFocus(true);
    EXPECT_TRUE(phone.scheduled().empty());
}

TEST_F(Notices, OutlivesTheStartUpSceneSoThatTheHubWithdrawsWhatWasScheduledThere) {
    time->FirstInitFinish = true;
    w.loop.SetFocus(false);  // the player looks away while the hub loads
    ASSERT_EQ(phone.scheduled().size(), 1u);
    w.world.LoadScene("EduScene");
    w.Frames(2);
    w.loop.SetFocus(true);  // back in the hub: the reminder must not fall due in front of the player
    EXPECT_TRUE(phone.scheduled().empty());
    w.loop.SetFocus(false);  // and the hub schedules its own
    EXPECT_EQ(phone.scheduled().size(), 1u);
}

}  // namespace
}  // namespace CustomGame
