/*
 * Passes ad calls on to the service set by SetService; without one, queries give false and play
 * requests do nothing.
 */
#include "services/ads/AdManager.h"

namespace CustomGame {

bool AdManager::HasCacheAd() {
    return s_service && s_service->HasCacheAd();
}

bool AdManager::HasCacheAd(AdPoint point) {
    return s_service && s_service->HasCacheAd(point);
}

void AdManager::WatchAd(int index) {
    if (s_service) s_service->WatchAd(index);
}

void AdManager::PlayHZIncentivizedAd() {
    if (s_service) s_service->PlayHZIncentivizedAd();
}

// The pointer leads into the constant table, so it never dangles.
const AdAnswer* AdManager::AnswerOf(AdPoint point) {
    for (const AdAnswer& answer : kAdAnswers)
        if (answer.point == point) return &answer;
    return nullptr;
}

}  // namespace CustomGame
