/*
 * Filters contacts by tag, then plays the hazard's effect and sound through the shared Break and
 * hides the hazard. The effect's name, its duration and the sound come from the loaded fields, so
 * one component serves hazards that look and sound different. The two colliders accept the same
 * tags and differ in what they hide.
 */
#include "world/colliders/HazardColliders.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"
#include "frame/messages/NotificationUtil.h"
#include "frame/startup/EnumFields.h"
#include "frame/util/Util.h"

namespace CustomGame {

using CourseContact::AnyTag;

void RockCollider::LoadFields(const Engine::Fields& fields) {
    fields.Read("ColliderEffectName", ColliderEffectName);
    fields.Read("ColliderEffectTime", ColliderEffectTime);
    ReadEnumField(fields, "ColliderAudioType", ColliderAudioType);
}

void RockCollider::Break(Engine::Collider& other) {
    const Engine::Vector3 at = transform().position();
    NotificationUtil::EffectAdd(ColliderEffectName, ColliderEffectTime, at,
                                Util::ColliderRotation(other.ClosestPointOnBounds(at), at));
    CourseContact::Sound(static_cast<int>(ColliderAudioType));
}

void RockCollider::Collider(Engine::Collider& other) {
    if (!AnyTag(other, {TagType::Character, TagType::Crab, TagType::Bull, TagType::DinoRock,
                        TagType::MonkeyBuffCollider, TagType::ItemBody}))
        return;
    Break(other);
    Util::TempHideRock(transform());
}

void SkeletonCollider::Collider(Engine::Collider& other) {
    if (!AnyTag(other, {TagType::Character, TagType::Crab, TagType::DinoRock, TagType::Bull,
                        TagType::MonkeyBuffCollider, TagType::ItemBody}))
        return;
    Break(other);
    // The collider sits on a child, so hiding only itself would leave the part in view; without a
    // parent it hides itself.
    Util::TempHideObj(transform().parent() ? *transform().parent() : transform());
}

}  // namespace CustomGame
