/*
 * Gives handlers a typed payload for a message, in objects that the pool lends out again after
 * use. The class factory builds one for a message, Init fills it, the post passes it to the
 * handlers as a RecyclableEventArgs pointer, and the return to the pool calls Recycle. The message
 * handed to the base constructor is the key by which the pool finds a free object, so it must be
 * the one the factory was asked for. Recycle and the member initialisers have to give the same
 * values, or a reused object would start out different from a new one.
 */
#pragma once
/// The argument classes that travel with messages. Each sets its message in the constructor, its payload to
/// the defaults shown, puts them back in Recycle, and stores its parameters in Init. Objects that a payload
/// names (colliders, behaviours, transforms) are borrowed pointers, valid while the post runs.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "frame/MessageType.h"
#include "frame/messages/RecyclableEventArgs.h"

namespace Engine {
// Declared only, since the payloads hold nothing but pointers to them; code that follows such a
// pointer needs the engine's own header.
class Collider;
class Transform;
}  // namespace Engine

namespace CustomGame {

// Payload types of the data layer (data/BuffType.h, data/SceneType.h, data/UiLayerType.h).
enum class BuffType : int;
enum class SceneType : int;
enum class UiLayerType : int;

class Ai;
class CharacterCageAi;
class PrefabElement;
class CharacterElementTempRecord;

// CharacterDead is also the resting value, so an object posted without Init would read as a death.
enum class CharacterQueueMinusType { CharacterDead = 0, CharacterSaved = 1 };
// NotFly is the resting value to which both bull payloads return in Recycle.
enum class BullFlyState { NotFly = 0, FlyBack = 1, FlyLeft = 2, FlyRight = 3 };
enum class AudioChangeType { AudioAdd = 0, AudioRemove = 1 };
// ActivityAi is the resting value; NotificationUtil::DeActivityAi sends DisactiveAi through the
// same message, so handlers have to look at the change type.
enum class AiActivityChange { ActivityAi = 0, DisactiveAi = 1 };

using MT = CustomGame::MessageType;

// Shared by the nine messages that the factory maps to it, which is why the message is a
// constructor parameter. With state 2, handlers read State as 2, and the object goes back to the
// pool holding -1. NotificationUtil::ButtonClick posts without an argument object, so a handler of
// these messages can also be called with null.
class ButtonClickEventArgs : public RecyclableEventArgs {
public:
    explicit ButtonClickEventArgs(MT type) : RecyclableEventArgs(type) {}
    void Recycle() override { State = -1; }
    void Init(int state) { State = state; }
    int State = -1;
};

// The offset is stored by value, so the caller's vector may change or go away after Init.
class UpdateEduCameraOffsetEventArgs : public RecyclableEventArgs {
public:
    UpdateEduCameraOffsetEventArgs() : RecyclableEventArgs(MT::EduCameraOffset) {}
    void Recycle() override { NewOffset = {0, 0, 0}; }
    void Init(Engine::Vector3 newOffset) { NewOffset = newOffset; }
    Engine::Vector3 NewOffset{0, 0, 0};
};

// Serves three selection messages, so a handler bound to more than one of them has to tell them
// apart by the message of the object, not by its class.
class Edu3DSelectEventArgs : public RecyclableEventArgs {
public:
    explicit Edu3DSelectEventArgs(MT type) : RecyclableEventArgs(type) {}
    void Recycle() override { SelectId = -1; }
    void Init(int id) { SelectId = id; }
    int SelectId = -1;
};

class CharacterControllerChangeZSpeedEventArgs : public RecyclableEventArgs {
public:
    CharacterControllerChangeZSpeedEventArgs() : RecyclableEventArgs(MT::CharacterControllerChangeZSpeed) {}
    // The resting value is 0, not 1: an object posted without Init would carry a zero scale.
    void Recycle() override { ChangeToSpeedScale = 0; }
    void Init(float changeToSpeedScale) { ChangeToSpeedScale = changeToSpeedScale; }
    float ChangeToSpeedScale = 0;
};

// The message is fixed here, and the factory builds this class for CharacterCollider alone, so
// LoadEventArgsAs cannot deliver it for another message.
class CharacterColliderEventArgs : public RecyclableEventArgs {
public:
    CharacterColliderEventArgs() : RecyclableEventArgs(MT::CharacterCollider) {}
    // The object lives on in the pool after the post. Clearing the pointer keeps it from holding
    // the address of a collider that may since have been destroyed.
    void Recycle() override {
        CharacterElementId = -1;
        Collider = nullptr;
    }
    void Init(int id, Engine::Collider* collider) {
        CharacterElementId = id;
        Collider = collider;
    }
    int CharacterElementId = -1;
    Engine::Collider* Collider = nullptr;
};

// Has the shape of CharacterColliderEventArgs but is a type of its own, because LoadEventArgsAs
// picks by class with dynamic_cast; the id here is the chomper's, not the character's.
class ChomperColliderCharacterEventArgs : public RecyclableEventArgs {
public:
    ChomperColliderCharacterEventArgs() : RecyclableEventArgs(MT::ChomperColliderCharacter) {}
    void Recycle() override {
        ChomperId = -1;
        Collider = nullptr;
    }
    void Init(int id, Engine::Collider* collider) {
        ChomperId = id;
        Collider = collider;
    }
    int ChomperId = -1;
    Engine::Collider* Collider = nullptr;
};

// SharkId names the shark, while the character is reached through Collider.
class SharkColliderCharacterEventArgs : public RecyclableEventArgs {
public:
    SharkColliderCharacterEventArgs() : RecyclableEventArgs(MT::SharkColliderCharacter) {}
    void Recycle() override {
        SharkId = -1;
        Collider = nullptr;
    }
    void Init(int id, Engine::Collider* collider) {
        SharkId = id;
        Collider = collider;
    }
    int SharkId = -1;
    Engine::Collider* Collider = nullptr;
};

class MammothColliderCharacterEventArgs : public RecyclableEventArgs {
public:
    MammothColliderCharacterEventArgs() : RecyclableEventArgs(MT::MammothColliderCharacter) {}
    void Recycle() override {
        MammothId = -1;
        Collider = nullptr;
    }
    // Collider is stored as given, without a null check, so a null passed by the sender reaches
    // the handlers.
    void Init(int id, Engine::Collider* collider) {
        MammothId = id;
        Collider = collider;
    }
    int MammothId = -1;
    Engine::Collider* Collider = nullptr;
};

// Carries the id alone; handlers that need the character itself have to look it up.
class CharacterQueueAddEventArgs : public RecyclableEventArgs {
public:
    CharacterQueueAddEventArgs() : RecyclableEventArgs(MT::CharacterQueueAdd) {}
    void Recycle() override { CharacterElementId = -1; }
    void Init(int id) { CharacterElementId = id; }
    int CharacterElementId = -1;
};

// Same payload as CharacterQueueAddEventArgs under another message; the separate class keeps a
// cast from accepting one for the other.
class HideCharacterElementEventArgs : public RecyclableEventArgs {
public:
    HideCharacterElementEventArgs() : RecyclableEventArgs(MT::HideCharacterElement) {}
    void Recycle() override { CharacterElementId = -1; }
    void Init(int id) { CharacterElementId = id; }
    int CharacterElementId = -1;
};

// Holds an id rather than a pointer, so nothing in the payload dangles if the chomper's object is
// already gone.
class ChomperDeadEventArgs : public RecyclableEventArgs {
public:
    ChomperDeadEventArgs() : RecyclableEventArgs(MT::ChomperDead) {}
    void Recycle() override { ChomperId = -1; }
    void Init(int id) { ChomperId = id; }
    int ChomperId = -1;
};

class SharkDeadEventArgs : public RecyclableEventArgs {
public:
    SharkDeadEventArgs() : RecyclableEventArgs(MT::SharkDead) {}
    void Recycle() override { SharkId = -1; }
    void Init(int id) { SharkId = id; }
    int SharkId = -1;
};

class MammothDeadEventArgs : public RecyclableEventArgs {
public:
    MammothDeadEventArgs() : RecyclableEventArgs(MT::MammothDead) {}
    void Recycle() override { MammothId = -1; }
    void Init(int id) { MammothId = id; }
    int MammothId = -1;
};

class CatchNewCharacterEventArgs : public RecyclableEventArgs {
public:
    CatchNewCharacterEventArgs() : RecyclableEventArgs(MT::CatchNewCharacter) {}
    void Recycle() override { NewCharacterId = -1; }
    void Init(int id) { NewCharacterId = id; }
    int NewCharacterId = -1;
};

// One message covers both ways of leaving the queue, so handlers must read QueueMinusType to tell
// a death from a rescue.
class CharacterQueueMinusEventArgs : public RecyclableEventArgs {
public:
    CharacterQueueMinusEventArgs() : RecyclableEventArgs(MT::CharacterQueueMinus) {}
    void Recycle() override {
        CharacterElementId = -1;
        QueueMinusType = CharacterQueueMinusType::CharacterDead;
    }
    void Init(int id, CharacterQueueMinusType type) {
        CharacterElementId = id;
        QueueMinusType = type;
    }
    int CharacterElementId = -1;
    CharacterQueueMinusType QueueMinusType = CharacterQueueMinusType::CharacterDead;
};

class BullColliderCharacterEventArgs : public RecyclableEventArgs {
public:
    BullColliderCharacterEventArgs() : RecyclableEventArgs(MT::BullColliderCharacter) {}
    void Recycle() override {
        BullId = -1;
        FlyState = BullFlyState::NotFly;
        Collider = nullptr;
    }
    // Takes the collider before the fly state, the order in which
    // NotificationUtil::BullColliderCharacter forwards its arguments.
    void Init(int id, Engine::Collider* collider, BullFlyState flyState) {
        BullId = id;
        Collider = collider;
        FlyState = flyState;
    }
    int BullId = -1;
    BullFlyState FlyState = BullFlyState::NotFly;
    Engine::Collider* Collider = nullptr;
};

// Reports the flight without a collider; BullColliderCharacterEventArgs is the one that also names
// what was hit.
class BullFlyEventArgs : public RecyclableEventArgs {
public:
    BullFlyEventArgs() : RecyclableEventArgs(MT::BullFly) {}
    void Recycle() override {
        BullId = -1;
        FlyState = BullFlyState::NotFly;
    }
    void Init(int id, BullFlyState flyState) {
        BullId = id;
        FlyState = flyState;
    }
    int BullId = -1;
    BullFlyState FlyState = BullFlyState::NotFly;
};

class ShowNextCharacterEventArgs : public RecyclableEventArgs {
public:
    ShowNextCharacterEventArgs() : RecyclableEventArgs(MT::ShowNextCharacter) {}
    void Recycle() override {
        NewPosition = {0, 0, 0};
        NewRotation = Engine::Quaternion{1, 0, 0, 0};
        MyCageAi = nullptr;
    }
    // Position and rotation are copied, but cageAi is kept as a bare pointer and can be null.
    void Init(Engine::Vector3 position, Engine::Quaternion rotation, CharacterCageAi* cageAi) {
        NewPosition = position;
        NewRotation = rotation;
        MyCageAi = cageAi;
    }
    Engine::Vector3 NewPosition{0, 0, 0};
    Engine::Quaternion NewRotation{1, 0, 0, 0};
    CharacterCageAi* MyCageAi = nullptr;
};

// Carries a whole new pose, not a change to the old one: Init replaces both values.
class UpdateCharacterStateCacheEventArgs : public RecyclableEventArgs {
public:
    UpdateCharacterStateCacheEventArgs() : RecyclableEventArgs(MT::UpdateCharacterStateCache) {}
    void Recycle() override {
        NewPosition = {0, 0, 0};
        NewRotation = Engine::Quaternion{1, 0, 0, 0};
    }
    void Init(Engine::Vector3 newPosition, Engine::Quaternion newRotation) {
        NewPosition = newPosition;
        NewRotation = newRotation;
    }
    Engine::Vector3 NewPosition{0, 0, 0};
    Engine::Quaternion NewRotation{1, 0, 0, 0};
};

class CharacterRecordAddEventArgs : public RecyclableEventArgs {
public:
    CharacterRecordAddEventArgs() : RecyclableEventArgs(MT::CharacterRecordAdd) {}
    void Recycle() override { NewRecord = nullptr; }
    // Stores the address, not a copy of the record. Recycle clears it when the post ends, so a
    // handler that needs the record later must keep its own pointer during the call.
    void Init(CharacterElementTempRecord* newRecord) { NewRecord = newRecord; }
    CharacterElementTempRecord* NewRecord = nullptr;
};

class BulletColliderCharacterEventArgs : public RecyclableEventArgs {
public:
    BulletColliderCharacterEventArgs() : RecyclableEventArgs(MT::BulletColliderCharacter) {}
    void Recycle() override { Collider = nullptr; }
    void Init(Engine::Collider* collider) { Collider = collider; }
    Engine::Collider* Collider = nullptr;
};

// ChangeValue gets what NotificationUtil::CameraParentMove calls a distance; the sign passes
// through untouched.
class CameraParentMoveEventArgs : public RecyclableEventArgs {
public:
    CameraParentMoveEventArgs() : RecyclableEventArgs(MT::CameraParentMove) {}
    void Recycle() override { ChangeValue = 0; }
    void Init(float value) { ChangeValue = value; }
    float ChangeValue = 0;
};

class UpdateCameraControllerSpeedEventArgs : public RecyclableEventArgs {
public:
    UpdateCameraControllerSpeedEventArgs() : RecyclableEventArgs(MT::UpdateCameraControllerSpeed) {}
    void Recycle() override { NewSpeed = PositionZ = 0; }
    // Two floats side by side: swapped arguments would still compile, so keep the speed first.
    void Init(float newSpeed, float positionZ) {
        NewSpeed = newSpeed;
        PositionZ = positionZ;
    }
    float NewSpeed = 0;
    float PositionZ = 0;
};

/// Takes its effect object from the effect pool in Init; the effect manager gives it back after KeepTime.
class EffectAddEventArgs : public RecyclableEventArgs {
public:
    EffectAddEventArgs() : RecyclableEventArgs(MT::EffectAdd) {}
    // Drops the pointer without giving the element back to the effect pool, so a handler must have
    // taken NewEffect over before the post ends.
    void Recycle() override {
        EffectName.clear();
        NewEffect = nullptr;
        KeepTime = 0;
    }
    // Defined in the source file because it needs the pool and the full PrefabElement type, which
    // is only declared here. NewEffect may be null afterwards, so check it before posting.
    void Init(const std::string& effctName, float keepTime, Engine::Vector3 position, Engine::Quaternion rotation,
              Engine::Transform* parent);
    std::string EffectName;
    PrefabElement* NewEffect = nullptr;
    float KeepTime = 0;
};

// One class for the eight buff messages, from BuffAdd to BuffEndAnimatorFinish; the stage is told
// by the message and the payload says which buff.
class BuffCallBackEventArgs : public RecyclableEventArgs {
public:
    explicit BuffCallBackEventArgs(MT message) : RecyclableEventArgs(message) {}
    // The enum is only declared in this header, so its enumerators can't be named; {} gives the
    // value 0. The member also hides the type's name inside the class, hence the CustomGame:: in
    // front of the type.
    void Recycle() override { BuffType = {}; }
    void Init(CustomGame::BuffType buffType) { BuffType = buffType; }
    CustomGame::BuffType BuffType{};  ///< GlobalGodBuff
};

class AudioChangeEventArgs : public RecyclableEventArgs {
public:
    explicit AudioChangeEventArgs(MT type) : RecyclableEventArgs(type) {}
    void Recycle() override {
        ChangeType = AudioChangeType::AudioAdd;
        NewParent = nullptr;
        AudioId.clear();
    }
    // Copies the characters of audioId, so the view has to be valid only during this call. The
    // parent comes first here, while NotificationUtil::SoundChange takes it last.
    void Init(Engine::Transform* newParent, std::string_view audioId, AudioChangeType changeType) {
        NewParent = newParent;
        AudioId.assign(audioId);  // keeps its capacity once warm
        ChangeType = changeType;
    }
    AudioChangeType ChangeType = AudioChangeType::AudioAdd;
    Engine::Transform* NewParent = nullptr;
    std::string AudioId;
};

class ChangeSceneEventArgs : public RecyclableEventArgs {
public:
    ChangeSceneEventArgs() : RecyclableEventArgs(MT::ChangeScene) {}
    // Resets to the value 0, which is a valid SceneType value and not a mark for "no scene".
    void Recycle() override { SceneType = {}; }
    void Init(CustomGame::SceneType sceneType) { SceneType = sceneType; }
    CustomGame::SceneType SceneType{};  ///< AppLoaddingScene
};

class CheckLevelLayerUpdateEventArgs : public RecyclableEventArgs {
public:
    CheckLevelLayerUpdateEventArgs() : RecyclableEventArgs(MT::CheckLevelLayerUpdate) {}
    void Recycle() override { CurCharacterControllerPositionX = 0; }
    void Init(float newPositionX) { CurCharacterControllerPositionX = newPositionX; }
    float CurCharacterControllerPositionX = 0;
};

// Starting and stopping an Ai share this message, so listeners get both in the order they were
// posted.
class AiActivityChangeEventArgs : public RecyclableEventArgs {
public:
    AiActivityChangeEventArgs() : RecyclableEventArgs(MT::AiActivityChange) {}
    void Recycle() override {
        ChangeType = AiActivityChange::ActivityAi;
        AiElement = nullptr;
    }
    void Init(AiActivityChange changeType, Ai* ai) {
        ChangeType = changeType;
        AiElement = ai;
    }
    AiActivityChange ChangeType = AiActivityChange::ActivityAi;
    Ai* AiElement = nullptr;
};

class HideLayerObjEventArgs : public RecyclableEventArgs {
public:
    // Defined in the source file, as is Recycle, because both name an enumerator of UiLayerType
    // and this header only declares the enum.
    HideLayerObjEventArgs();
    void Recycle() override;
    void Init(UiLayerType type) { Type = type; }
    // Has no initialiser here, so the constructor must set it; otherwise the first read would see
    // an indeterminate value.
    UiLayerType Type;  ///< UiLayerTypeCount: no layer
};

/// A new argument object of the message's class, with its default payload; EmptyEventArgs for messages
/// without a payload and for values outside the table. Never null.
std::unique_ptr<RecyclableEventArgs> CreateRecyclableEventArgs(MT message);

}  // namespace CustomGame
