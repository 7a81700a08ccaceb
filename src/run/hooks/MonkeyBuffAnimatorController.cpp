/*
 * Drives a group of monkeys from three buff messages and one animation event. Start gathers the
 * monkeys with their animators and hides them. The start message shows some of them and sets the
 * group's own animator to 1, and MonkeyLand then puts the monkeys' animators in state 1. The end
 * message sets them back to 0 and the group's to -1, and the finish message hides them. A separate
 * collider component posts the splashes.
 */
#include "run/hooks/MonkeyBuffAnimatorController.h"

#include "data/consts/GlobalIntConst.h"
#include "data/types/TagType.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "frame/messages/EventHandler.h"
#include "frame/messages/NotificationUtil.h"
#include "frame/util/Util.h"

namespace CustomGame {

void MonkeyBuffAnimatorController::Start() {
    m_transform = &gameObject().transform();
    m_animator = gameObject().GetComponent<Engine::Animator>();
    m_monkeyArray.clear();
    m_animatorArray.clear();
    for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
        Engine::GameObject* slot = gameObject().child(i);
        // Empty slots are skipped, so an index into the arrays may differ from the child's index.
        if (slot->childCount() == 0) continue;
        Engine::GameObject* monkey = slot->child(0);
        m_monkeyArray.push_back(monkey);
        // A null is stored too, which keeps both arrays in step; SetMonkeysState checks for it.
        m_animatorArray.push_back(monkey->GetComponent<Engine::Animator>());
    }
    HideMonkeys();
    AddEventHandler(MessageType::MonkeyBuffStartAnimatorStart,
                    EventHandler::Bind<&MonkeyBuffAnimatorController::MonkeyBuffStartAnimatorStart>(this));
    AddEventHandler(MessageType::MonkeyBuffEndAnimatorStart,
                    EventHandler::Bind<&MonkeyBuffAnimatorController::MonkeyBuffEndAnimatorStart>(this));
    AddEventHandler(MessageType::MonkeyBuffEndAnimatorFinish,
                    EventHandler::Bind<&MonkeyBuffAnimatorController::MonkeyBuffEndAnimatorFinish>(this));
}

void MonkeyBuffAnimatorController::ShowMonkeys(int mode) {
    // With r = 1, mode 1 shows only index 1, and mode 2 shows 0 and 2. An index of 3 or more is
    // never r, so mode 1 hides it and mode 2 shows it.
    const int r = Engine::Random::Inclusive(0, 2);
    for (std::size_t i = 0; i < m_monkeyArray.size(); ++i) {
        bool show = true;
        if (mode == 1) show = int(i) == r;
        if (mode == 2) show = int(i) != r;
        m_monkeyArray[i]->SetActive(show);
    }
}

void MonkeyBuffAnimatorController::HideMonkeys() {
    for (Engine::GameObject* monkey : m_monkeyArray) monkey->SetActive(false);
}

void MonkeyBuffAnimatorController::SetMonkeysState(int state) {
    for (Engine::Animator* animator : m_animatorArray)
        if (animator) Util::AnimatorSetInteger(*animator, GlobalIntConst::State, state);
}

bool MonkeyBuffAnimatorController::OnMessage(std::string_view method, std::string_view) {
    if (method != "MonkeyLand") return false;
    SetMonkeysState(1);
    return true;
}

void MonkeyBuffAnimatorController::MonkeyBuffStartAnimatorStart(void*, RecyclableEventArgs*) {
    ShowMonkeys(2);
    if (m_animator) Util::AnimatorSetInteger(*m_animator, GlobalIntConst::State, 1);
}

// The monkeys stay visible while the end animation runs; only the finish message hides them.
void MonkeyBuffAnimatorController::MonkeyBuffEndAnimatorStart(void*, RecyclableEventArgs*) {
    if (m_animator) Util::AnimatorSetInteger(*m_animator, GlobalIntConst::State, -1);
    SetMonkeysState(0);
}

void MonkeyBuffAnimatorController::MonkeyBuffEndAnimatorFinish(void*, RecyclableEventArgs*) {
    HideMonkeys();
}

void MonkeyBuffBodyCollider::Start() {
    m_transform = &gameObject().transform();
}

// Collisions and triggers both lead to Touch, so the splash does not depend on which kind of
// contact is reported.
void MonkeyBuffBodyCollider::OnCollisionEnter(const Engine::Collision& collision) {
    if (collision.collider) Touch(*collision.collider);
}

void MonkeyBuffBodyCollider::OnTriggerEnter(Engine::Collider& other) {
    Touch(other);
}

void MonkeyBuffBodyCollider::Touch(const Engine::Collider& other) {
    if (!Util::TagCompare(other, TagType::WaterHole)) return;
    // The splash is placed at this object's own position, not at the point of contact.
    NotificationUtil::EffectAdd("splashEffect", 4, m_transform->position(), Engine::QuaternionFromEuler({0, 0, 0}));
}

}  // namespace CustomGame
