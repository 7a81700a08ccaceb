#pragma once
/// What the course asks of the run: the section, the island, the game state, the head mover, the records and
/// the item slots. The run's state holders and managers answer by filling these in when they are made, and
/// empty them when they go; until then the course sees a run that is not playing, shows no dinosaur and
/// counts nothing.
#include <functional>

#include "data/ItemType.h"
#include "data/TagType.h"
#include "data/ThemeType.h"

namespace Engine {
class Transform;
}

namespace CustomGame {

struct CourseRunLinks {
    // Sections, island and game state.
    static inline std::function<bool()> LevelIsNormal;  ///< the section is Normal, not a save-character one
    static inline std::function<void()> AddNewGroup;    ///< one obstacle mix was recycled
    static inline std::function<ThemeType()> CurThemeType;
    static inline std::function<bool()> GameOver;
    static inline std::function<bool()> GamePlaying;  ///< the game state is Play
    static inline std::function<void()> UpdateTheme;  ///< draws the next island
    // The dinosaurs waiting on the course.
    static inline std::function<bool()> CanShowCharacter;
    static inline std::function<bool()> CanShowUnfindedCharacter;
    // The head mover's transform, the UFO's carrier and the transform that sounds hang under.
    static inline std::function<Engine::Transform*()> HeadMover;
    static inline std::function<Engine::Transform*()> ReferUfo;
    static inline std::function<Engine::Transform*()> UiCamera;
    // The run's records and the ability charge.
    static inline std::function<void(TagType)> AddCrossObjectNum;
    static inline std::function<void(int)> AddCoin;
    static inline std::function<void(int)> AddCollectSkillElement;
    static inline std::function<void()> AddSpecialItemClickNewCharacterNum;
    static inline std::function<void()> ReadyAbility;
    // The item boxes.
    static inline std::function<ItemType()> NextShowItemType;
    static inline std::function<void(ItemType)> ShowItem;
    static inline std::function<void(ItemType)> HideItem;
    static inline std::function<void(ItemType)> UseItem;
    static inline std::function<void(ItemType)> FinishUseItem;
    static inline std::function<void()> UseBigBox;  ///< marks the big box as used in this run

    // Calls that read as "nothing" while the run has not linked itself.
    static bool IsNormal() { return LevelIsNormal ? LevelIsNormal() : true; }
    static ThemeType Theme() { return CurThemeType ? CurThemeType() : ThemeType::ThemeSeaSide; }
    static bool IsGameOver() { return GameOver && GameOver(); }
    static bool IsPlaying() { return GamePlaying && GamePlaying(); }
    static bool ShowCharacter() { return CanShowCharacter && CanShowCharacter(); }
    static bool ShowUnfinded() { return CanShowUnfindedCharacter && CanShowUnfindedCharacter(); }
    static Engine::Transform* Head() { return HeadMover ? HeadMover() : nullptr; }
    static ItemType NextItem() { return NextShowItemType ? NextShowItemType() : ItemType::NoItem; }
    template <typename F, typename... A>
    static void Call(const F& f, A... args) {
        if (f) f(args...);
    }
    /// Empties every link (a test's or a scene's end).
    static void Clear();
};

}  // namespace CustomGame
