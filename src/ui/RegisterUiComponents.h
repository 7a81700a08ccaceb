#pragma once
/// The screens' scene components, by name, for the table of component names.
namespace Engine {
class ComponentRegistry;
}

namespace CustomGame {

void RegisterUiComponents(Engine::ComponentRegistry& registry);

}  // namespace CustomGame
