#pragma once
/// Adds the animation module's components to the table of component names: Animator, the tweens,
/// FollowCamera, Spinner and Bobber.
namespace Engine {

class ComponentRegistry;

void RegisterAnimationComponents(ComponentRegistry& registry);

}  // namespace Engine
