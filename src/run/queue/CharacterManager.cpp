/*
 * Keeps the queue of dinosaurs as three parallel lists of element ids, character ids and type ids,
 * in which index 0 is the head and index i is also the member's slot on the trail. Handlers,
 * attached by Init and removed by Reset, change the queue and pass buff events to the buff
 * manager, the head mover and the trail. Update works in a fixed order: buffs, head mover,
 * members' poses from the trail, element cache, run state. Init leaves the queue empty;
 * InitHeadCharacter or ReliveCharacter puts members in it.
 */
#include "run/queue/CharacterManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "data/consts/GlobalIntConst.h"
#include "data/consts/GlobalStringConst.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "frame/managers/MainManager.h"
#include "frame/messages/EventArgs.h"
#include "frame/messages/NotificationUtil.h"
#include "run/camera/CameraManager.h"
#include "run/states/RunStateManager.h"
#include "services/platform/AnalyticsManager.h"
#include "world/behaviours/ItemAi.h"

namespace CustomGame {
namespace {

const Engine::Quaternion kLevel = Engine::QuaternionFromEuler({0, 0, 0});
constexpr float kTipMaxAlpha = 0.2f;

// A placed head means the queue lives again.
void SetGameOver(bool over) {
    if (RunStateManager* run = RunStateManager::Live()) run->Game->GameOver = over;
}

// The type later selects a buff, so a value outside 0 to CloneBuff is refused with an exception.
// CloneBuff therefore has to stay the highest enumerator, or the check must move with it.
BuffType BuffOf(RecyclableEventArgs* args) {
    const BuffType type = static_cast<BuffCallBackEventArgs*>(args)->BuffType;
    if (static_cast<int>(type) < 0 || static_cast<int>(type) > static_cast<int>(BuffType::CloneBuff))
        throw std::out_of_range("buff type " + std::to_string(static_cast<int>(type)));
    return type;
}

CharacterData* Roster() {
    return DataManager::Live() ? DataManager::Live()->CharacterData() : nullptr;
}

const CameraManager* RunCamera() {
    return MainManager::HasInstance() ? MainManager::Instance().GetManager<CameraManager>(BaseManagerType::Camera)
                                      : nullptr;
}

// Where the running sound is placed: the screens' camera, or the island camera that draws the run.
Engine::Transform* UiCameraTransform() {
    const CameraManager* camera = RunCamera();
    return camera ? camera->Ui : nullptr;
}

Engine::Transform* MainCameraTransform() {
    const CameraManager* camera = RunCamera();
    return camera && camera->RenderCamera() ? &camera->RenderCamera()->transform() : nullptr;
}

}  // namespace

CharacterManager::CharacterManager() : CharacterManager(CharacterConfig::Global()) {}

// The parts are built in the order they depend on each other: the trail takes the head mover's
// transform, and the element cache takes the tip material.
CharacterManager::CharacterManager(const CharacterConfig& config) : m_config(config) {
    // InsertHead puts the new member in before it squeezes the last one out, so the lists briefly
    // hold one more than the limit: 21 for a QueueMaxSize of 20.
    m_curQueueList.reserve(std::size_t(m_config.QueueMaxSize) + 1);
    m_curQueueListCharacterId.reserve(m_curQueueList.capacity());
    m_curQueueListCharacterTypeId.reserve(m_curQueueList.capacity());
    Controller = std::make_unique<CharacterController>(m_config.ControllerParameters, m_config.BaseScale);
    m_stateCache =
        std::make_unique<CharacterStateCache>(*Controller->Transform, m_config.StateCacheMaxNumber,
                                              m_config.QueueMaxSize, m_config.QueueElementOffset, m_config.BaseScale);
    if (!m_config.CharacterBigHideTipMaterial.empty()) {
        // A copy, so that its blinking tint is the queue's own.
        if (Engine::MaterialPtr shared = Engine::Assets::LoadMaterial(m_config.CharacterBigHideTipMaterial))
            m_tipMaterial = std::make_shared<Engine::Material>(*shared);
    }
    m_elementCache =
        std::make_unique<CharacterElementCache>(m_config.ElementCacheSize, m_config.BaseScale, m_tipMaterial);
    Buff = std::make_unique<CharacterBuffManager>(m_config.BuffConfig);
}

CharacterManager::~CharacterManager() {
    // The models belong to the scene, which may be going away with this manager: Destory lets go of them
    // while the scene still stands.
    AddHandlers(false);
}

// One table serves both directions, so a message listed here is also taken off again by Reset and
// the destructor. Each Init needs a Reset before the next one, or the handlers are added twice.
void CharacterManager::AddHandlers(bool add) {
    using H = CharacterManager;
    const std::pair<MessageType, EventHandler> table[] = {
        {MessageType::CharacterQueueAdd, EventHandler::Bind<&H::CharacterQueueAdd>(this)},
        {MessageType::CharacterQueueMinus, EventHandler::Bind<&H::CharacterQueueMinus>(this)},
        {MessageType::CharacterCollider, EventHandler::Bind<&H::CharacterCollider>(this)},
        {MessageType::UpdateCharacterStateCache, EventHandler::Bind<&H::UpdateStateCache>(this)},
        {MessageType::ShowNextCharacter, EventHandler::Bind<&H::ShowNextCharacter>(this)},
        {MessageType::CharacterQueueAddFinish, EventHandler::Bind<&H::CharacterQueueAddFinish>(this)},
        {MessageType::CharacterCloneFinish, EventHandler::Bind<&H::CharacterCloneFinish>(this)},
        {MessageType::BuffCurActivityAdd, EventHandler::Bind<&H::BuffCurActivityAdd>(this)},
        {MessageType::BuffAdd, EventHandler::Bind<&H::BuffRegister>(this)},
        {MessageType::BuffStart, EventHandler::Bind<&H::BuffStart>(this)},
        {MessageType::BuffStartRecovery, EventHandler::Bind<&H::BuffStartRecovery>(this)},
        {MessageType::BuffEnd, EventHandler::Bind<&H::BuffEnd>(this)},
        {MessageType::BuffStartAnimatorFinish, EventHandler::Bind<&H::BuffStartAnimatorFinish>(this)},
        {MessageType::BuffStartAnimatorStart, EventHandler::Bind<&H::BuffStartAnimatorStart>(this)},
        {MessageType::BuffEndAnimatorFinish, EventHandler::Bind<&H::BuffEndAnimatorFinish>(this)},
        {MessageType::BuffEndAnimatorStart, EventHandler::Bind<&H::BuffEndAnimatorStart>(this)},
        {MessageType::BulletFly, EventHandler::Bind<&H::BulletFly>(this)},
        {MessageType::BullColliderCharacter, EventHandler::Bind<&H::BullColliderCharacter>(this)},
        {MessageType::ChomperColliderCharacter, EventHandler::Bind<&H::ChomperColliderCharacter>(this)},
        {MessageType::HideCharacterElement, EventHandler::Bind<&H::HideCharacterElement>(this)},
        {MessageType::BulletColliderCharacter, EventHandler::Bind<&H::BulletColliderCharacter>(this)},
        {MessageType::RockBuffStartSpeedUp, EventHandler::Bind<&H::RockBuffStartSpeedUp>(this)},
    };
    for (const auto& [message, handler] : table) {
        if (add)
            AddEventHandler(message, handler);
        else
            RemoveEventHandler(message, handler);
    }
}

void CharacterManager::Init() {
    m_curQueueList.clear();
    m_curQueueListCharacterId.clear();
    m_curQueueListCharacterTypeId.clear();
    Controller->Reset();
    m_stateCache->InitCache();
    m_elementCache->FirstInitHeadCharacter();
    Buff->Init();
    AddHandlers(true);
    m_hasInit = true;
}

// Stops Update and the handlers; the lists and caches keep their contents until the next Init.
void CharacterManager::Reset() {
    m_hasInit = false;
    AddHandlers(false);
}

void CharacterManager::Destory() {
    m_elementCache->DestoryCache();
}

void CharacterManager::Update() {
    if (!m_hasInit) return;
    ++m_frameCount;
    m_stateCache->UpdateCharacterOffset(m_curQueueListCharacterId);

    const bool hasQueue = !m_curQueueList.empty();
    const CharacterData* roster = Roster();
    // The head alone decides the ability and the extra buff time. A head with a negative character
    // id, an empty queue or a missing roster gives NullBuff and no extra time.
    if (hasQueue && m_curQueueListCharacterId[0] >= 0 && roster) {
        Buff->CurActivityType = roster->GetCharacterAbilityType(m_curQueueListCharacterId[0]);
        Buff->SetBuffTimeAdd(roster->GetCharacterAbilityAddTime(m_curQueueListCharacterId[0]));
    } else {
        Buff->CurActivityType = BuffType::NullBuff;
        Buff->SetBuffTimeAdd(0);
    }
    CharacterControllerState& head = Controller->ControllerState;
    head.CurAbleSpeedScale = 1;

    Buff->Update();
    // Ratios of 1.5, 0.8 and 1 give a head scale of 1.2. It is written after Buff->Update and
    // before Controller->Update, so the head moves with this frame's buffs.
    head.CurBuffSpeedScale = hasQueue
                                 ? Buff->BuffRadio(BuffType::SpeedUpBuff) * Buff->BuffRadio(BuffType::SpeedDownBuff) *
                                       Buff->BuffRadio(BuffType::RockBuff)
                                 : 1;
    const bool god = Buff->BuffActivity(BuffType::GlobalGodBuff);
    const bool water = Buff->BuffActivity(BuffType::ImmuneWaterBuff);
    const bool rock = Buff->BuffActivity(BuffType::RockBuff);
    for (int id : m_curQueueList)
        if (CharacterElement* e = m_elementCache->GetCharacterElement(id)) e->UpdateBuffTime(god, false, water, rock);
    // The flags above go to every member, but this one is written to the head alone.
    if (hasQueue)
        if (CharacterElement* e = m_elementCache->GetCharacterElement(m_curQueueList[0]))
            e->State.BigTime = Buff->BuffActivity(BuffType::BigBuff);
    RunStateManager* run = RunStateManager::Live();
    if (run) run->Ability->RockActivity = rock;

    if (hasQueue && m_tipMaterial) {
        // The sine of the frame number swings the tint between 0 and kTipMaxAlpha: frame 1 gives
        // about 0.18 and frame 4 about 0.02. The blink thus follows the frame rate, and without a
        // tip the tint is fully transparent.
        const float a = Buff->BuffNeedTip() ? (std::sin(float(m_frameCount)) + 1) * 0.5f * kTipMaxAlpha : 0;
        m_tipMaterial->SetColor(unsigned(GlobalIntConst::TintColor), Engine::Color{1, 1, 1, a});
    }

    // The head mover takes the scale of slot 0, so the capsule it carries grows and shrinks
    // together with the first dinosaur.
    Controller->UpdateScale(m_stateCache->GetGameCharacterScaleAt(0).x);
    Controller->Update();

    // Runs after the head mover so that CurSpeedScale is this frame's. Slot i belongs to queue
    // index i, so a member changes place on the trail simply by changing its index.
    for (int i = 0; i < int(m_curQueueList.size()); ++i) {
        CharacterElement* e = m_elementCache->GetCharacterElement(m_curQueueList[i]);
        if (!e) continue;
        e->State.CurPosition = m_stateCache->GetGameCharacterPositionAt(i);
        e->State.CurRotation = m_stateCache->GetGameCharacterRotationAt(i);
        e->State.CurScale = m_stateCache->GetGameCharacterScaleAt(i);
        e->State.CurSpeedScale = head.CurSpeedScale;
        e->State.ShowTrail = i == 0;
    }
    m_elementCache->Update();
    m_elementCache->DisactivityUnuseCharacter(Controller->GetControlPosition().x, m_curQueueList);

    if (run) {
        // Published last, so the run state gets the queue and the buff rate as this frame left
        // them.
        run->Character->UpdateQueueList(m_curQueueListCharacterId, m_curQueueListCharacterTypeId);
        run->Character->UpdateCharacterCacheState(m_elementCache->IsCharacterElementCacheHasUnfindedCharacter());
        run->Record->BuffStateRate = Buff->CurBuffKeepRate();
    }
}

int CharacterManager::InCharacterQueueOrder(int elementId) const {
    const auto it = std::find(m_curQueueList.begin(), m_curQueueList.end(), elementId);
    return it == m_curQueueList.end() ? -1 : int(it - m_curQueueList.begin());
}

// Erases the same index from all three lists, which must stay aligned. The index is not checked,
// so callers pass one from InCharacterQueueOrder or make sure that the queue has members.
void CharacterManager::RemoveAt(int index) {
    m_curQueueList.erase(m_curQueueList.begin() + index);
    m_curQueueListCharacterId.erase(m_curQueueListCharacterId.begin() + index);
    m_curQueueListCharacterTypeId.erase(m_curQueueListCharacterTypeId.begin() + index);
}

// Needs a queue with at least one member. The element is told first, because its id is gone from
// the list after RemoveAt.
void CharacterManager::SqueezeLast() {
    const int last = int(m_curQueueList.size()) - 1;
    if (CharacterElement* e = m_elementCache->GetCharacterElement(m_curQueueList[last]))
        e->RemoveFromManager(CharacterDeadType::Squeeze);
    RemoveAt(last);
}

// Everyone already in the queue moves one slot back: inserting 9 into 5, 3 gives 9, 5, 3, and with
// a QueueMaxSize of 2 the 3 drops out again.
void CharacterManager::InsertHead(CharacterElement& element) {
    m_curQueueList.insert(m_curQueueList.begin(), element.Id);
    m_curQueueListCharacterId.insert(m_curQueueListCharacterId.begin(), element.CharacterId);
    m_curQueueListCharacterTypeId.insert(m_curQueueListCharacterTypeId.begin(), element.CharacterTypeId);
    // The trail has QueueMaxSize slots: a member beyond them is squeezed out at once.
    while (int(m_curQueueList.size()) > m_config.QueueMaxSize) SqueezeLast();
}

// The camera's parent is told the same x shift that the head jumps by: a head going from 120 to
// 123 sends 3, and one falling back from 120 to 117 sends -3.
void CharacterManager::MoveHeadToSlot0() {
    const float oldX = Controller->GetControlPosition().x;
    Controller->SetControlPosition(m_stateCache->GetGameCharacterPositionAt(0));
    NotificationUtil::CameraParentMove(Controller->GetControlPosition().x - oldX);
}

void CharacterManager::RunningSound(bool add, Engine::Transform* at) {
    const AudioChangeType change = add ? AudioChangeType::AudioAdd : AudioChangeType::AudioRemove;
    NotificationUtil::SoundChange(GlobalStringConst::GetString(AudioType::CharacterRun), change, at);
}

// The joining dinosaur becomes the new head where it stands, and the head mover jumps to it. A
// second message for a member already in the queue, or one for an unknown id, changes nothing.
void CharacterManager::CharacterQueueAdd(void*, RecyclableEventArgs* args) {
    const int id = static_cast<CharacterQueueAddEventArgs*>(args)->CharacterElementId;
    if (InCharacterQueueOrder(id) >= 0) {
        Engine::Log::Info("character{} has in queue", id);
        return;
    }
    CharacterElement* element = m_elementCache->GetCharacterElement(id);
    if (!element) return;
    Buff->QuickEndActivityBuff();
    if (RunStateManager* run = RunStateManager::Live()) {
        run->Record->MaxCollectSkillElement();
        // In the SaveCharacter state a new member ends the ability; in any other state it makes
        // one ready.
        if (run->Ability->AbilityType == RunLevelStateType::SaveCharacter)
            run->Ability->EndAbility();
        else
            run->Ability->ReadyAbility();
    }
    element->AddToManager();
    InsertHead(*element);
    // The element's position has to enter the trail before MoveHeadToSlot0, which reads slot 0;
    // the other way round the head would stay at its old place.
    m_stateCache->AddNewCache(element->State.CurPosition, Controller->Transform->rotation());
    MoveHeadToSlot0();
    m_stateCache->CharacterStartAddAnimator();
    NotificationUtil::CharacterRecordAdd(&element->State.Record);
    NotificationUtil::NoArgsMessage(MessageType::CameraAway);
}

// Handles a member that died or left alive. While others remain the run goes on. If the last one
// died, the game-over steps follow; if the last one was saved, the sound and the buffs stop but
// the game is not over.
void CharacterManager::CharacterQueueMinus(void*, RecyclableEventArgs* args) {
    const auto* a = static_cast<CharacterQueueMinusEventArgs*>(args);
    const int id = a->CharacterElementId;
    if (m_curQueueList.empty()) {
        Engine::Log::Info("character queue null");
        return;
    }
    const int i = InCharacterQueueOrder(id);
    if (i < 0) {
        Engine::Log::Info("character {}not in queue", id);
        return;
    }
    // Removed first, so that the emptiness tests below and in BuffRegister see the queue without
    // it.
    RemoveAt(i);
    Buff->QuickEndActivityBuff();
    RunStateManager* run = RunStateManager::Live();
    if (run) run->Ability->EndAbility();
    // Protects the survivors. Once the queue is empty, BuffRegister ignores the request.
    NotificationUtil::BuffAdd(BuffType::GlobalGodBuff);
    NotificationUtil::NoArgsMessage(MessageType::CameraNear);
    const bool dead = a->QueueMinusType == CharacterQueueMinusType::CharacterDead;
    if (!dead) m_elementCache->RestCharacterAdd(id);
    if (!m_curQueueList.empty()) {
        // Only a dead head pulls the head mover back to the next member's place. A loss further
        // back leaves the head where it is, and the members behind the gap move up by index.
        if (i == 0 && dead) {
            m_stateCache->RemoveHeadCache();
            MoveHeadToSlot0();
        }
        return;
    }
    RunningSound(false, UiCameraTransform());
    Buff->QuickEndAllBuff();
    if (!dead) {
        if (run) run->Record->AddUseRockTime();
        return;
    }
    // ReliveCharacter brings this one back, and InitHeadCharacter falls back on it when the rest
    // list is empty.
    m_lastDeadCharacterId = id;
    // The empty head must take nothing while the relive is offered.
    Controller->Dead();
    // The counts and the flag are set before the GameOver message goes out, so its receivers find
    // them up to date.
    if (run) {
        run->Record->AddDeadTime();
        ++run->Game->AllCharacterDeadTime;
        run->Game->GameOver = true;
        AnalyticsManager::SendGameOverEvent(run->Record->GetCurRunTime() * 1000, run->Record->GetCurRunDistance());
    }
    NotificationUtil::NoArgsMessage(MessageType::GameOver);
}

void CharacterManager::CharacterCollider(void*, RecyclableEventArgs* args) {
    const auto* a = static_cast<CharacterColliderEventArgs*>(args);
    if (CharacterElement* e = m_elementCache->GetCharacterElement(a->CharacterElementId)) e->Collider(a->Collider);
}

void CharacterManager::UpdateStateCache(void*, RecyclableEventArgs* args) {
    const auto* a = static_cast<UpdateCharacterStateCacheEventArgs*>(args);
    m_stateCache->AddNewCache(a->NewPosition, a->NewRotation);
}

// A request without a cage is treated like one whose cage was found. If no spare character is
// left, the cage is hidden instead and nothing is shown.
void CharacterManager::ShowNextCharacter(void*, RecyclableEventArgs* args) {
    const auto* a = static_cast<ShowNextCharacterEventArgs*>(args);
    CharacterElement* e = m_elementCache->GetUnActivityCharacter(!a->MyCageAi || a->MyCageAi->IsFindedCage());
    if (!e) {
        if (a->MyCageAi) a->MyCageAi->HideCage();
        return;
    }
    e->Show(a->NewPosition, a->NewRotation, a->MyCageAi);
}

// Frees places at the back: with a QueueMaxSize of 10, a length of 10 goes to 9 and then to 8, a
// length of 9 goes to 8, and shorter queues stay as they are. The test against 0 covers a limit of
// 1, where the first squeeze has already emptied the queue.
void CharacterManager::CharacterQueueAddFinish(void*, RecyclableEventArgs*) {
    if (QueueLength() == m_config.QueueMaxSize) SqueezeLast();
    if (QueueLength() == m_config.QueueMaxSize - 1 && QueueLength() > 0) SqueezeLast();
}

void CharacterManager::CharacterCloneFinish(void* sender, RecyclableEventArgs* args) {
    CharacterQueueAddFinish(sender, args);
}

Engine::Vector3 CharacterManager::GetHeadCharacterScreenPosition() const {
    if (!Controller || !Controller->Transform) return {0, 0, 0};
    const CameraManager* camera = RunCamera();
    return camera ? camera->WorldToScreenPoint(Controller->Transform->position()) : Engine::Vector3{0, 0, 0};
}

void CharacterManager::BuffCurActivityAdd(void*, RecyclableEventArgs*) {
    Buff->RegisterBuff();
}

// An empty queue takes no buff, so code that refills the queue has to insert the members before it
// asks for one.
void CharacterManager::BuffRegister(void*, RecyclableEventArgs* args) {
    if (!m_curQueueList.empty()) Buff->RegisterBuff(BuffOf(args));
}

// The clone appears on the head mover's own spot and takes index 0. Unlike CharacterQueueAdd, this
// adds no trail entry and moves neither the head mover nor the camera, because the new head is
// already where they expect it.
void CharacterManager::AddClone() {
    Engine::Log::Info("clone");
    CharacterElement* e = m_elementCache->GetUnActivityCharacter(true);
    if (!e) {
        Engine::Log::Info("???????????");
        return;
    }
    e->Show(Controller->GetControlPosition(), Controller->Transform->rotation(), nullptr);
    e->AddToManager();
    InsertHead(*e);
}

void CharacterManager::BuffStart(void*, RecyclableEventArgs* args) {
    const BuffType type = BuffOf(args);
    // The head calls out for each buff except GlobalGodBuff, which this class itself requests
    // after a loss, a relive or the end of a rock.
    if (type != BuffType::GlobalGodBuff && !m_curQueueList.empty())
        if (CharacterElement* e = m_elementCache->GetCharacterElement(m_curQueueList[0])) e->Voice();
    Buff->ActivityBuff(type);
    switch (type) {
        case BuffType::SpeedUpBuff:
            Controller->ShowSpeedupBuffEffect();
            break;
        case BuffType::ImmuneWaterBuff:
            Controller->ShowIgnoreWaterBuffEffect();
            break;
        case BuffType::AddGoldBuff:
            m_stateCache->CharacterStartAddCoinBuff();
            break;
        case BuffType::RockBuff:
            m_stateCache->CharacterStartRockBuff();
            break;
        case BuffType::CloneBuff:
            Controller->ShowCloneEffect();
            AddClone();
            break;
        default:
            break;
    }
}

void CharacterManager::BuffStartRecovery(void*, RecyclableEventArgs*) {}

void CharacterManager::BuffEnd(void*, RecyclableEventArgs* args) {
    const BuffType type = BuffOf(args);
    switch (type) {
        case BuffType::SpeedUpBuff:
            Controller->HideSpeedupBuffEffect();
            break;
        case BuffType::ImmuneWaterBuff:
            Controller->HideIgnoreWaterBuffEffect();
            break;
        case BuffType::AddGoldBuff:
            m_stateCache->CharacterEndAddCoinBuff();
            break;
        case BuffType::RockBuff:
            m_stateCache->CharacterEndRockBuff();
            // A rock cut short by the queue's death leaves the empty head without its capsule: it would take
            // boxes, coins and joining dinosaurs while the relive is offered. The relive turns it on.
            if (!m_curQueueList.empty()) Controller->ShowCapsuleCollider();
            for (int id : m_curQueueList)
                if (CharacterElement* e = m_elementCache->GetCharacterElement(id)) e->SetRockSpeedUp(false);
            break;
        default:
            break;
    }
    Buff->DeactivityBuff(type);
    // A buff of another type may end while the head's ability is still in use, so only the head's
    // own type ends the ability.
    if (RunStateManager* run = RunStateManager::Live(); run && type == Buff->CurActivityType)
        run->Ability->EndAbility();
    // Posted after DeactivityBuff, so the rock is already over when the protection that follows it
    // is requested.
    if (type == BuffType::RockBuff) NotificationUtil::BuffAdd(BuffType::GlobalGodBuff);
}

void CharacterManager::BuffStartAnimatorFinish(void*, RecyclableEventArgs* args) {
    Buff->BuffStartAnimatorFinish(BuffOf(args));
}

// Growing and shrinking are animated in the trail, whose slots give each member its scale in
// Update. MonkeyBuff has no part in the trail here and goes out as a message.
void CharacterManager::BuffStartAnimatorStart(void*, RecyclableEventArgs* args) {
    switch (BuffOf(args)) {
        case BuffType::BigBuff:
            m_stateCache->CharacterStartBigBuffAnimator();
            break;
        case BuffType::SmallBuff:
            m_stateCache->CharacterStartSmallBuffAnimator();
            break;
        case BuffType::MonkeyBuff:
            NotificationUtil::NoArgsMessage(MessageType::MonkeyBuffStartAnimatorStart);
            break;
        default:
            break;
    }
}

void CharacterManager::BuffEndAnimatorFinish(void*, RecyclableEventArgs* args) {
    const BuffType type = BuffOf(args);
    switch (type) {
        case BuffType::BigBuff:
            m_stateCache->CharacterStartEndBigBuffAnimator();
            break;
        case BuffType::SmallBuff:
            m_stateCache->CharacterStartEndSmallBuffAnimator();
            break;
        case BuffType::MonkeyBuff:
            NotificationUtil::NoArgsMessage(MessageType::MonkeyBuffEndAnimatorFinish);
            break;
        default:
            break;
    }
    Buff->BuffEndAnimatorFinish(type);
}

void CharacterManager::BuffEndAnimatorStart(void*, RecyclableEventArgs* args) {
    switch (BuffOf(args)) {
        case BuffType::BigBuff:
            m_stateCache->CharacterStartEndBigBuffAnimator();
            break;
        case BuffType::SmallBuff:
            m_stateCache->CharacterStartEndSmallBuffAnimator();
            break;
        case BuffType::MonkeyBuff:
            NotificationUtil::NoArgsMessage(MessageType::MonkeyBuffEndAnimatorStart);
            break;
        case BuffType::CloneBuff:
            m_stateCache->CharacterStartEndCloneBuff();
            break;
        default:
            break;
    }
}

void CharacterManager::BulletFly(void*, RecyclableEventArgs*) {
    Controller->BulletFly();
}

// The bull is sent flying only when the member it met is big or under protection; in other cases
// nothing happens here.
void CharacterManager::BullColliderCharacter(void*, RecyclableEventArgs* args) {
    const auto* a = static_cast<BullColliderCharacterEventArgs*>(args);
    if (m_elementCache->CheckColliderIsBig(a->Collider) || m_elementCache->CheckColliderIsGod(a->Collider))
        NotificationUtil::BullFly(a->BullId, a->FlyState);
}

void CharacterManager::ChomperColliderCharacter(void*, RecyclableEventArgs* args) {
    const auto* a = static_cast<ChomperColliderCharacterEventArgs*>(args);
    if (m_elementCache->CheckColliderIsBig(a->Collider) || m_elementCache->CheckColliderIsGod(a->Collider))
        NotificationUtil::ChomperDead(a->ChomperId);
}

void CharacterManager::HideCharacterElement(void*, RecyclableEventArgs* args) {
    m_elementCache->HideCharacterElement(static_cast<HideCharacterElementEventArgs*>(args)->CharacterElementId);
}

void CharacterManager::BulletColliderCharacter(void*, RecyclableEventArgs* args) {
    m_elementCache->HitUnfindCharacter(static_cast<BulletColliderCharacterEventArgs*>(args)->Collider);
}

// The capsule is off during the rush, so the head takes nothing on its way; BuffEnd turns it on
// again if the queue still has members.
void CharacterManager::RockBuffStartSpeedUp(void*, RecyclableEventArgs*) {
    Buff->RockBuffStartSpeedUp();
    Controller->HideCapsuleCollider();
    for (int id : m_curQueueList)
        if (CharacterElement* e = m_elementCache->GetCharacterElement(id)) e->SetRockSpeedUp(true);
}

// Builds the queue from the element cache's rest list, or from the last dead character when that
// list is empty. If neither yields an element, the loop does nothing.
void CharacterManager::InitHeadCharacter() {
    std::vector<CharacterElement*>& rest = m_elementCache->LastRestCharacterList;
    if (rest.empty())
        if (CharacterElement* last = m_elementCache->GetCharacterElement(m_lastDeadCharacterId)) rest.push_back(last);
    // InsertHead adds at the front, so the list is walked from its end and rest[0] becomes the
    // head. Three resting members mean three inserts and two CameraAway messages.
    for (int k = int(rest.size()) - 1; k >= 0; --k) {
        CharacterElement* e = rest[k];
        e->Hide();
        e->Show(Controller->GetControlPosition(), kLevel, nullptr);
        e->AddToManager();
        InsertHead(*e);
        if (k > 0) NotificationUtil::NoArgsMessage(MessageType::CameraAway);
    }
    NotificationUtil::BuffAdd(BuffType::GlobalGodBuff);
    ShieldQueueNow();
    RunningSound(true, UiCameraTransform());
    SetGameOver(false);
}

void CharacterManager::ShieldQueueNow() {
    // The protection that was just added starts with the next frame's buffs; the queue that lands or revives
    // stands on one spot until then, and a hazard there would take it all at once.
    for (int id : m_curQueueList)
        if (CharacterElement* e = m_elementCache->GetCharacterElement(id)) e->State.GodTime = true;
}

void CharacterManager::ReliveCharacter() {
    if (CharacterElement* e = m_elementCache->GetCharacterElement(m_lastDeadCharacterId)) {
        e->Hide();
        // The position given here does not last: the next Update overwrites it with that of slot
        // 0.
        e->Show({0, 0, 0}, kLevel, nullptr);
        e->AddToManager();
        InsertHead(*e);
    }
    Controller->Relive();
    SetGameOver(false);
    RunningSound(true, MainCameraTransform());
    // Has to follow InsertHead, because BuffRegister ignores an empty queue.
    NotificationUtil::BuffAdd(BuffType::GlobalGodBuff);
    ShieldQueueNow();
}

// Saves the members one by one from the front, so the lists run empty without a game over. The id
// is copied first because the handler erases it from the list while it is still needed here.
void CharacterManager::StartChangeTheme() {
    Controller->StartChangeTheme();
    while (!m_curQueueList.empty()) {
        const int id = m_curQueueList[0];
        NotificationUtil::CharacterQueueMinus(id, CharacterQueueMinusType::CharacterSaved);
        if (CharacterElement* e = m_elementCache->GetCharacterElement(id))
            e->RemoveFromManager(CharacterDeadType::Save);
        // A handler that did not take the member out would loop for ever.
        if (!m_curQueueList.empty() && m_curQueueList[0] == id) RemoveAt(0);
    }
}

// The middle step of a theme change: it belongs after StartChangeTheme, which saves the members,
// and before FinishChangeTheme, whose new queue it would clear.
void CharacterManager::UpdateTheme() {
    m_curQueueList.clear();
    m_curQueueListCharacterId.clear();
    m_curQueueListCharacterTypeId.clear();
    m_elementCache->UpdataCache();
    if (RunStateManager* run = RunStateManager::Live()) run->Level->EndSaveCharacter();
}

// The capsule comes back only after the queue is filled and shielded, so the head does not meet
// hazards before its members are protected.
void CharacterManager::FinishChangeTheme() {
    InitHeadCharacter();
    Controller->ShowCapsuleCollider();
}

}  // namespace CustomGame
