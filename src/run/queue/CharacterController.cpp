/*
 * Steps one transform along its own heading and reports the result to the rest of the run.
 * Messages and the owner write into ControllerState between steps; Update then turns the head from
 * the steering, has UpdateScales build the speed factors, moves, and passes on distance, pose,
 * speed and x. The owner has to write the buff scale and call UpdateScale before Update. Init
 * subscribes three handlers and Reset takes them off before running Init again, so a restart goes
 * through Reset.
 */
#include "run/queue/CharacterController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "data/types/ObjectType.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Particles.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "frame/messages/EventArgs.h"
#include "frame/messages/NotificationUtil.h"
#include "frame/pools/PoolManager.h"
#include "frame/time/CustomTimeManager.h"
#include "run/states/RunStateManager.h"

namespace CustomGame {
namespace {

using Phase = RunGameStateType;

Phase RunPhase() {
    const RunStateManager* run = RunStateManager::Live();
    return run ? run->Game->State : Phase::Prepare;
}

constexpr float kSteerSmoothTime = 0.05f;  // seconds
constexpr float kRadToDeg = 180 / 3.1415927f;
const Engine::Quaternion kLevel = Engine::QuaternionFromEuler({0, 0, 0});

// A missing child stops construction with a message. The constructor asks for children 0, 1 and 7
// of the root, so the template needs at least eight, in a fixed order.
Engine::GameObject& Child(Engine::GameObject& root, std::size_t i) {
    if (i >= root.childCount())
        throw std::invalid_argument("the head mover's template lacks child " + std::to_string(i));
    return *root.child(i);
}

// A phase without a case stands still, so a new phase in which the head should move needs its own
// case here.
float PhaseSpeedScale(Phase phase) {
    switch (phase) {
        case Phase::Prepare:
        case Phase::Play:
        case Phase::ReliveAnswer:
            return 1;
        case Phase::ThemeChange:
            return 0.5f;
        default:
            return 0;
    }
}

// Lists the same four phases that get a non-zero factor in PhaseSpeedScale. Keep the two in step:
// recording a standing head would send one pose again and again.
bool RecordsTrail(Phase phase) {
    return phase == Phase::Play || phase == Phase::Prepare || phase == Phase::ThemeChange ||
           phase == Phase::ReliveAnswer;
}

// Critically damped easing towards target, with the current value itself as the incoming velocity term.
float EaseSteering(float current, float target, float dt) {
    // From 1 towards 0 with dt 0.01: omega is 40, x 0.4, e about 0.67, c 1 and t 0.41, so the step
    // gives about 0.945.
    const float omega = 2 / kSteerSmoothTime;
    const float x = omega * dt;
    const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float c = current - target;
    const float t = (current + omega * c) * dt;
    float value = target + (c + t) * e;
    // A step that lands beyond the target is cut back to it, so steering that returns to 0 does
    // not swing over to the other side.
    if ((target - current > 0) == (value > target)) value = target;
    return value;
}

void Replay(Engine::ParticleSystem* system, bool loop) {
    if (!system) return;
    system->Stop();
    system->looping = loop;
    system->Play();
}

}  // namespace

CharacterController::CharacterController(const CharacterControllerParameters& parameters, float baseScale,
                                         Engine::GameObject* parent)
    : ControllerParameters(parameters), m_baseScale(baseScale) {
    Engine::GameObject* root = Engine::Instantiate(kTemplatePath, parent);
    if (!root) throw std::runtime_error(std::string(kTemplatePath) + ": cannot be built");
    Transform = &root->transform();
    m_capsuleCollider = Child(*root, 0).GetComponent<Engine::Collider>();
    Engine::GameObject& speedUp = Child(*root, 1);
    for (std::size_t i = 0; i < m_speedUpEffectArray.size(); ++i)
        m_speedUpEffectArray[i] = Child(speedUp, i).GetComponentInChildren<Engine::ParticleSystem>(true);
    m_ignoreWaterEffect = Child(*root, 7).GetComponentInChildren<Engine::ParticleSystem>(true);
    // Init's ShowCapsuleCollider returns early while this flag is true, so the first run relies on
    // the template's collider being enabled already.
    m_showCollider = true;
    // Has to be set before Init, which applies it; UpdateScale later multiplies this same size.
    m_oriScale = Transform->localScale() * m_baseScale;
    Init();
    s_live = this;
}

CharacterController::~CharacterController() {
    // The root belongs to the scene and goes with it.
    if (s_live == this) s_live = nullptr;
}

void CharacterController::Init() {
    ShowCapsuleCollider();
    Transform->SetPosition(ControllerParameters.OriPosition);
    Transform->SetRotation(Engine::QuaternionFromEuler(ControllerParameters.OriRotation));
    Transform->SetLocalScale(m_oriScale);
    ControllerState.Init();
    for (auto* system : m_speedUpEffectArray)
        if (system) system->Stop();
    if (m_ignoreWaterEffect) m_ignoreWaterEffect->Stop();
    AddEventHandler(MessageType::CharacterControllerChangeZSpeed,
                    EventHandler::Bind<&CharacterController::ChangeZSpeedScale>(this));
    AddEventHandler(MessageType::CharacterControllerHeadDirectionBackToMiddle,
                    EventHandler::Bind<&CharacterController::HeadDirectionBackToMiddle>(this));
    AddEventHandler(MessageType::ShowUfoLandEffect, EventHandler::Bind<&CharacterController::ShowUfoLandEffect>(this));
}

// The constructor has already subscribed through Init, so the handlers come off first; Init alone
// would subscribe them a second time.
void CharacterController::Reset() {
    RemoveEventHandler(MessageType::CharacterControllerChangeZSpeed,
                       EventHandler::Bind<&CharacterController::ChangeZSpeedScale>(this));
    RemoveEventHandler(MessageType::CharacterControllerHeadDirectionBackToMiddle,
                       EventHandler::Bind<&CharacterController::HeadDirectionBackToMiddle>(this));
    RemoveEventHandler(MessageType::ShowUfoLandEffect,
                       EventHandler::Bind<&CharacterController::ShowUfoLandEffect>(this));
    Init();
}

void CharacterController::UpdateScales() {
    CharacterControllerState& s = ControllerState;
    const CharacterControllerParameters& p = ControllerParameters;
    const float d = Transform->position().x - p.StartPosition.x;
    const int n = static_cast<int>(d);
    // The test uses whole units, the ramp the exact distance. With a start of 100, an end of 300
    // and a maximum of 1.5, a distance of 200 gives 100 * 0.5 / 200 + 1 = 1.25. Inside this branch
    // the end is at least two above the start, so the division is never by zero.
    if (p.SpeedUpStartDistance < n && n < p.SpeedUpEndDistance)
        s.CurDistanceAddSpeedScale = (d - float(p.SpeedUpStartDistance)) * (p.SpeedUpMaxScale - 1) /
                                         float(p.SpeedUpEndDistance - p.SpeedUpStartDistance) +
                                     1;
    else
        s.CurDistanceAddSpeedScale = n >= p.SpeedUpEndDistance ? p.SpeedUpMaxScale : 1;
    s.CurGameStateSpeedScale = PhaseSpeedScale(RunPhase());
    s.CurSpeedScale = s.CurDistanceAddSpeedScale * s.CurBuffSpeedScale * s.CurAbleSpeedScale * s.CurGameStateSpeedScale;
    s.CurZSpeedScale = EaseSteering(s.CurZSpeedScale, s.TargetZSpeedScale, Engine::Time::Delta());
    // Cuts off the easing's long tail, so the heading comes to rest at exactly 0.
    if (std::abs(s.CurZSpeedScale) < 0.0001f) s.CurZSpeedScale = 0;
}

// The heading uses the steering and forward speed left by the last step, since UpdateScales runs
// after the turn; a head that stood still therefore starts level. With equal normal speeds, a
// steering of 1 gives 45 degrees and 0.5 about 26.6.
void CharacterController::Update() {
    CharacterControllerState& s = ControllerState;
    const CharacterControllerParameters& p = ControllerParameters;
    const Phase phase = RunPhase();
    // Distance counts from where the head stands when Prepare ends, so the start moves along with
    // it until then.
    if (phase == Phase::Prepare) ControllerParameters.StartPosition.x = Transform->position().x;

    // The heading follows the steering once the head moves.
    s.CurYRotation = s.CurXSpeed != 0 ? std::atan(p.NormalZSpeed * s.CurZSpeedScale / p.NormalXSpeed) * kRadToDeg : 0;
    const Engine::Vector3 euler = Transform->eulerAngles();
    Transform->SetEulerAngles({euler.x, s.CurYRotation, euler.z});

    UpdateScales();

    s.CurXSpeed = p.NormalXSpeed * s.CurSpeedScale;
    s.CurZSpeed = p.NormalZSpeed * s.CurZSpeedScale * s.CurSpeedScale;
    // With forward and sideways speeds of 10 at 45 degrees, CurSpeed is about 14.1 and the cosine
    // below brings the forward part back to 10, the rate the camera is given.
    s.CurSpeed = Util::QuickSqrt(m_sqrtCache, s.CurXSpeed * s.CurXSpeed + s.CurZSpeed * s.CurZSpeed);
    s.CurXSpeed = s.CurSpeed * std::cos(s.CurYRotation / kRadToDeg);

    Transform->Translate(Transform->right() * (s.CurSpeed * CustomTimeManager::GetDelateTime()));

    const float x = Transform->position().x;
    if (RunStateManager* run = RunStateManager::Live()) {
        // A head 130 units past the start is recorded at 80, and one less than 50 units in at zero
        // or below.
        run->Record->UpdateDistance(static_cast<int>(x - ControllerParameters.StartPosition.x - 50));
        run->Record->AddRunTime(phase == Phase::Play);
    }

    if (RecordsTrail(phase)) NotificationUtil::UpdateCharacterStateCache(Transform->position(), Transform->rotation());
    NotificationUtil::UpdateCameraControllerSpeed(s.CurXSpeed, Transform->position().z);
    NotificationUtil::CheckLevelLayerUpdate(x);
}

// Scales from m_oriScale and not from the present scale, since it is called every frame and the
// factors would otherwise pile up.
void CharacterController::UpdateScale(float scale) {
    Transform->SetLocalScale(m_oriScale * scale);
}

Engine::Vector3 CharacterController::GetControlPosition() const {
    return Transform->position();
}

void CharacterController::SetControlPosition(Engine::Vector3 position) {
    Transform->SetPosition(position);
}

void CharacterController::ShowCapsuleCollider() {
    if (m_showCollider) return;
    m_showCollider = true;
    if (m_capsuleCollider) m_capsuleCollider->SetEnabled(true);
}

void CharacterController::HideCapsuleCollider() {
    if (!m_showCollider) return;
    m_showCollider = false;
    if (m_capsuleCollider) m_capsuleCollider->SetEnabled(false);
}

void CharacterController::ShowSpeedupBuffEffect() {
    for (auto* system : m_speedUpEffectArray) Replay(system, true);
}

void CharacterController::HideSpeedupBuffEffect() {
    // They end after their current cycle.
    for (auto* system : m_speedUpEffectArray)
        if (system) system->looping = false;
}

void CharacterController::ShowIgnoreWaterBuffEffect() {
    Replay(m_ignoreWaterEffect, true);
}

void CharacterController::HideIgnoreWaterBuffEffect() {
    if (m_ignoreWaterEffect) m_ignoreWaterEffect->looping = false;
}

// Keeps x, so the distance run goes on, but puts the head back at z 0 with no steering left over.
void CharacterController::Relive() {
    const Engine::Vector3 p = Transform->position();
    Transform->SetPosition({p.x, p.y, 0});
    Transform->SetRotation(kLevel);
    ControllerState.CurZSpeedScale = ControllerState.TargetZSpeedScale = 0;
    ShowCapsuleCollider();
    NotificationUtil::EffectAdd("eggEffect", 5, Transform->position(), kLevel);
}

void CharacterController::StartChangeTheme() {
    HideCapsuleCollider();
    Transform->SetRotation(kLevel);
    ControllerState.CurZSpeedScale = ControllerState.TargetZSpeedScale = 0;
}

void CharacterController::ShowCloneEffect() {
    NotificationUtil::EffectAdd("cloneEffect", 5, Transform->position(), kLevel, Transform);
}

void CharacterController::BulletFly() {
    if (!PoolManager::HasInstance()) return;
    if (SpawnPool* pool = PoolManager::Instance().GetSpawnPool(ObjectType::Obstacle))
        pool->Load("bullet", Transform->position(), kLevel);
}

// A request of 2.5 is stored as 1. Writing the target too keeps EaseSteering from pulling back to
// an older one.
void CharacterController::ChangeZSpeedScale(void*, RecyclableEventArgs* args) {
    const float value =
        std::clamp(static_cast<CharacterControllerChangeZSpeedEventArgs*>(args)->ChangeToSpeedScale, -1.0f, 1.0f);
    // The steering jumps to the new value at once.
    ControllerState.CurZSpeedScale = ControllerState.TargetZSpeedScale = value;
}

// Leaves the current steering alone, so UpdateScales eases it back over the next frames.
void CharacterController::HeadDirectionBackToMiddle(void*, RecyclableEventArgs*) {
    ControllerState.TargetZSpeedScale = 0;
}

void CharacterController::ShowUfoLandEffect(void*, RecyclableEventArgs*) {
    NotificationUtil::EffectAdd("ufoLandEffect", 3, Transform->position(), kLevel);
}

}  // namespace CustomGame
