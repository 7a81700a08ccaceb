/*
 * Translates contacts into messages that carry the creature's ObjectId, leaving the reaction to
 * the receivers. A dinosaur body is tested first and sends the contact message along with its
 * collider; other accepted tags send a death, or a throw for the bull. A contact sends one message
 * at most, and other tags send none. The id must be set before contacts arrive, since it starts at
 * 0.
 */
#include "world/colliders/ObjectIdColliders.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "frame/messages/NotificationUtil.h"
#include "frame/util/Util.h"
#include "world/CourseRun.h"

namespace CustomGame {

using CourseContact::AnyTag;

void BullCollider::Start() {
    m_head = CourseRun::Head();
}

void BullCollider::LoadFields(const Engine::Fields& fields) {
    fields.Read("ObjectId", ObjectId);
}

void BullCollider::Collider(Engine::Collider& other) {
    if (Util::TagCompare(other, TagType::Character)) {
        BullFlyState state = BullFlyState::FlyBack;
        // If Start found no head, it is looked up again for this contact; with none at all the
        // throw stays FlyBack.
        if (Engine::Transform* head = m_head ? m_head : CourseRun::Head()) {
            // The side depends on the head's z relative to the bull's. Head at 5 and bull at 1
            // give 4, so FlyRight; head at 1 and bull at 5 give -4, so FlyLeft. From -2 to 2, both
            // included, it is FlyBack.
            const float dz = head->position().z - transform().position().z;
            if (dz > 2)
                state = BullFlyState::FlyRight;
            else if (dz < -2)
                state = BullFlyState::FlyLeft;
        }
        NotificationUtil::BullColliderCharacter(ObjectId, &other, state);
    } else if (AnyTag(other, {TagType::MonkeyBuffCollider, TagType::DinoRock})) {
        // No dinosaur is involved here, so no side is worked out.
        NotificationUtil::BullFly(ObjectId, BullFlyState::FlyBack);
    }
}

void ChomperCollider::LoadFields(const Engine::Fields& fields) {
    fields.Read("ObjectId", ObjectId);
}

// Crabs and bulls kill a chomper too, unlike the shark and the mammoth below.
void ChomperCollider::Collider(Engine::Collider& other) {
    if (Util::TagCompare(other, TagType::Character))
        NotificationUtil::ChomperColliderCharacter(ObjectId, &other);
    else if (AnyTag(other,
                    {TagType::ItemBody, TagType::DinoRock, TagType::Crab, TagType::Bull, TagType::MonkeyBuffCollider}))
        NotificationUtil::ChomperDead(ObjectId);
}

void SharkCollider::LoadFields(const Engine::Fields& fields) {
    fields.Read("ObjectId", ObjectId);
}

void SharkCollider::Collider(Engine::Collider& other) {
    if (Util::TagCompare(other, TagType::Character))
        NotificationUtil::SharkColliderCharacter(ObjectId, &other);
    else if (AnyTag(other, {TagType::ItemBody, TagType::MonkeyBuffCollider, TagType::DinoRock}))
        NotificationUtil::SharkDead(ObjectId);
}

void MammothCollider::LoadFields(const Engine::Fields& fields) {
    fields.Read("ObjectId", ObjectId);
}

void MammothCollider::Collider(Engine::Collider& other) {
    if (Util::TagCompare(other, TagType::Character))
        NotificationUtil::MammothColliderCharacter(ObjectId, &other);
    else if (AnyTag(other, {TagType::ItemBody, TagType::MonkeyBuffCollider, TagType::DinoRock}))
        NotificationUtil::MammothDead(ObjectId);
}

}  // namespace CustomGame
