#pragma once
/// The still hazards' contact components, rocks and skeleton parts: a body that breaks one plays the
/// hazard's effect and sound, and the hazard goes out of sight until its next placement.
#include <string>

#include "data/types/AudioType.h"
#include "world/colliders/CourseCollider.h"

namespace CustomGame {

class RockCollider : public CourseCollider {
public:
    void LoadFields(const Engine::Fields& fields) override;
    void Collider(Engine::Collider& other) override;
    std::string ColliderEffectName;
    float ColliderEffectTime = 0;  ///< seconds
    AudioType ColliderAudioType = AudioType::CharacterHitStone;

protected:
    /// The effect, turned away from the contact, and the sound.
    void Break(Engine::Collider& other);
};

/// On one skeleton part's child: the part (its parent) is hidden.
class SkeletonCollider : public RockCollider {
public:
    void Collider(Engine::Collider& other) override;
};

}  // namespace CustomGame
