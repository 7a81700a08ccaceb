#pragma once
/// Typed posting helpers: each borrows its message's argument object from the centre, fills it and posts it
/// with no sender. Almost every sender posts through these.
#include <string>
#include <string_view>

#include "frame/messages/EventArgs.h"

namespace CustomGame {

class NotificationUtil {
public:
    static void NoArgsMessage(MessageType message);
    /// Posts what the button's name maps to in the button table; an unknown name posts nothing.
    static void ButtonClick(std::string_view buttonName);
    static void ButtonClickWithState(std::string_view buttonName, int state);
    /// "UIButton" through SoundChange, parented to the UI camera given by SetUiCameraTransform.
    static void PlayButtonClickSound();
    static void SoundChange(std::string_view soundName, AudioChangeType type, Engine::Transform* parent);
    static void EffectAdd(const std::string& effectName, float keepTime, Engine::Vector3 position,
                          Engine::Quaternion rotation, Engine::Transform* parent = nullptr);
    static void CharacterQueueAdd(int characterElementId);
    static void CharacterQueueMinus(int id, CharacterQueueMinusType minusType);
    static void CharacterRecordAdd(CharacterElementTempRecord* newRecord);
    static void CharacterCollider(int id, Engine::Collider* collider, MessageType messageType);
    static void HideCharacterElement(int elementId);
    static void BullColliderCharacter(int bullId, Engine::Collider* collider, BullFlyState state);
    static void BullFly(int bullId, BullFlyState flyState);
    static void ChomperColliderCharacter(int chomperId, Engine::Collider* collider);
    static void ChomperDead(int chomperId);
    static void SharkColliderCharacter(int sharkId, Engine::Collider* collider);
    static void SharkDead(int sharkId);
    static void MammothColliderCharacter(int mammothId, Engine::Collider* collider);
    static void MammothDead(int mammothId);
    static void ShowNextCharacter(Engine::Vector3 newPosition, Engine::Quaternion newRotation,
                                  CharacterCageAi* myCageAi);
    static void UpdateCharacterStateCache(Engine::Vector3 newPosition, Engine::Quaternion newRotation);
    static void BulletColliderCharacter(Engine::Collider* collider);
    static void CameraParentMove(float distance);
    static void UpdateCameraControllerSpeed(float speed, float positionZ);
    static void CharacterControllerChangeZSpeed(float changeToSpeed);
    static void BuffAdd(BuffType type);
    static void BuffCallBack(MessageType message, BuffType type);
    static void CheckLevelLayerUpdate(float curCharacterPositionX);
    static void ActivityAi(Ai* ai);
    static void DeActivityAi(Ai* ai);
    static void ChangeScene(SceneType type);
    static void Edu3DSelectTheme(int selectId);
    static void Edu3DSelectCharacter(int selectId);
    static void Edu3DSelectThemeCollectCoin(int selectId);
    static void EduCameraOffset(Engine::Vector3 offset);
    static void CatchNewCharacter(int newCharacterId);
    static void OnHideLayerObj(UiLayerType type);

    /// The UI camera's transform, the parent of button sounds (set by the UI manager).
    static void SetUiCameraTransform(Engine::Transform* transform) { s_uiCamera = transform; }

private:
    static inline Engine::Transform* s_uiCamera = nullptr;
};

}  // namespace CustomGame
