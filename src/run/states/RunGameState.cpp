#include "run/states/RunGameState.h"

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
    // The platform offers no screen recording.
    CanRecord = false;
}

}  // namespace CustomGame
