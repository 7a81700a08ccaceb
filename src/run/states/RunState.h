#pragma once
/// The base of the seven run states: plain objects that live as long as the app and are reset at every run
/// start. A state's constructor runs its Init.
namespace CustomGame {

enum class RunStateType : int {
    Record = 0,
    Game = 1,
    Theme = 2,
    Level = 3,
    Item = 4,
    Ability = 5,
    Character = 6,
    RunStateTypeCount = 7
};

/// The kind of course section: whether a not-yet-found dinosaur runs on the course to be caught.
enum class RunLevelStateType : int { Normal = 0, SaveCharacter = 1 };

class RunState {
public:
    virtual ~RunState() = default;
    virtual void Init() = 0;
    virtual void Reset() = 0;
};

}  // namespace CustomGame
