#pragma once
/// The platform services' components in the table of component names.
namespace Engine {
class ComponentRegistry;
}

namespace CustomGame {

void RegisterServicesComponents(Engine::ComponentRegistry& registry);

}  // namespace CustomGame
