#pragma once
/// What the hub's screens ask of the 3D hub: where on screen (pixels) the start dinosaur and a theme island
/// stand, so that the tutorial pointer and the party start button sit over them. The hub manager fills these
/// in when it is made and empties them when it goes; while they are empty the screens leave those widgets
/// where they are.
#include <functional>

#include "engine/core/Math.h"

namespace CustomGame {

struct HubScreenLinks {
    static inline std::function<Engine::Vector3()> GetStartCharacterScreenPosition;
    static inline std::function<Engine::Vector3(int)> GetScreenPosition;
};

}  // namespace CustomGame
