/*
 * Binds the course's component classes to text keys in the registry passed in, one Add for each
 * class. It keeps no state of its own and creates no component.
 */
#include "world/RegisterWorldComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "world/colliders/BulletColliders.h"
#include "world/colliders/CrabCollider.h"
#include "world/colliders/HazardColliders.h"
#include "world/colliders/ItemCollider.h"
#include "world/colliders/NearTriggerCollider.h"
#include "world/colliders/ObjectIdColliders.h"
#include "world/colliders/PickUpColliders.h"

namespace CustomGame {

// The key and the class are separate arguments, so renaming a class leaves its key as it was. A
// new course component needs both its header above and a line here.
void RegisterWorldComponents(Engine::ComponentRegistry& registry) {
    registry.Add<BullCollider>("BullCollider");
    registry.Add<BulletCollider>("BulletCollider");
    registry.Add<BulletAnimatorController>("BulletAnimatorController");
    registry.Add<ChomperCollider>("ChomperCollider");
    registry.Add<CoinCollider>("CoinCollider");
    registry.Add<CrabCollider>("CrabCollider");
    registry.Add<ItemCollider>("ItemCollider");
    registry.Add<MammothCollider>("MammothCollider");
    registry.Add<MeatCollider>("MeatCollider");
    registry.Add<NearTriggerCollider>("NearTriggerCollider");
    registry.Add<RockCollider>("RockCollider");
    registry.Add<RockAnimatorController>("RockAnimatorController");
    registry.Add<SharkCollider>("SharkCollider");
    registry.Add<SkeletonCollider>("SkeletonCollider");
    registry.Add<SpecialItemCollider>("SpecialItemCollider");
}

}  // namespace CustomGame
