/*
 * Puts the run back to its starting phase and flags, and asks the platform service afresh whether
 * replay recording is supported.
 */
#include "run/states/RunGameState.h"

#include "services/platform/GameService.h"

namespace CustomGame {

void RunGameState::Init() {
    State = RunGameStateType::Prepare;
    AllCharacterDeadTime = 0;
    GameOver = false;
    TwiceScore = false;
    IsRecord = false;
    HasRecordCache = false;
    IsShowRecordCache = false;
    WatchMustReliveAd = true;
    LastNewCharacterId = -1;
    CanRecord = GameService::IsSupportReplay();
}

}  // namespace CustomGame
