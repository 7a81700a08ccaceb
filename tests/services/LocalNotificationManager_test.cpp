#include "services/LocalNotificationManager.h"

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

TEST(LocalNotificationManager, RemindsOfThePartyOnFocusLossAfterStartUpAndWithdrawsOnFocusGain) {
    Testing::DataWorld data;
    data.Start();
    Testing::FrameWorld w;
    Engine::LocalPhoneServices phone(std::filesystem::temp_directory_path().string(), Engine::SystemLanguage::Other,
                                     {});
    Engine::PhoneServices::SetCurrent(&phone);
    Engine::GameObject& app = w.world.CreateObject("App");
    LocalizationConfig config;
    config.TextBankPathArray = {"Localization/English Text Bank", "Localization/Chinese Text Bank"};
    app.AddComponent<LocalizationManager>(config).FirstInit();
    TimeManager& time = app.AddComponent<TimeManager>();
    auto& notices = app.AddComponent<LocalNotificationManager>();

    notices.OnApplicationFocus(false);  // still starting up
    EXPECT_TRUE(phone.scheduled().empty());
    notices.OnApplicationFocus(true);  // cancelling nothing is fine

    time.FirstInitFinish = true;
    notices.OnApplicationFocus(false);
    notices.OnApplicationFocus(false);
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
    notices.OnApplicationFocus(true);
    EXPECT_TRUE(phone.scheduled().empty());
    Engine::PhoneServices::SetCurrent(nullptr);
}

}  // namespace
}  // namespace CustomGame
