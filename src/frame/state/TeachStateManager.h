#pragma once
/// The tutorial's progress. Only the story screen reads it.
#include "frame/util/NameTable.h"

namespace CustomGame {

enum class TeachStateType : int {
    StartGameTeach = 0,
    GameTeach = 1,
    FinishGameTech = 2,
    FinishTech = 3,
};

inline constexpr NamedValue<TeachStateType> kTeachStateTypeNames[] = {
    {TeachStateType::StartGameTeach, "StartGameTeach"},
    {TeachStateType::GameTeach, "GameTeach"},
    {TeachStateType::FinishGameTech, "FinishGameTech"},
    {TeachStateType::FinishTech, "FinishTech"},
};
constexpr std::span<const NamedValue<TeachStateType>> NameTableOf(TeachStateType) {
    return kTeachStateTypeNames;
}

class TeachStateManager {
public:
    /// hasTeach: the player's profile records that the tutorial was taught.
    explicit TeachStateManager(bool hasTeach)
        : State(hasTeach ? TeachStateType::FinishTech : TeachStateType::StartGameTeach) {}

    void FinishGameTech() { State = TeachStateType::FinishGameTech; }
    void FinishTech() { State = TeachStateType::FinishTech; }

    TeachStateType State;
};

}  // namespace CustomGame
