/*
 * Maps a message to the class of its argument object. The pool calls this when it has no free
 * object for the message, and later loans reuse what was built, so the switch runs seldom once the
 * pool is warm. The choice made here has to agree with the class that NotificationUtil asks for,
 * since a mismatch surfaces only at run time, as a failed cast.
 */
#include <memory>

#include "data/types/UiLayerType.h"
#include "frame/messages/EventArgs.h"

namespace CustomGame {

// Starts at the count value, which stands for no layer, rather than at 0, which could be read as a
// layer.
HideLayerObjEventArgs::HideLayerObjEventArgs()
    : RecyclableEventArgs(MT::HideLayerObj), Type(UiLayerType::UiLayerTypeCount) {}
// Must match the constructor, so that a reused object looks like a new one.
void HideLayerObjEventArgs::Recycle() {
    Type = UiLayerType::UiLayerTypeCount;
}

// A new payload class needs its case here. Without one its message falls to the default,
// LoadEventArgsAs then fails to cast the EmptyEventArgs, and the typed helper posts nothing.
std::unique_ptr<RecyclableEventArgs> CreateRecyclableEventArgs(MT message) {
    switch (message) {
        // Cases that share a class pass the message on to the constructor. The pool compares that
        // stored message, so an object made for WatchAd is not lent for SharePoster although both
        // are ButtonClickEventArgs.
        case MT::EduGameSelectThemeChange:
        case MT::EduGameSelectCharacterChange:
        case MT::EduSelectCharacterType:
        case MT::EduPartyGuess:
        case MT::HandleSwitch:
        case MT::LanguageSwitch:
        case MT::ChangeMission:
        case MT::SharePoster:
        case MT::WatchAd:
            return std::make_unique<ButtonClickEventArgs>(message);
        // Classes that serve a single message set it themselves, so there is nothing to pass.
        case MT::EduCameraOffset:
            return std::make_unique<UpdateEduCameraOffsetEventArgs>();
        case MT::Edu3DSelectTheme:
        case MT::Edu3DSelectCharacter:
        case MT::Edu3DSelectThemeCollectCoin:
            return std::make_unique<Edu3DSelectEventArgs>(message);
        case MT::CharacterControllerChangeZSpeed:
            return std::make_unique<CharacterControllerChangeZSpeedEventArgs>();
        case MT::CharacterCollider:
            return std::make_unique<CharacterColliderEventArgs>();
        case MT::CharacterQueueAdd:
            return std::make_unique<CharacterQueueAddEventArgs>();
        case MT::CharacterQueueMinus:
            return std::make_unique<CharacterQueueMinusEventArgs>();
        case MT::HideCharacterElement:
            return std::make_unique<HideCharacterElementEventArgs>();
        case MT::BullColliderCharacter:
            return std::make_unique<BullColliderCharacterEventArgs>();
        case MT::BullFly:
            return std::make_unique<BullFlyEventArgs>();
        case MT::ChomperColliderCharacter:
            return std::make_unique<ChomperColliderCharacterEventArgs>();
        case MT::ChomperDead:
            return std::make_unique<ChomperDeadEventArgs>();
        case MT::SharkColliderCharacter:
            return std::make_unique<SharkColliderCharacterEventArgs>();
        case MT::SharkDead:
            return std::make_unique<SharkDeadEventArgs>();
        case MT::MammothColliderCharacter:
            return std::make_unique<MammothColliderCharacterEventArgs>();
        case MT::MammothDead:
            return std::make_unique<MammothDeadEventArgs>();
        case MT::ShowNextCharacter:
            return std::make_unique<ShowNextCharacterEventArgs>();
        case MT::UpdateCharacterStateCache:
            return std::make_unique<UpdateCharacterStateCacheEventArgs>();
        case MT::CharacterRecordAdd:
            return std::make_unique<CharacterRecordAddEventArgs>();
        case MT::BulletColliderCharacter:
            return std::make_unique<BulletColliderCharacterEventArgs>();
        case MT::CameraParentMove:
            return std::make_unique<CameraParentMoveEventArgs>();
        case MT::UpdateCameraControllerSpeed:
            return std::make_unique<UpdateCameraControllerSpeedEventArgs>();
        case MT::EffectAdd:
            return std::make_unique<EffectAddEventArgs>();
        // The buff stages share one class, so NotificationUtil::BuffCallBack can send whichever of
        // these it is given.
        case MT::BuffAdd:
        case MT::BuffStart:
        case MT::BuffStartAnimatorStart:
        case MT::BuffStartAnimatorFinish:
        case MT::BuffStartRecovery:
        case MT::BuffEnd:
        case MT::BuffEndAnimatorStart:
        case MT::BuffEndAnimatorFinish:
            return std::make_unique<BuffCallBackEventArgs>(message);
        case MT::SoundChange:
            return std::make_unique<AudioChangeEventArgs>(message);
        case MT::ChangeScene:
            return std::make_unique<ChangeSceneEventArgs>();
        case MT::CheckLevelLayerUpdate:
            return std::make_unique<CheckLevelLayerUpdateEventArgs>();
        case MT::AiActivityChange:
            return std::make_unique<AiActivityChangeEventArgs>();
        case MT::CatchNewCharacter:
            return std::make_unique<CatchNewCharacterEventArgs>();
        case MT::HideLayerObj:
            return std::make_unique<HideLayerObjEventArgs>();
        // The message is still passed on, so the pool can find and reuse the empty object for the
        // same message.
        default:
            return std::make_unique<EmptyEventArgs>(message);
    }
}

}  // namespace CustomGame
