/*
 * Ties animator states to the rest of the game. Two behaviours clear the Trigger bool on entry and
 * post a finish message on exit. The third writes its own integers, read by LoadFields, into the
 * State parameter.
 */
#include "run/hooks/QueueAnimatorBehaviours.h"

#include "data/consts/GlobalIntConst.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "frame/messages/NotificationUtil.h"
#include "frame/util/Util.h"

namespace CustomGame {

void CharacterAddAnimator::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    Util::AnimatorSetBool(animator, GlobalIntConst::Trigger, false);
}
void CharacterAddAnimator::OnStateExit(Engine::Animator&, const Engine::AnimatorStateInfo&, int) {
    NotificationUtil::NoArgsMessage(MessageType::CharacterQueueAddFinish);
}

// Works like CharacterAddAnimator but posts its own message, so listeners can tell the end of a
// clone from the end of a join.
void CharacterCloneAnimator::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    Util::AnimatorSetBool(animator, GlobalIntConst::Trigger, false);
}
void CharacterCloneAnimator::OnStateExit(Engine::Animator&, const Engine::AnimatorStateInfo&, int) {
    NotificationUtil::NoArgsMessage(MessageType::CharacterCloneFinish);
}

void CharacterAnimatorStateCallBack::LoadFields(const Engine::Fields& fields) {
    fields.Read("EnterValue", EnterValue);
    fields.Read("ExitValue", ExitValue);
}
void CharacterAnimatorStateCallBack::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    // kNone means the parameter is left alone. It is -1000, so 0 and -1 remain usable as states.
    if (EnterValue != kNone) Util::AnimatorSetInteger(animator, GlobalIntConst::State, EnterValue);
}
void CharacterAnimatorStateCallBack::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    // Checked apart from EnterValue: with EnterValue 1 and ExitValue kNone, this behaviour leaves
    // the parameter at 1 on exit.
    if (ExitValue != kNone) Util::AnimatorSetInteger(animator, GlobalIntConst::State, ExitValue);
}

}  // namespace CustomGame
