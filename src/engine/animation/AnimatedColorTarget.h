#pragma once
/// What a clip or a colour tween tints: a component whose materials take a colour by hashed property id
/// (Material::PropertyId("_Color")). Renderers implement it alongside Component; the animation code finds
/// it on the animated object by dynamic_cast.
#include "engine/core/Math.h"

namespace Engine {

class AnimatedColorTarget {
public:
    virtual ~AnimatedColorTarget() = default;
    virtual void SetAnimatedColor(unsigned propertyId, Color color) = 0;
    virtual Color GetAnimatedColor(unsigned propertyId) const = 0;
};

}  // namespace Engine
