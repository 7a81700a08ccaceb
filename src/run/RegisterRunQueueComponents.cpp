/*
 * Binds names to the run queue's classes. Components are added to the caller's registry on every
 * call, while behaviours go through AddBehaviour into a global table that keeps its entries
 * between calls.
 */
#include "run/RegisterRunQueueComponents.h"

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/assets/ComponentRegistry.h"
#include "run/character/CharacterColliders.h"
#include "run/hooks/BuffAnimatorEvents.h"
#include "run/hooks/MonkeyBuffAnimatorController.h"
#include "run/hooks/QueueAnimatorBehaviours.h"

namespace CustomGame {
namespace {

// The name is passed separately because it is the lookup key and is not derived from the type. If
// the name is already present the call does nothing, so the first registration wins.
template <typename T>
void AddBehaviour(const char* name) {
    // The behaviour table outlives every component table; it is filled once.
    auto& behaviours = Engine::StateBehaviourRegistry::Global();
    if (!behaviours.Contains(name)) behaviours.Add<T>(name);
}

}  // namespace

void RegisterRunQueueComponents(Engine::ComponentRegistry& registry) {
    registry.Add<CharacterCollider>("CharacterCollider");
    registry.Add<CharacterControllerBoxCollider>("CharacterControllerBoxCollider");
    registry.Add<BuffAnimatorEvent>("BuffAnimatorEvent");
    registry.Add<AddCoinBuffAnimatorController>("AddCoinBuffAnimatorController");
    registry.Add<MonkeyBuffAnimatorController>("MonkeyBuffAnimatorController");
    registry.Add<MonkeyBuffBodyCollider>("MonkeyBuffBodyCollider");
    AddBehaviour<CharacterAddAnimator>("CharacterAddAnimator");
    AddBehaviour<CharacterCloneAnimator>("CharacterCloneAnimator");
    AddBehaviour<CharacterAnimatorStateCallBack>("CharacterAnimatorStateCallBack");
}

}  // namespace CustomGame
