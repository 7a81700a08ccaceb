#pragma once
/// The hub's state that outlives the hub scene: which view the hub shows, where the party mini-game stands,
/// and whether a run has come back to the hub since the application started. One instance, made by the
/// state holder's start-up and reached as StateManager.EduState.
namespace CustomGame {

enum class EduState : int {
    LevelPrepare = 0,  ///< the hub is being prepared, overview camera
    Level0 = 1,        ///< all islands
    Level1 = 2,        ///< one island selected
    Level2 = 3,        ///< one dinosaur selected
    VendingMachine = 4,
    Party = 5,
    RunStart = 6,  ///< the start animation towards a run is playing
    TutorialLevel0 = 7,
    TutorialLevel1 = 8,
    TutorialLevel2 = 9,
};

enum class PartyState : int { Closed = 0, Preview = 1, Prepare = 2, Guess = 3, Run = 4, Score = 5, Result = 6 };

class EduStateManager {
public:
    EduState State = EduState::LevelPrepare;
    CustomGame::PartyState PartyState = CustomGame::PartyState::Closed;
    /// No run or tutorial run has returned to the hub since the application started.
    bool IsGameFirstIn = true;
};

}  // namespace CustomGame
