#pragma once
/// The two contact reporters on every dinosaur model: the body's, which reports whatever the body touches,
/// and the join trigger's, which reports the head mover's capsule reaching a waiting dinosaur. Both carry
/// the element id of the dinosaur they belong to.
#include "engine/scene/Component.h"

namespace CustomGame {

class CharacterCollider : public Engine::Component {
public:
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnTriggerEnter(Engine::Collider& other) override;

    int BelongElementId = -1;
};

class CharacterControllerBoxCollider : public Engine::Component {
public:
    /// Only the head mover's capsule: the dinosaur joins.
    void OnTriggerEnter(Engine::Collider& other) override;

    int BelongElementId = -1;
};

}  // namespace CustomGame
