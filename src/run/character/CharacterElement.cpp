/*
 * Runs one pooled dinosaur from its place on the course through the queue to its death. Show puts
 * it under AiControlState, AddToManager moves it to GameControlState, and a death by throwing
 * hands it to EngineControlState; Update reads that state to decide whether the pose goes from
 * State to the model or back. Contacts enter through Collider, are weighed in CheckAbility and, if
 * nothing protects, end in CharacterDead and RemoveFromManager. Activity guards Show, Hide and
 * contacts, and the run's tallies are kept only while a RunStateManager is live.
 */
#include "run/character/CharacterElement.h"

#include <string>

#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "data/config/BalanceConfig.h"
#include "data/config/DataBalance.h"
#include "data/config/GameGlobalConfig.h"
#include "data/consts/GlobalStringConst.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "frame/messages/NotificationUtil.h"
#include "frame/pools/PoolManager.h"
#include "frame/util/Util.h"
#include "run/queue/CharacterController.h"
#include "run/states/RunStateManager.h"
#include "services/platform/AnalyticsManager.h"
#include "services/platform/ShareManager.h"
#include "world/behaviours/ItemAi.h"

namespace CustomGame {
namespace {
// Longer than a short string: made once, not at every contact.
const std::string kCharacterDropWaterEffect = "characterDropWaterEffect";

// What a contact with each tag does, first match deciding; a tag in no row is ignored.
struct ContactRow {
    TagType tag;
    TagType recordedAs;
    bool tomb;
    bool deadEffect;
    CharacterDeadType deadType;
};
// A bomb is passed on as Chomper, so it is tallied and protected against like one, while its death
// is reported as ColliderRock. The death type in the Tree row is never used, because CheckAbility
// lets every tree contact survive.
constexpr ContactRow kContacts[] = {
    {TagType::Tree, TagType::Tree, false, false, CharacterDeadType::ColliderRock},
    {TagType::Crab, TagType::Crab, true, false, CharacterDeadType::ColliderCrab},
    {TagType::Bull, TagType::Bull, true, false, CharacterDeadType::ColliderBull},
    {TagType::Meteor, TagType::Meteor, true, false, CharacterDeadType::ColliderMeteor},
    {TagType::Magma, TagType::Magma, false, false, CharacterDeadType::ColliderMagma},
    {TagType::Mammoth, TagType::Mammoth, false, true, CharacterDeadType::ColliderMammoth},
    {TagType::Shark, TagType::Shark, false, true, CharacterDeadType::ColliderShark},
    {TagType::Chomper, TagType::Chomper, false, true, CharacterDeadType::ColliderChomper},
    {TagType::WaterHole, TagType::WaterHole, false, false, CharacterDeadType::DropWater},
    {TagType::RockS, TagType::RockS, true, false, CharacterDeadType::ColliderRock},
    {TagType::RockM, TagType::RockM, true, false, CharacterDeadType::ColliderRock},
    {TagType::RockL, TagType::RockL, true, false, CharacterDeadType::ColliderRock},
    {TagType::RockX, TagType::RockX, true, false, CharacterDeadType::ColliderRock},
    {TagType::SkeletonsBody, TagType::SkeletonsBody, true, false, CharacterDeadType::ColliderRock},
    {TagType::SpecialItemBomb, TagType::Chomper, false, true, CharacterDeadType::ColliderRock},
};

// Thrown bodies: the push of each death by physics, at the model's position; about a few hundred mass.
struct ThrowRow {
    CharacterDeadType type;
    Engine::Vector3 force;
    bool bodyCollidersOff;
};
// Along x, positive is ahead on the course; y is up. Magma therefore throws the body back and
// high, while the two water deaths push it ahead and down. A death type without a row is parked
// instead.
constexpr ThrowRow kThrows[] = {
    {CharacterDeadType::ColliderMagma, {-350000, 1200000, 0}, false},
    {CharacterDeadType::DropWater, {90000, -100000, 0}, true},
    {CharacterDeadType::DropSea, {200000, -100000, 0}, false},
};

const Engine::Quaternion kLevel = Engine::QuaternionFromEuler({0, 0, 0});
const Engine::Vector3 kParked{-100, -100, -1000};

CharacterData* Roster() {
    return DataManager::Live() ? DataManager::Live()->CharacterData() : nullptr;
}

// For construction, which cannot go on without the roster's data; elsewhere a missing roster is
// tolerated through Roster.
CharacterData& RequireRoster() {
    CharacterData* roster = Roster();
    if (!roster) throw std::logic_error("a run dinosaur needs the roster");
    return *roster;
}

}  // namespace

// Without a live roster Data and TypeData keep what they held. The pose lies below the ground and
// the control state is GameControlState, so the next Update moves the model out of sight.
void CharacterElementState::Init(int characterId) {
    Record = CharacterElementTempRecord{};
    Record.Type = characterId;
    CharacterTypeId = characterId;
    if (CharacterData* roster = Roster()) {
        Data = &roster->GetCharacterElementData(characterId);
        TypeData = &roster->GetCharacterTypeElementData(characterId);
    }
    GodTime = BigTime = ImmuneWaterTime = RockTime = false;
    CurScale = Engine::Vector3(1);
    CurPosition = {0, -100, 0};
    CurRotation = kLevel;
    CurSpeedScale = CurAnimatorSpeed = 1;
    CurCharacterAnimatorState = CharacterAnimatorState::Idle;
    ControlState = CharacterContainerState::GameControlState;
    IgnoreCollider = false;
    ShowTrail = false;
}

CharacterElement::CharacterElement(int characterId, int elementId, float baseScale, Engine::GameObject* parent,
                                   const Engine::MaterialPtr& tipMaterial)
    : Id(elementId), CharacterId(characterId), m_baseScale(baseScale) {
    // The roster is required first, so State.Init finds it too. The container has to exist before
    // the AI, which is given the model's transform.
    CharacterData& roster = RequireRoster();
    CharacterTypeId = roster.GetCharacterType(characterId);
    State.Init(characterId);
    ContainerObject = std::make_unique<CharacterContainerObject>(characterId, CharacterTypeId, parent, tipMaterial);
    Ai = std::make_unique<CharacterAi>(*ContainerObject->Transform, elementId, characterId);
    m_characterData = &roster.GetCharacterElementData(characterId);
    // Type 0 uses the voice of number 35: type 0 gives "Voice35" and type 12 gives "Voice12".
    m_voiceString = "Voice" + std::to_string(CharacterTypeId == 0 ? 35 : CharacterTypeId);
    Init();
}

// Without a roster every dinosaur counts as not yet found.
bool CharacterElement::IsFinded() const {
    const CharacterData* roster = Roster();
    return roster && roster->IsCharacterFinded(CharacterId);
}

// The id is handed on again so that contact messages and the AI agree with Id. Update at the end
// applies the reset state to the model at once; as Activity is already false, it does not touch
// the run's dizzy state.
void CharacterElement::Init() {
    Activity = false;
    ContainerObject->SetElementId(Id);
    Ai->SetElementId(Id);
    State.Init(CharacterId);
    m_rockSpeedUp = false;
    Update();
}

void CharacterElement::Update() {
    // The AI goes first, so a change it makes to the model's transform is read back in the same
    // update.
    Ai->Update();
    CharacterElementState& s = State;
    // In the queue State is the source of the pose. On the course or under physics the transform
    // is the source, and copying it back here keeps UpdateTransform from overwriting it with an
    // old pose.
    if (s.ControlState != CharacterContainerState::GameControlState) {
        s.CurPosition = ContainerObject->Transform->position();
        s.CurRotation = ContainerObject->Transform->rotation();
    }
    const CharacterController* head = CharacterController::Live();
    // A queue member animates at the head's speed, or at 1 without a head; on the course the AI's
    // own speed and scale replace these values.
    s.CurSpeedScale = head ? head->ControllerState.CurSpeedScale : 1;
    const bool onCourse = s.ControlState == CharacterContainerState::AiControlState;
    if (onCourse) {
        s.CurSpeedScale = Ai->GetSpeedScale();
        s.CurScale = Ai->GetScale();
    }
    s.CurAnimatorSpeed = s.CurSpeedScale;
    CharacterContainerObject& model = *ContainerObject;
    // The base scale is applied here only, so CurScale stays relative: a CurScale of 2 with a base
    // of 0.5 gives a model scale of 1.
    model.UpdateTransform(s.CurPosition, s.CurRotation, s.CurScale * m_baseScale);
    model.UpdateTraile(s.BigTime);
    model.UpdateAnimator(static_cast<int>(s.CurCharacterAnimatorState), s.CurAnimatorSpeed);
    if (s.ShowTrail)
        model.ShowTraile();
    else
        model.HideTraile();
    // Only queue members are switched here. A found dinosaur waiting on the course must stay
    // unseen, and one thrown into water must keep its colliders off.
    if (s.ControlState == CharacterContainerState::GameControlState) {
        // The rolling rock hides the queue while it runs at speed.
        if (m_rockSpeedUp) {
            model.HideBodyCollider();
            model.HideView();
        } else {
            model.ShowBodyCollider();
            model.ShowView();
        }
    }
    const bool wild = onCourse && !IsFinded();
    if (wild) {
        // The shield is shown before its number is set, because it ignores numbers while hidden.
        model.Shield->Show();
        model.Shield->UpdateShowShieldNumber(Ai->GetCurCrazeLevel());
    } else {
        model.Shield->Hide();
    }
    if (wild && Ai->GetAiState() == AiState::Dizzy)
        model.ShowArrow();
    else
        model.HideArrow();
    if (Activity) {
        const bool dizzyFirst =
            CharacterId == DataBalance::Instance().Config.FirstFindCharacter && Ai->GetAiState() == AiState::Dizzy;
        if (RunStateManager* run = RunStateManager::Live()) run->Character->SetCharacterDizzyState(dizzyFirst ? 1 : 0);
    }
}

// Does nothing when already shown, so ShowCharacter and HideCharacter are reported in pairs. A
// dinosaur not yet found starts big, which protects it from every contact but a water hole and the
// ground's edge, and its cage goes at once. A found one keeps its cage until it joins. `cage` may
// be null.
void CharacterElement::Show(Engine::Vector3 position, Engine::Quaternion rotation, CharacterCageAi* cage) {
    if (Activity) return;
    Activity = true;
    CageAi = cage;
    ContainerObject->Show(position, rotation);
    State.IgnoreCollider = false;
    State.ControlState = CharacterContainerState::AiControlState;
    State.CurPosition = ContainerObject->Transform->position();
    State.CurRotation = ContainerObject->Transform->rotation();
    if (IsFinded()) {
        State.BigTime = false;
        State.CurCharacterAnimatorState = CharacterAnimatorState::Idle;
        State.ShowTrail = true;
        // It waits unseen until it joins.
        ContainerObject->HideView();
    } else {
        State.BigTime = true;
        State.CurCharacterAnimatorState = CharacterAnimatorState::Run;
        State.ShowTrail = false;
        ContainerObject->ShowView();
        if (CageAi) CageAi->HideCage();
    }
    Ai->Activity();
    if (RunStateManager* run = RunStateManager::Live()) run->Character->ShowCharacter();
}

void CharacterElement::Hide() {
    if (!Activity) return;
    Activity = false;
    ContainerObject->Hide();
    Ai->Disactivity();
    if (RunStateManager* run = RunStateManager::Live()) run->Character->HideCharacter();
}

// A found dinosaur was waiting unseen, so its view is turned on and its cage hidden here; for a
// new one Show has already done both, and the catch is recorded instead.
void CharacterElement::AddToManager() {
    if (IsFinded()) {
        ContainerObject->ShowView();
        if (CageAi) CageAi->HideCage();
    } else {
        if (RunStateManager* run = RunStateManager::Live()) {
            run->Character->SaveCharacter(CharacterId);
            run->Record->AddSaveCharacterNumber();
        }
        NotificationUtil::CatchNewCharacter(CharacterId);
        // The share pause that follows the catch shows the new dinosaur's own picture.
        if (ShareManager::HasInstance()) ShareManager::Instance().UpdateCharacterTexture(CharacterTypeId);
    }
    if (RunStateManager* run = RunStateManager::Live()) {
        run->Character->ListAddCharacter();
        run->Record->AddUseCharacterNumber(CharacterTypeId);
    }
    Ai->OnCached();
    ContainerObject->AddToQueue();
    State.CurCharacterAnimatorState = CharacterAnimatorState::Run;
    // From here Update takes the pose from State instead of the model. BigTime is cleared as well,
    // so a wild dinosaur's protection does not follow it into the queue.
    State.ControlState = CharacterContainerState::GameControlState;
    State.BigTime = false;
    Voice();
}

// IgnoreCollider is set for every kind of death, so a body still in motion cannot die twice.
// Deaths listed in kThrows leave the model to physics; the others take it off the course at once.
void CharacterElement::RemoveFromManager(CharacterDeadType deadType) {
    if (RunStateManager* run = RunStateManager::Live()) run->Character->ListRemoveCharacter();
    ContainerObject->RemoveFromeQueue();
    State.CurCharacterAnimatorState = CharacterAnimatorState::Dead;
    State.IgnoreCollider = true;
    Engine::Rigidbody* body = ContainerObject->BodyRigidBody;
    for (const ThrowRow& row : kThrows) {
        if (row.type != deadType) continue;
        State.ControlState = CharacterContainerState::EngineControlState;
        if (body) {
            // Init froze the body completely, so the push would have no effect unless the
            // constraints were lifted first.
            body->SetConstraints(Engine::RigidbodyConstraints::None);
            body->AddForceAtPosition(row.force, ContainerObject->Transform->position());
        }
        if (row.bodyCollidersOff) ContainerObject->HideBodyCollider();
        return;
    }
    // Parked out of sight until the left-behind rule hides it.
    if (body) body->SetIsKinematic(true);
    // The control state is unchanged here, and in the queue Update writes State to the model. Both
    // are moved, or the next update would bring the model back to where it died.
    State.CurPosition = kParked;
    ContainerObject->Transform->SetPosition(kParked);
}

void CharacterElement::Collider(Engine::Collider* collider) {
    // A dinosaur of the pool that is not shown waits out of sight, where parked course objects may touch it.
    if (!collider || !Activity) return;
    // Tested before IgnoreCollider because a thrown body is already dead when it reaches the
    // water. The effect is placed at the body, which physics has carried away from the root.
    if (Util::TagCompare(*collider, TagType::WaterEdge)) {
        ContainerObject->HideBodyCollider();
        NotificationUtil::EffectAdd(kCharacterDropWaterEffect, 2, ContainerObject->BodyTransform().position(),
                                    Engine::QuaternionFromEuler({-90, 0, 0}));
    }
    // The dead take no further contacts, so neither deaths nor collisions are counted again.
    if (State.IgnoreCollider) return;
    if (Util::TagCompare(*collider, TagType::GroundEdge)) {
        // Over the edge: no protection holds.
        NotificationUtil::CharacterQueueMinus(Id, CharacterQueueMinusType::CharacterDead);
        RemoveFromManager(CharacterDeadType::DropSea);
        if (RunStateManager* run = RunStateManager::Live()) run->Record->AddDropWaterDeadNum();
        NotificationUtil::NoArgsMessage(MessageType::CameraShake);
        return;
    }
    for (const ContactRow& row : kContacts) {
        if (!Util::TagCompare(*collider, row.tag)) continue;
        // The splash appears even when a protection lets the dinosaur survive the hole.
        if (row.tag == TagType::WaterHole)
            NotificationUtil::EffectAdd("splashEffect", 4, ContainerObject->Transform->position(), kLevel);
        CheckAbility(row.recordedAs, row.tomb, row.deadEffect, row.deadType);
        // The camera shakes whether or not the dinosaur survived; only trees leave it still.
        if (row.tag != TagType::Tree) NotificationUtil::NoArgsMessage(MessageType::CameraShake);
        return;
    }
}

// Any single protection is enough. Being big holds against all but water holes, and water immunity
// against sharks and water holes only. A big dinosaur without another protection thus survives a
// shark, but a water hole kills it with DropWater.
void CharacterElement::CheckAbility(TagType tag, bool tomb, bool deadEffect, CharacterDeadType deadType) {
    const bool global = GameGlobalConfig::Instance().GlobalGode;
    const bool bigHolds = State.BigTime && tag != TagType::WaterHole;
    const bool waterHolds = State.ImmuneWaterTime && (tag == TagType::Shark || tag == TagType::WaterHole);
    const bool survives = tag == TagType::Tree || global || State.GodTime || bigHolds || waterHolds;
    if (!survives) {
        if (RunStateManager* run = RunStateManager::Live()) run->Record->AddDeadNum(tag);
        CharacterDead(tomb, deadEffect, deadType);
    }
    // Big creatures count as a collision only when they killed.
    const bool countOnDeath =
        tag == TagType::Bull || tag == TagType::Chomper || tag == TagType::Mammoth || tag == TagType::Shark;
    // A crab is counted even when the dinosaur survives, a bull only when it kills. A death is
    // entered before its collision.
    if (RunStateManager* run = RunStateManager::Live(); run && (!countOnDeath || !survives))
        run->Record->AddColliderNum(tag);
}

// Tomb and effect are placed before RemoveFromManager, which may move the model to the parking
// place; `model` is a reference and would then give that position.
void CharacterElement::CharacterDead(bool tomb, bool deadEffect, CharacterDeadType deadType) {
    const Engine::Transform& model = *ContainerObject->Transform;
    AnalyticsManager::SendCharactorDeadEvent(Util::GetCharacterHeadName(CharacterTypeId),
                                             GlobalStringConst::DeadType.at(static_cast<std::size_t>(deadType)));
    if (tomb && PoolManager::HasInstance()) {
        if (SpawnPool* pool = PoolManager::Instance().GetSpawnPool(ObjectType::Decorate)) {
            const Engine::Vector3 p = model.position();
            // The tomb stands on the ground at y = 0 and takes only the heading, so a tilted
            // dinosaur still leaves an upright tomb.
            pool->Load("tomb", {p.x, 0, p.z}, Engine::QuaternionFromEuler({0, model.eulerAngles().y, 0}));
        }
    }
    if (deadEffect) {
        // Missing type data falls back to the ordinary effect.
        const bool electronic =
            State.TypeData && State.TypeData->DeadEffectType == DeadEffectType::ElectronicDeadEffect;
        m_deadEffectName = electronic ? "electronicDeadEffect" : "characterDeadEffect";
        NotificationUtil::EffectAdd(m_deadEffectName, 2, model.position(), model.rotation());
    }
    NotificationUtil::CharacterQueueMinus(Id, CharacterQueueMinusType::CharacterDead);
    RemoveFromManager(deadType);
}

// Replaces all four flags together, so a buff left out of a call ends. The rock also grants full
// protection: god false with rock true still sets GodTime.
void CharacterElement::UpdateBuffTime(bool god, bool big, bool immuneWater, bool rock) {
    State.BigTime = big;
    State.ImmuneWaterTime = immuneWater;
    State.RockTime = rock;
    State.GodTime = god || rock;
}

void CharacterElement::Voice() {
    // Voice name and transform must match those given to AudioRemove in DestorySelf.
    NotificationUtil::SoundChange(m_voiceString, AudioChangeType::AudioAdd, ContainerObject->Transform);
}

// The model goes last, because removing the sound and hiding both still use its transform.
void CharacterElement::DestorySelf() {
    NotificationUtil::SoundChange(m_voiceString, AudioChangeType::AudioRemove, ContainerObject->Transform);
    if (Activity) Hide();
    ContainerObject->DestorySelf();
}

}  // namespace CustomGame
