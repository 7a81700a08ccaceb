#pragma once
/// The game's side of rewarded and interstitial adverts. The shipped game has no advertising service: no ad is
/// ever ready, so every ad offer stays hidden and nothing answers. A service that does play ads is put behind
/// the facade with SetService; it answers a WatchAd with the placement's message from kAdAnswers.
#include <array>
#include <string_view>

#include "data/types/AdPoint.h"
#include "data/types/SceneType.h"
#include "engine/scene/Component.h"
#include "frame/MessageType.h"

namespace CustomGame {

/// What a real advertising service supplies.
class AdService {
public:
    virtual ~AdService() = default;
    virtual bool HasCacheAd() = 0;
    virtual bool HasCacheAd(AdPoint point) = 0;
    /// Plays the rewarded ad of a placement; answers later with the placement's message.
    virtual void WatchAd(int index) = 0;
    virtual void PlayHZIncentivizedAd() = 0;
};

/// A placement's tag and the messages its answer posts.
struct AdAnswer {
    AdPoint point;
    std::string_view tag;
    MessageType success, failure;
};
inline constexpr std::array<AdAnswer, 6> kAdAnswers{{
    {AdPoint::Gift, "homepagegift", MessageType::GetGiftSuccess, MessageType::GetGiftFail},
    {AdPoint::Welfare, "welfare", MessageType::GetWelfareSuccess, MessageType::GetWelfareFail},
    {AdPoint::Sponsor, "sponsor", MessageType::EduWatchSpecialAdSuccess, MessageType::EduWatchSpecialAdFail},
    {AdPoint::Resurgence, "resurgence", MessageType::WatchAdReliveSuccess, MessageType::WatchAdReliveFail},
    {AdPoint::Doubleup, "doubleup", MessageType::WatchScoreTwiceCoinAdSuccess, MessageType::WatchScoreTwiceCoinAdFail},
    {AdPoint::SpecialBox, "specialbox", MessageType::WatchSpecialBoxAdSuccess, MessageType::WatchSpecialBoxAdFail},
}};

class AdManager : public Engine::Component {
public:
    void Awake() override { m_curSceneType = SceneType::AppLoaddingScene; }

    /// Whether an ad is ready: false without a service.
    static bool HasCacheAd();
    static bool HasCacheAd(AdPoint point);
    static void WatchAd(int index);
    /// The start-menu ad.
    static void PlayHZIncentivizedAd();
    static void FinishInterstitialAd() {}
    static void WatchAdSuccess(std::string_view /*tag*/) {}
    static void WatchAdFail(std::string_view /*tag*/) {}
    static void ShowDebug() {}

    /// The service behind the facade; null (the shipped game) for none. Not owned.
    static void SetService(AdService* service) { s_service = service; }
    /// The answer row of a placement; null for the placements without one.
    static const AdAnswer* AnswerOf(AdPoint point);

    /// True while an ad plays: the sound pauses meanwhile.
    static inline bool PlayAd = false;

private:
    SceneType m_curSceneType = SceneType::AppLoaddingScene;
    static inline AdService* s_service = nullptr;
};

}  // namespace CustomGame
