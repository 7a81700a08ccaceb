#pragma once
/// Adds the hub scene's components and animator state behaviours to their tables.
namespace Engine {
class ComponentRegistry;
}

namespace CustomGame {

void RegisterHubComponents(Engine::ComponentRegistry& registry);

}  // namespace CustomGame
