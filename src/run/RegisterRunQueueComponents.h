#pragma once
/// The queue's components (the dinosaurs' contact reporters, the buff animations' event receivers, the
/// monkey troop) and the state behaviours of the queue's animators, by the names the templates use.
namespace Engine {
class ComponentRegistry;
}

namespace CustomGame {

void RegisterRunQueueComponents(Engine::ComponentRegistry& registry);

}  // namespace CustomGame
