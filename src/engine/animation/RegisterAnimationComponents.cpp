/*
 * Pairs each concrete animation component type with its name in the registry the caller passes in.
 */
#include "engine/animation/RegisterAnimationComponents.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Bobber.h"
#include "engine/animation/FollowCamera.h"
#include "engine/animation/Spinner.h"
#include "engine/animation/Tween.h"
#include "engine/assets/ComponentRegistry.h"

namespace Engine {

void RegisterAnimationComponents(ComponentRegistry& registry) {
    registry.Add<Animator>("Animator");
    // The Tween base has no entry, since its pure virtual Apply means it can't be instantiated; a
    // new kind of tween needs its own line here.
    registry.Add<TweenPosition>("TweenPosition");
    registry.Add<TweenRotation>("TweenRotation");
    registry.Add<TweenScale>("TweenScale");
    registry.Add<TweenColor>("TweenColor");
    registry.Add<TweenAlpha>("TweenAlpha");
    registry.Add<TweenFloat>("TweenFloat");
    registry.Add<FollowCamera>("FollowCamera");
    registry.Add<Spinner>("Spinner");
    registry.Add<Bobber>("Bobber");
}

}  // namespace Engine
