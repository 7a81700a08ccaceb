/*
 * Keeps the gift cool-down as a start time in the game data and works out the rest on demand.
 */
#include "services/ads/AdStateManager.h"

#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/config/DataBalance.h"
#include "frame/time/CustomTimeManager.h"

namespace CustomGame {

void AdStateManager::UpdateGiftTime() {
    GameData* game = DataManager::Instance().GameData();
    if (!game) return;
    game->LastShowGiftTime = CustomTimeManager::GetCurTime();
    game->Save();
}

std::int64_t AdStateManager::GetCanGiftLastTime() const {
    const GameData* game = DataManager::Instance().GameData();
    const std::int64_t last = game ? game->LastShowGiftTime : 0;
    // Started at 1000 with a space of 600, at time 1200 this gives 400; at 1700, -100.
    return last + DataBalance::Instance().GetGiftTimeSpace() - CustomTimeManager::GetCurTime();
}

}  // namespace CustomGame
