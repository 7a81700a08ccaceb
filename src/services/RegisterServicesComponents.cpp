#include "services/RegisterServicesComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"
#include "services/AudioManager.h"
#include "services/GameService.h"
#include "services/KOVASDKService.h"
#include "services/LocalNotificationManager.h"
#include "services/ShareManager.h"
#include "services/TextureCache.h"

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
