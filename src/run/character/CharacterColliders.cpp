/*
 * Turns physics contacts into messages that carry the dinosaur's element id and leaves it to the
 * receivers to decide what a contact means.
 */
#include "run/character/CharacterColliders.h"

#include "data/types/TagType.h"
#include "engine/physics/Collision.h"
#include "frame/messages/NotificationUtil.h"
#include "frame/util/Util.h"

namespace CustomGame {

void CharacterCollider::OnCollisionEnter(const Engine::Collision& collision) {
    // A collision may arrive without a collider and is then dropped; a trigger brings its collider
    // by reference.
    if (collision.collider)
        NotificationUtil::CharacterCollider(BelongElementId, collision.collider, MessageType::CharacterCollider);
}

void CharacterCollider::OnTriggerEnter(Engine::Collider& other) {
    NotificationUtil::CharacterCollider(BelongElementId, &other, MessageType::CharacterCollider);
}

void CharacterControllerBoxCollider::OnTriggerEnter(Engine::Collider& other) {
    if (Util::TagCompare(other, TagType::CharacterMainController)) NotificationUtil::CharacterQueueAdd(BelongElementId);
}

}  // namespace CustomGame
