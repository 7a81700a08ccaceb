#pragma once
/// The two questions the queue puts to a cage on the course: whether it holds found dinosaurs, and to hide
/// it. The cages' behaviour fills these in while it exists; unfilled, a cage asks for a found dinosaur and is
/// not hidden.
#include <functional>

namespace CustomGame {

class CharacterCageAi;

struct CharacterCageLinks {
    static inline std::function<bool(CharacterCageAi&)> IsFindedCage;
    static inline std::function<void(CharacterCageAi&)> HideCage;

    static bool Finded(CharacterCageAi* cage) { return !cage || !IsFindedCage || IsFindedCage(*cage); }
    static void Hide(CharacterCageAi* cage) {
        if (cage && HideCage) HideCage(*cage);
    }
};

}  // namespace CustomGame
