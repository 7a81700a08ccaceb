#pragma once
/// Object templates by resource path, as the game uses them: an instance under a parent, woken and ready.
#include <string_view>

namespace Engine {
class GameObject;
}

namespace CustomGame {

/// Null (the assets layer logged why) when the template is missing or broken.
Engine::GameObject* InstantiateTemplate(std::string_view path, Engine::GameObject* parent);

}  // namespace CustomGame
