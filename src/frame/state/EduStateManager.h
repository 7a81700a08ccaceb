#pragma once
/// The hub's state that outlives the hub scene: which view the hub shows, where the party mini-game stands,
/// and whether a run has come back to the hub since launch. Made once by the state holders' start-up step.
#include "frame/util/NameTable.h"

namespace CustomGame {

enum class EduState : int {
    LevelPrepare = 0,  ///< the hub is being prepared: overview camera
    Level0 = 1,        ///< all islands
    Level1 = 2,        ///< one island selected
    Level2 = 3,        ///< one dinosaur selected
    VendingMachine = 4,
    Party = 5,
    RunStart = 6,  ///< the start animation towards a run plays
    TutorialLevel0 = 7,
    TutorialLevel1 = 8,
    TutorialLevel2 = 9,
};

inline constexpr NamedValue<EduState> kEduStateNames[] = {
    {EduState::LevelPrepare, "LevelPrepare"},
    {EduState::Level0, "Level0"},
    {EduState::Level1, "Level1"},
    {EduState::Level2, "Level2"},
    {EduState::VendingMachine, "VendingMachine"},
    {EduState::Party, "Party"},
    {EduState::RunStart, "RunStart"},
    {EduState::TutorialLevel0, "TutorialLevel0"},
    {EduState::TutorialLevel1, "TutorialLevel1"},
    {EduState::TutorialLevel2, "TutorialLevel2"},
};
constexpr std::span<const NamedValue<EduState>> NameTableOf(EduState) {
    return kEduStateNames;
}

enum class PartyState : int {
    Closed = 0,
    Preview = 1,
    Prepare = 2,
    Guess = 3,
    Run = 4,
    Score = 5,
    Result = 6,
};

inline constexpr NamedValue<PartyState> kPartyStateNames[] = {
    {PartyState::Closed, "Closed"}, {PartyState::Preview, "Preview"}, {PartyState::Prepare, "Prepare"},
    {PartyState::Guess, "Guess"},   {PartyState::Run, "Run"},         {PartyState::Score, "Score"},
    {PartyState::Result, "Result"},
};
constexpr std::span<const NamedValue<PartyState>> NameTableOf(PartyState) {
    return kPartyStateNames;
}

class EduStateManager {
public:
    EduState State = EduState::LevelPrepare;
    CustomGame::PartyState PartyState = CustomGame::PartyState::Closed;
    /// No run or tutorial run has come back to the hub since launch; the run controllers clear it.
    bool IsGameFirstIn = true;
    /// The first-loading animation has ended. Kept here because its message may come before the hub
    /// scene listens, and the first hub build must not wait for a message that was already posted.
    bool FirstLoadingShown = false;
};

}  // namespace CustomGame
