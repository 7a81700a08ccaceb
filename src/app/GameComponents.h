#pragma once
/// The game's part of the table of component names: every component a scene or template file may name.
namespace Engine {
class ComponentRegistry;
}

namespace CustomGame {

void RegisterGameComponents(Engine::ComponentRegistry& registry);

}  // namespace CustomGame
