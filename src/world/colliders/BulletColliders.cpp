/*
 * Runs a bullet's flight through the animator's "trigger" flag and HasEnd, and reports its contact
 * with a dinosaur by message. StartFly has to come before each flight, as it clears HasEnd;
 * whichever of the contact and EndFly comes first then ends the flight, and the other does
 * nothing. The rock's controller turns an animation event into a message.
 */
#include "world/colliders/BulletColliders.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "frame/messages/NotificationUtil.h"
#include "frame/util/Util.h"
#include "run/states/RunStateManager.h"

namespace CustomGame {

void BulletAnimatorController::Awake() {
    m_animator = gameObject().GetComponent<Engine::Animator>();
}

void BulletAnimatorController::StartFly() {
    if (m_animator) m_animator->SetBool("trigger", true);
    HasEnd = false;
}

void BulletAnimatorController::QuickEndFly(Engine::Vector3 position) {
    if (HasEnd) return;
    HasEnd = true;
    NotificationUtil::EffectAdd("bulletHitEffect", 2, position, Engine::Quaternion(1, 0, 0, 0));
    if (m_animator) m_animator->SetBool("trigger", false);
}

void BulletAnimatorController::EndFly() {
    QuickEndFly(transform().position());
}

void BulletCollider::Collider(Engine::Collider& other) {
    if (!Util::TagCompare(other, TagType::CharacterController)) return;
    // The hit effect goes to the point of the dinosaur's bounds nearest the bullet, not to the
    // bullet's centre.
    if (auto* flight = gameObject().GetComponent<BulletAnimatorController>())
        flight->QuickEndFly(other.ClosestPointOnBounds(transform().position()));
    if (RunStateManager* run = RunStateManager::Live()) run->Record->AddSpecialItemClickNewCharacterNum();
    NotificationUtil::BulletColliderCharacter(&other);
}

bool RockAnimatorController::OnMessage(std::string_view method, std::string_view) {
    // False marks a method name that this component does not answer.
    if (method != "StartSpeedUp") return false;
    StartSpeedUp();
    return true;
}

void RockAnimatorController::StartSpeedUp() {
    NotificationUtil::NoArgsMessage(MessageType::RockBuffStartSpeedUp);
}

}  // namespace CustomGame
