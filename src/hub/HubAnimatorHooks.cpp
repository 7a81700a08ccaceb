/*
 * Links the hub's animators to the rest of the game in both directions. The two state behaviours
 * write an animator parameter as a state begins or ends, while the two controllers take animation
 * events by method name and pass them on as argument-less notifications, so the animations need no
 * knowledge of who listens.
 */
#include "hub/HubAnimatorHooks.h"

#include "data/consts/GlobalIntConst.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "frame/messages/NotificationUtil.h"
#include "frame/util/Util.h"

namespace CustomGame {

void IslandLevelChangeAnimator::LoadFields(const Engine::Fields& fields) {
    fields.Read("EnterValue", EnterValue);
    fields.Read("ExitValue", ExitValue);
}

// kNone is compared first so that a state can be set up to act on entry only, on exit only, or on
// both; 0 remains a value that can be sent.
void IslandLevelChangeAnimator::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    if (EnterValue != kNone) Util::AnimatorSetInteger(animator, GlobalIntConst::State, EnterValue);
}

void IslandLevelChangeAnimator::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    if (ExitValue != kNone) Util::AnimatorSetInteger(animator, GlobalIntConst::State, ExitValue);
}

void EduCharacterAnimatorTriggerCallBack::LoadFields(const Engine::Fields& fields) {
    fields.Read("EnterValue", EnterValue);
}

void EduCharacterAnimatorTriggerCallBack::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&,
                                                       int) {
    Util::AnimatorSetBool(animator, GlobalIntConst::Trigger, EnterValue);
}

void StoneElephantController::ShowLoadding() {
    NotificationUtil::NoArgsMessage(MessageType::ShowGameLoadding);
}

void StoneElephantController::EnsureToRunGame() {
    NotificationUtil::NoArgsMessage(MessageType::EnsureToRunGame);
}

// The strings must match the event names in the animation exactly, double d included. The result
// is true only for a name handled here.
bool StoneElephantController::OnMessage(std::string_view method, std::string_view) {
    if (method == "ShowLoadding") {
        ShowLoadding();
        return true;
    }
    if (method == "EnsureToRunGame") {
        EnsureToRunGame();
        return true;
    }
    return false;
}

void PartyAnimatorController::PartyRunFinish() {
    NotificationUtil::NoArgsMessage(MessageType::EduPartyRunFinish);
}

bool PartyAnimatorController::OnMessage(std::string_view method, std::string_view) {
    if (method != "PartyRunFinish") return false;
    PartyRunFinish();
    return true;
}

}  // namespace CustomGame
