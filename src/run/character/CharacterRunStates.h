#pragma once
/// What the queue reads and writes of the run's state holders (phase, records, ability, queue summary,
/// course section, island). The holders themselves live with the run controller; whoever owns them installs
/// an implementation with SetCurrent for as long as they live. With none installed the queue reads the
/// values of a run that has not begun (Prepare, a normal section, the first island) and its writes go
/// nowhere, which is what a queue tested on its own needs.
#include <vector>

#include "data/BuffType.h"
#include "data/TagType.h"
#include "data/ThemeType.h"

namespace CustomGame {

class CharacterRunStates {
public:
    /// The run's phase, by the values of the run's phase type.
    enum class Phase : int {
        Prepare = 0,
        Play = 1,
        ThemeChange = 2,
        SharePause = 3,
        Pause = 4,
        ReliveAnswer = 5,
        BeforeScore = 6,
        Score = 7
    };
    /// A course section, and the ability kind that it gives.
    enum class Section : int { Normal = 0, SaveCharacter = 1 };

    virtual ~CharacterRunStates() = default;

    static CharacterRunStates* Current() { return s_current; }
    /// Installs (or, with null, removes) the implementation.
    static void SetCurrent(CharacterRunStates* states) { s_current = states; }

    // The game state.
    virtual Phase GamePhase() const = 0;
    virtual void SetGameOver(bool gameOver) = 0;
    virtual void AddAllCharacterDeadTime() = 0;
    // The run's records.
    virtual void UpdateDistance(int distance) = 0;
    virtual void AddRunTime(bool inPlay) = 0;
    virtual void MaxCollectSkillElement() = 0;
    virtual void AddDeadTime() = 0;
    virtual void AddUseRockTime() = 0;
    virtual void SetBuffStateRate(float rate) = 0;
    virtual void AddDeadNum(TagType tag) = 0;
    virtual void AddColliderNum(TagType tag) = 0;
    virtual void AddDropWaterDeadNum() = 0;
    virtual void AddSaveCharacterNumber() = 0;
    virtual void AddUseCharacterNumber(int typeId) = 0;
    virtual void AddReleaseSkillNum(BuffType type) = 0;
    virtual void AddCoin(int number) = 0;
    // The head's ability.
    virtual Section AbilityType() const = 0;
    virtual void EndAbility() = 0;
    virtual void ReadyAbility() = 0;
    virtual void SetRockActivity(bool active) = 0;
    // The queue as the rest of the run sees it.
    virtual void UpdateQueueList(const std::vector<int>& characterIds, const std::vector<int>& typeIds) = 0;
    virtual void UpdateCharacterCacheState(bool hasUnfinded) = 0;
    virtual void ShowCharacter() = 0;
    virtual void HideCharacter() = 0;
    virtual void ListAddCharacter() = 0;
    virtual void ListRemoveCharacter() = 0;
    virtual void SaveCharacter(int characterId) = 0;
    virtual void SetCharacterDizzyState(int value) = 0;
    virtual void UpdateCrazyCharacterState(int characterId, int crazeLevel) = 0;
    // The course section.
    virtual void StartSaveCharacter() = 0;
    virtual void EndSaveCharacter() = 0;
    virtual Section CurAiType() const = 0;
    // The island.
    virtual ThemeType CurThemeType() const = 0;

private:
    static inline CharacterRunStates* s_current = nullptr;
};

/// Reads with the values of a run that has not begun when no holder is installed.
inline CharacterRunStates::Phase RunPhase() {
    auto* s = CharacterRunStates::Current();
    return s ? s->GamePhase() : CharacterRunStates::Phase::Prepare;
}

/// Runs `f(states)` when a holder is installed.
template <typename F>
void WithRunStates(F&& f) {
    if (auto* s = CharacterRunStates::Current()) f(*s);
}

}  // namespace CustomGame
