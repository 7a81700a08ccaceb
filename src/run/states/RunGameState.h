#pragma once
/// The run's phase and its flags.
#include "frame/util/NameTable.h"
#include "run/states/RunState.h"

namespace CustomGame {

enum class RunGameStateType : int {
    Prepare = 0,
    Play = 1,
    ThemeChange = 2,
    SharePause = 3,
    Pause = 4,
    ReliveAnswer = 5,
    BeforeScore = 6,
    Score = 7
};

inline constexpr NamedValue<RunGameStateType> kRunGameStateTypeNames[] = {
    {RunGameStateType::Prepare, "Prepare"},
    {RunGameStateType::Play, "Play"},
    {RunGameStateType::ThemeChange, "ThemeChange"},
    {RunGameStateType::SharePause, "SharePause"},
    {RunGameStateType::Pause, "Pause"},
    {RunGameStateType::ReliveAnswer, "ReliveAnswer"},
    {RunGameStateType::BeforeScore, "BeforeScore"},
    {RunGameStateType::Score, "Score"},
};
constexpr std::span<const NamedValue<RunGameStateType>> NameTableOf(RunGameStateType) {
    return kRunGameStateTypeNames;
}

class RunGameState : public RunState {
public:
    RunGameState() { RunGameState::Init(); }
    void Init() override;
    void Reset() override { Init(); }

    void Prepare() { State = RunGameStateType::Prepare; }
    void Play() { State = RunGameStateType::Play; }
    void Pause() { State = RunGameStateType::Pause; }
    void Score() { State = RunGameStateType::Score; }
    void ReliveAnswer() { State = RunGameStateType::ReliveAnswer; }
    void BeforeScore() { State = RunGameStateType::BeforeScore; }
    /// A share pause is held as a plain pause.
    void SharePause() { State = RunGameStateType::Pause; }

    int AllCharacterDeadTime = 0;  ///< how often the queue died out in this run
    bool GameOver = false;         ///< the queue is dead and not relived (yet)
    bool TwiceScore = false;
    bool CanRecord = false;
    bool IsRecord = false;
    bool HasRecordCache = false;
    bool IsShowRecordCache = false;
    /// False once a relive advert that the player owed went unwatched.
    bool WatchMustReliveAd = true;
    int LastNewCharacterId = -1;  ///< -1: none
    RunGameStateType State = RunGameStateType::Prepare;
};

}  // namespace CustomGame
