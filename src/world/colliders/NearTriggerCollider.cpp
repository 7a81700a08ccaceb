/*
 * Raises the parent animator's "trigger" flag on the first accepted entry and lowers it in Reset,
 * which also arms the volume again.
 */
#include "world/colliders/NearTriggerCollider.h"

#include "data/config/GameGlobalConfig.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/scene/GameObject.h"

namespace CustomGame {

void NearTriggerCollider::Awake() {
    ParentAnimator();
}

void NearTriggerCollider::LoadFields(const Engine::Fields& fields) {
    fields.Read("IgnoreBigBuff", IgnoreBigBuff);
}

Engine::Animator* NearTriggerCollider::ParentAnimator() {
    // A failed lookup is not remembered, so later calls try again.
    if (!m_animator)
        if (Engine::GameObject* parent = gameObject().parent()) m_animator = parent->GetComponent<Engine::Animator>();
    return m_animator;
}

void NearTriggerCollider::Collider(Engine::Collider&) {
    if (!m_firstTrigger) return;
    // Tested before the first entry is used up, so an entry ignored during the big buff leaves the
    // trigger ready for a later one.
    if (IgnoreBigBuff && GameGlobalConfig::Instance().BigTime) return;
    m_firstTrigger = false;
    if (Engine::Animator* a = ParentAnimator()) a->SetBool("trigger", true);
}

void NearTriggerCollider::Reset() {
    if (Engine::Animator* a = ParentAnimator()) a->SetBool("trigger", false);
    m_firstTrigger = true;
}

}  // namespace CustomGame
