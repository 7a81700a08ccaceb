/*
 * Gives game code one typed call per event in place of loading, filling and posting an argument
 * object by hand. The helpers pass through Post, which borrows the object from the shared centre,
 * calls its Init and posts it; EffectAdd does these steps itself because it may have to give up in
 * between. Handlers run inside the call, so their effects are in place when a helper returns.
 * After posting, the object belongs to the pool again and must not be touched.
 */
#include "frame/messages/NotificationUtil.h"

#include "data/consts/GlobalStringConst.h"
#include "data/types/AudioType.h"
#include "frame/messages/NotificationCenter.h"

namespace CustomGame {
namespace {
// Fetched on each call rather than stored, so the centre is set up on first use.
INotificationCenter& Centre() {
    return NotificationCenter::GetInstance();
}

/// Borrow, Init, post: the pattern of every typed helper.
template <typename Args, typename... P>
void Post(MessageType message, P&&... payload) {
    // Null means that the factory builds another class for this message; the mismatch has been
    // logged and no handler runs.
    if (Args* args = Centre().LoadEventArgsAs<Args>(message)) {
        // The payload goes to Init by position, so a helper must pass its values in the order of
        // that class's Init.
        args->Init(std::forward<P>(payload)...);
        Centre().PostNotification(message, nullptr, args);
    }
}
}  // namespace

// Handlers get null for both the sender and the arguments, so one that also serves typed posts
// must check before casting.
void NotificationUtil::NoArgsMessage(MessageType message) {
    Centre().PostNotification(message);
}

// A name that isn't in the dictionary is ignored silently. Handlers of a found message get no
// argument object, not one with State -1.
void NotificationUtil::ButtonClick(std::string_view buttonName) {
    if (auto message = GlobalStringConst::ButtonMessageDic.Find(buttonName)) Centre().PostNotification(*message);
}

// The message found must be one the factory maps to ButtonClickEventArgs; for others the cast
// fails and nothing is posted.
void NotificationUtil::ButtonClickWithState(std::string_view buttonName, int state) {
    if (auto message = GlobalStringConst::ButtonMessageDic.Find(buttonName))
        Post<ButtonClickEventArgs>(*message, state);
}

// The sound's parent is whatever s_uiCamera points to at the time of the call.
void NotificationUtil::PlayButtonClickSound() {
    SoundChange(GlobalStringConst::AudioTypeStr[static_cast<int>(AudioType::UIButton)], AudioChangeType::AudioAdd,
                s_uiCamera);
}

// Reorders its parameters: Init wants the parent first, then the id, then the change type.
void NotificationUtil::SoundChange(std::string_view soundName, AudioChangeType type, Engine::Transform* parent) {
    Post<AudioChangeEventArgs>(MessageType::SoundChange, parent, soundName, type);
}

// Written out instead of using Post, because Init can leave NewEffect null and handlers should not
// see an effect message without an effect.
void NotificationUtil::EffectAdd(const std::string& effectName, float keepTime, Engine::Vector3 position,
                                 Engine::Quaternion rotation, Engine::Transform* parent) {
    auto* args = Centre().LoadEventArgsAs<EffectAddEventArgs>(MessageType::EffectAdd);
    if (!args) return;
    args->Init(effectName, keepTime, position, rotation, parent);
    if (!args->NewEffect) {  // the effect pool does not hold that name: nothing is posted
        // Without a post nobody else returns the object, so it is given back here or it would stay
        // lent.
        Centre().UnLoadEventArgs(args);
        return;
    }
    // The post returns args to the pool itself, so there is no unload on this path.
    Centre().PostNotification(MessageType::EffectAdd, nullptr, args);
}

void NotificationUtil::CharacterQueueAdd(int id) {
    Post<CharacterQueueAddEventArgs>(MessageType::CharacterQueueAdd, id);
}
// The type is required, so a caller has to say whether the character died or was saved.
void NotificationUtil::CharacterQueueMinus(int id, CharacterQueueMinusType type) {
    Post<CharacterQueueMinusEventArgs>(MessageType::CharacterQueueMinus, id, type);
}
// Passes the pointer on as it is; the record must stay alive at least until this call returns.
void NotificationUtil::CharacterRecordAdd(CharacterElementTempRecord* record) {
    Post<CharacterRecordAddEventArgs>(MessageType::CharacterRecordAdd, record);
}
// The factory builds CharacterColliderEventArgs only for MessageType::CharacterCollider, so that
// is the value to pass; another one ends in a logged cast error and no post.
void NotificationUtil::CharacterCollider(int id, Engine::Collider* collider, MessageType messageType) {
    Post<CharacterColliderEventArgs>(messageType, id, collider);
}
void NotificationUtil::HideCharacterElement(int id) {
    Post<HideCharacterElementEventArgs>(MessageType::HideCharacterElement, id);
}
// Sends the hit together with the bull's fly state, so handlers need not wait for a BullFly
// message to know it.
void NotificationUtil::BullColliderCharacter(int bullId, Engine::Collider* collider, BullFlyState state) {
    Post<BullColliderCharacterEventArgs>(MessageType::BullColliderCharacter, bullId, collider, state);
}
void NotificationUtil::BullFly(int bullId, BullFlyState state) {
    Post<BullFlyEventArgs>(MessageType::BullFly, bullId, state);
}
void NotificationUtil::ChomperColliderCharacter(int id, Engine::Collider* collider) {
    Post<ChomperColliderCharacterEventArgs>(MessageType::ChomperColliderCharacter, id, collider);
}
void NotificationUtil::ChomperDead(int id) {
    Post<ChomperDeadEventArgs>(MessageType::ChomperDead, id);
}
void NotificationUtil::SharkColliderCharacter(int id, Engine::Collider* collider) {
    Post<SharkColliderCharacterEventArgs>(MessageType::SharkColliderCharacter, id, collider);
}
void NotificationUtil::SharkDead(int id) {
    Post<SharkDeadEventArgs>(MessageType::SharkDead, id);
}
void NotificationUtil::MammothColliderCharacter(int id, Engine::Collider* collider) {
    Post<MammothColliderCharacterEventArgs>(MessageType::MammothColliderCharacter, id, collider);
}
void NotificationUtil::MammothDead(int id) {
    Post<MammothDeadEventArgs>(MessageType::MammothDead, id);
}
// The cage pointer is forwarded unchecked, so handlers see null if the caller passes null.
void NotificationUtil::ShowNextCharacter(Engine::Vector3 p, Engine::Quaternion r, CharacterCageAi* cage) {
    Post<ShowNextCharacterEventArgs>(MessageType::ShowNextCharacter, p, r, cage);
}
void NotificationUtil::UpdateCharacterStateCache(Engine::Vector3 p, Engine::Quaternion r) {
    Post<UpdateCharacterStateCacheEventArgs>(MessageType::UpdateCharacterStateCache, p, r);
}
void NotificationUtil::BulletColliderCharacter(Engine::Collider* collider) {
    Post<BulletColliderCharacterEventArgs>(MessageType::BulletColliderCharacter, collider);
}
void NotificationUtil::CameraParentMove(float distance) {
    Post<CameraParentMoveEventArgs>(MessageType::CameraParentMove, distance);
}
void NotificationUtil::UpdateCameraControllerSpeed(float speed, float positionZ) {
    Post<UpdateCameraControllerSpeedEventArgs>(MessageType::UpdateCameraControllerSpeed, speed, positionZ);
}
// The value arrives in ChangeToSpeedScale, so pass a scale even though the parameter is called
// speed.
void NotificationUtil::CharacterControllerChangeZSpeed(float speed) {
    Post<CharacterControllerChangeZSpeedEventArgs>(MessageType::CharacterControllerChangeZSpeed, speed);
}
// Same as BuffCallBack with the message fixed to BuffAdd.
void NotificationUtil::BuffAdd(BuffType type) {
    Post<BuffCallBackEventArgs>(MessageType::BuffAdd, type);
}
// The message must be one of the eight that the factory maps to BuffCallBackEventArgs; another one
// is logged and dropped.
void NotificationUtil::BuffCallBack(MessageType message, BuffType type) {
    Post<BuffCallBackEventArgs>(message, type);
}
void NotificationUtil::CheckLevelLayerUpdate(float x) {
    Post<CheckLevelLayerUpdateEventArgs>(MessageType::CheckLevelLayerUpdate, x);
}
void NotificationUtil::ActivityAi(Ai* ai) {
    Post<AiActivityChangeEventArgs>(MessageType::AiActivityChange, AiActivityChange::ActivityAi, ai);
}
// Shares its message with ActivityAi and differs only in the change type, so one handler sees
// both.
void NotificationUtil::DeActivityAi(Ai* ai) {
    Post<AiActivityChangeEventArgs>(MessageType::AiActivityChange, AiActivityChange::DisactiveAi, ai);
}
// Handlers run before this returns, so if one of them switches the scene at once, the caller goes
// on with the old scene's state already torn down.
void NotificationUtil::ChangeScene(SceneType type) {
    Post<ChangeSceneEventArgs>(MessageType::ChangeScene, type);
}
// This and the next two helpers send the same payload class; the message alone tells a theme from
// a character or a coin pick-up.
void NotificationUtil::Edu3DSelectTheme(int id) {
    Post<Edu3DSelectEventArgs>(MessageType::Edu3DSelectTheme, id);
}
void NotificationUtil::Edu3DSelectCharacter(int id) {
    Post<Edu3DSelectEventArgs>(MessageType::Edu3DSelectCharacter, id);
}
void NotificationUtil::Edu3DSelectThemeCollectCoin(int id) {
    Post<Edu3DSelectEventArgs>(MessageType::Edu3DSelectThemeCollectCoin, id);
}
void NotificationUtil::EduCameraOffset(Engine::Vector3 offset) {
    Post<UpdateEduCameraOffsetEventArgs>(MessageType::EduCameraOffset, offset);
}
void NotificationUtil::CatchNewCharacter(int id) {
    Post<CatchNewCharacterEventArgs>(MessageType::CatchNewCharacter, id);
}
// Passing UiLayerTypeCount would send the value that the payload uses for no layer.
void NotificationUtil::OnHideLayerObj(UiLayerType type) {
    Post<HideLayerObjEventArgs>(MessageType::HideLayerObj, type);
}

}  // namespace CustomGame
