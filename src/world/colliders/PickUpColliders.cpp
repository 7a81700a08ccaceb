/*
 * Rewards the run for a touched pick-up, plays the effect under the head and hides the object.
 * Coins and meat do not look at who touched them, while a special item decides by tag whether it
 * is collected or lost. Rewards go through the live run state, which may be absent.
 */
#include "world/colliders/PickUpColliders.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "frame/messages/NotificationUtil.h"
#include "frame/startup/EnumFields.h"
#include "frame/util/Util.h"
#include "run/states/RunStateManager.h"

namespace CustomGame {

void CoinCollider::Collider(Engine::Collider&) {
    CourseContact::EatEffectUnderHead();
    if (RunStateManager* run = RunStateManager::Live()) run->Record->AddCoin(1);
    Util::TempHideObj(transform());
}

void MeatCollider::Collider(Engine::Collider&) {
    RunStateManager* run = RunStateManager::Live();
    // Outside play the meat is neither counted nor hidden, so it can still be collected later.
    if (!run || run->Game->State != RunGameStateType::Play) return;
    CourseContact::EatEffectUnderHead();
    run->Record->AddCollectSkillElement(1);
    Util::TempHideObj(transform());
}

void SpecialItemCollider::LoadFields(const Engine::Fields& fields) {
    ReadEnumField(fields, "Type", Type);
}

// Climbs two levels at most, so that the whole item is hidden: the grandparent if there is one,
// else the parent, else this object.
Engine::Transform* SpecialItemCollider::ItemTransform() {
    Engine::Transform* t = transform().parent();
    if (t && t->parent()) t = t->parent();
    return t ? t : &transform();
}

void SpecialItemCollider::Collider(Engine::Collider& other) {
    // A dinosaur's body uses the item up without a reward; only the main controller's contact
    // below readies the ability and counts it.
    if (Util::TagCompare(other, TagType::Character)) {
        if (Type == SpecialItemType::Bomb)
            NotificationUtil::EffectAdd("bombEffect", 3, transform().position(), Engine::Quaternion(1, 0, 0, 0));
        Util::TempHideObj(*ItemTransform());
    } else if (Util::TagCompare(other, TagType::CharacterMainController)) {
        CourseContact::EatEffectUnderHead();
        if (RunStateManager* run = RunStateManager::Live()) {
            run->Ability->ReadyAbility();
            run->Record->AddCollectSkillElement(1);
        }
        Util::TempHideObj(*ItemTransform());
    }
}

}  // namespace CustomGame
