/*
 * Checks the static ad calls with and without a service behind them, and the cool-down of the gift
 * offer. A request passes through AdManager to the service, which answers by posting a message on
 * the notification centre, so the tests count posts instead of reading a return value.
 */
#include "services/ads/AdManager.h"

#include <gtest/gtest.h>

#include "../data/DataTestWorld.h"
#include "../frame/FrameWorld.h"
#include "data/GameData.h"
#include "frame/messages/NotificationCenter.h"
#include "services/ads/AdStateManager.h"

namespace CustomGame {
namespace {

/// A service that has every ad and answers each one at once with success.
class AnsweringAds : public AdService {
public:
    bool HasCacheAd() override { return true; }
    bool HasCacheAd(AdPoint) override { return true; }
    void WatchAd(int index) override {
        // Some placements, such as StartMenu, have no answer entry, so the pointer is tested
        // before use.
        if (const AdAnswer* answer = AdManager::AnswerOf(static_cast<AdPoint>(index)))
            NotificationCenter::GetInstance().PostNotification(answer->success);
    }
    void PlayHZIncentivizedAd() override { ++startMenu; }
    int startMenu = 0;
};

TEST(AdManager, EmptyUntilAServiceIsPutBehindIt) {
    Testing::FrameWorld w;
    EXPECT_FALSE(AdManager::HasCacheAd());
    EXPECT_FALSE(AdManager::HasCacheAd(AdPoint::Resurgence));
    // The centre is shared by the whole process, so the count is compared with its value at the
    // start and not with zero.
    const auto relives = NotificationCenter::GetInstance().PostCount(int(MessageType::WatchAdReliveSuccess));
    AdManager::WatchAd(int(AdPoint::Resurgence));
    EXPECT_EQ(NotificationCenter::GetInstance().PostCount(int(MessageType::WatchAdReliveSuccess)), relives);

    AnsweringAds ads;
    AdManager::SetService(&ads);
    EXPECT_TRUE(AdManager::HasCacheAd(AdPoint::Gift));
    AdManager::WatchAd(int(AdPoint::Resurgence));
    EXPECT_EQ(NotificationCenter::GetInstance().PostCount(int(MessageType::WatchAdReliveSuccess)), relives + 1);
    AdManager::PlayHZIncentivizedAd();
    EXPECT_EQ(ads.startMenu, 1);
    // The service is a local object, so the manager must let go of it before the test ends.
    AdManager::SetService(nullptr);
    // The placements without an answer message.
    EXPECT_EQ(AdManager::AnswerOf(AdPoint::StartMenu), nullptr);
    EXPECT_EQ(AdManager::AnswerOf(AdPoint::Sponsor)->failure, MessageType::EduWatchSpecialAdFail);
}

TEST(AdStateManager, TheGiftCoolDownStartsAgainWhenTheGiftIsAnswered) {
    Testing::DataWorld data;
    data.Start();
    AdStateManager state;
    state.UpdateGiftTime();
    const std::int64_t interval = DataBalance::Instance().GetGiftTimeSpace();
    EXPECT_GT(interval, 0);
    EXPECT_LE(state.GetCanGiftLastTime(), interval);
    // Times are in ticks of 100 ns, ten million to the second.
    EXPECT_GT(state.GetCanGiftLastTime(), interval - 10'000'000);  // less than a second has passed
    state.ShowWelFareLayer = true;
    EXPECT_FALSE(state.CanShowGiftButton());
    // The open welfare layer hides the button, and Init makes it available again.
    state.Init();
    EXPECT_TRUE(state.CanShowGiftButton());
}

}  // namespace
}  // namespace CustomGame
