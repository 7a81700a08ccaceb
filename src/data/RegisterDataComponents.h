#pragma once
/// Adds the player data's components to the table of component names.
namespace Engine {
class ComponentRegistry;
}

namespace CustomGame {

void RegisterDataComponents(Engine::ComponentRegistry& registry);

}  // namespace CustomGame
