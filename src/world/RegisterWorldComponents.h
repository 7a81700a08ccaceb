#pragma once
/// Adds the course objects' components (contacts, flights, animation events) to the component table.
namespace Engine {
class ComponentRegistry;
}

namespace CustomGame {

void RegisterWorldComponents(Engine::ComponentRegistry& registry);

}  // namespace CustomGame
