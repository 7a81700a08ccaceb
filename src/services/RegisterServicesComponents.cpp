/*
 * Enters eight service components in the given registry, each under a string key. The key is
 * written out separately from the template argument, so renaming a class does not change the name
 * it is registered under; the two have to be edited together if they should stay alike.
 */
#include "services/RegisterServicesComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "services/ads/AdManager.h"
#include "services/audio/AudioManager.h"
#include "services/platform/AnalyticsManager.h"
#include "services/platform/GameService.h"
#include "services/platform/KOVASDKService.h"
#include "services/platform/LocalNotificationManager.h"
#include "services/platform/ShareManager.h"
#include "services/textures/TextureCache.h"

namespace CustomGame {

void RegisterServicesComponents(Engine::ComponentRegistry& registry) {
    registry.Add<AudioManager>("AudioManager");
    registry.Add<TextureCache>("TextureCache");
    registry.Add<ShareManager>("ShareManager");
    registry.Add<KOVASDKService>("KOVASDKService");
    registry.Add<GameService>("GameService");
    registry.Add<LocalNotificationManager>("LocalNotificationManager");
    registry.Add<AdManager>("AdManager");
    registry.Add<AnalyticsManager>("AnalyticsManager");
}

}  // namespace CustomGame
