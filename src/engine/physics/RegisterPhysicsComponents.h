#pragma once
/// Adds the physics components to the table of component names.
namespace Engine {

class ComponentRegistry;

/// "SphereCollider", "BoxCollider", "CapsuleCollider", "Rigidbody".
void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace Engine
