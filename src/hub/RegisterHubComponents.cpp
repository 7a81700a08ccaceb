/*
 * Binds names to hub classes in two tables: components go into the registry passed in, animator
 * state behaviours into one global table. The strings are the lookup keys, so renaming a class
 * must not change them by accident.
 */
#include "hub/RegisterHubComponents.h"

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/assets/ComponentRegistry.h"
#include "hub/EduGameController.h"
#include "hub/EduManager.h"
#include "hub/EduTags.h"
#include "hub/HubAnimatorHooks.h"

namespace CustomGame {

void RegisterHubComponents(Engine::ComponentRegistry& registry) {
    registry.Add<EduManager>("EduManager");
    registry.Add<EduGameController>("EduGameController");
    registry.Add<Edu3DObjectTag>("Edu3DObjectTag");
    registry.Add<EduCharacterTag>("EduCharacterTag");
    registry.Add<EduCollectCoinTag>("EduCollectCoinTag");
    registry.Add<EduThemeTag>("EduThemeTag");
    registry.Add<EduVendingMachineTag>("EduVendingMachineTag");
    registry.Add<StoneElephantController>("StoneElephantController");
    registry.Add<PartyAnimatorController>("PartyAnimatorController");
    Engine::StateBehaviourRegistry& behaviours = Engine::StateBehaviourRegistry::Global();
    // The global table may already be filled by an earlier call with another registry, so each
    // behaviour is added only if its name is absent.
    if (!behaviours.Contains("IslandLevelChangeAnimator"))
        behaviours.Add<IslandLevelChangeAnimator>("IslandLevelChangeAnimator");
    if (!behaviours.Contains("EduCharacterAnimatorTriggerCallBack"))
        behaviours.Add<EduCharacterAnimatorTriggerCallBack>("EduCharacterAnimatorTriggerCallBack");
}

}  // namespace CustomGame
