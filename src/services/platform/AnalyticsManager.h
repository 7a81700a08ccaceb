#pragma once
/// The game's analytics hooks. The shipped game sends nothing; a service put behind them with SetService
/// receives the events.
#include <string_view>

#include "engine/scene/Component.h"

namespace CustomGame {

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void SendCharactorDeadEvent(std::string_view charactorId, std::string_view deadReason) = 0;
    virtual void SendGameOverEvent(int durationMillisecound, int score) = 0;
    virtual void ClickAd(int type) = 0;
    virtual void WatchAd(int type) = 0;
};

class AnalyticsManager : public Engine::Component {
public:
    /// A dinosaur left the run: its type's three-digit head name and the reason's text.
    static void SendCharactorDeadEvent(std::string_view charactorId, std::string_view deadReason) {
        if (s_service) s_service->SendCharactorDeadEvent(charactorId, deadReason);
    }
    /// The queue is empty: the run's time in milliseconds and its distance.
    static void SendGameOverEvent(int durationMillisecound, int score) {
        if (s_service) s_service->SendGameOverEvent(durationMillisecound, score);
    }
    static void ClickAd(int type) {
        if (s_service) s_service->ClickAd(type);
    }
    static void WatchAd(int type) {
        if (s_service) s_service->WatchAd(type);
    }

    /// Null (the shipped game) for none. Not owned.
    static void SetService(AnalyticsService* service) { s_service = service; }

private:
    static inline AnalyticsService* s_service = nullptr;
};

}  // namespace CustomGame
