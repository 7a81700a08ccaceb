/*
 * Drives the run camera in two halves: message handlers only record speeds and targets in m_state,
 * and Update then turns that state into transforms and streak effects. The constructor binds the
 * scene's rig once. Init puts the rig at its start and subscribes the handlers, Reset unsubscribes
 * them, and Update does nothing outside that span.
 */
#include "run/camera/CameraManager.h"

#include <stdexcept>
#include <string>

#include "data/DataManager.h"
#include "data/SettingData.h"
#include "data/types/ObjectType.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "frame/messages/EventArgs.h"
#include "frame/messages/EventHandler.h"
#include "frame/pools/PoolManager.h"
#include "frame/state/StateManager.h"
#include "frame/time/CustomTimeManager.h"
#include "run/states/RunStateManager.h"

namespace CustomGame {
namespace {

constexpr float kStreakSpeed = 60;  // head speed (units/s) above which the streaks show

[[noreturn]] void RigError(const std::string& what) {
    throw std::runtime_error("the run camera rig lacks " + what);
}

// Returns a reference, so the constructor can chain calls down the rig without null tests; an
// index past the last child throws with the parent's path.
Engine::GameObject& ChildOf(Engine::GameObject& parent, std::size_t index) {
    if (index >= parent.childCount()) RigError("child " + std::to_string(index) + " of " + parent.Path());
    return *parent.child(index);
}

// The first child with the name decides: if it has no particle system this throws, and later
// children of the same name are not tried.
Engine::ParticleSystem* NamedStreak(Engine::GameObject& parent, const char* name) {
    for (const auto& child : parent.children())
        if (child->name() == name) {
            if (auto* particles = child->GetComponent<Engine::ParticleSystem>()) return particles;
            RigError(std::string("a particle system on ") + name);
        }
    RigError(std::string(name) + " under " + parent.Path());
}

}  // namespace

// The rig is found by child index, so the order of children in the scene matters. The path of
// first children runs from the controller through the shaken object, MainParent and the holder to
// Main, two levels below the holder. ReferUfo is the holder's second child, and the shadow object
// is MainParent's fifth.
CameraManager::CameraManager(CameraConfig config) : m_conifg(config) {
    Engine::World* world = Engine::World::Current();
    Engine::GameObject* controller = world ? world->Find("CameraController") : nullptr;
    if (!controller) RigError("the object CameraController");
    Controller = &controller->transform();
    Engine::GameObject& shaken = ChildOf(*controller, 0);
    Engine::GameObject& mainParent = ChildOf(shaken, 0);
    MainParent = &mainParent.transform();
    Engine::GameObject& holder = ChildOf(mainParent, 0);
    Main = &ChildOf(ChildOf(holder, 0), 0).transform();
    Engine::GameObject* ui = world->FindWithTag("UICamera");
    if (!ui) RigError("an object tagged UICamera");
    Ui = &ui->transform();
    // Built only now because it takes the shaken object's present local position as the place to
    // return to after a shake.
    Shake.emplace(shaken.transform(), m_conifg);
    Effect.Init();
    ReferUfo = &ChildOf(holder, 1).transform();
    m_speedUpEffectLeft = NamedStreak(mainParent, "SpeedUpEffectLeft");
    m_speedUpEffectRight = NamedStreak(mainParent, "SpeedUpEffectRight");
    m_shadowController = &ChildOf(mainParent, 4);
    const DataManager* data = DataManager::Live();
    const SettingData* setting = data ? data->SettingData() : nullptr;
    // Without live data or a setting the shadow object stays as the scene has it.
    if (setting && setting->QualityType() == CustomQualityType::LowQuality) m_shadowController->SetActive(false);
    Engine::GameObject& main = Main->gameObject();
    // Main's first nine children are the island cameras, and a child's index is its island's theme
    // number.
    for (int i = 0; i < kIslandCameraCount; ++i) {
        Engine::GameObject& camera = ChildOf(main, std::size_t(i));
        if (!camera.GetComponent<Engine::Camera>()) RigError("a camera on " + camera.Path());
        m_cameraArray[std::size_t(i)] = &camera;
    }
    SwitchIslandCamera();
}

CameraManager::~CameraManager() = default;

// All cameras go off before one goes on, so two islands are never drawn together. The constructor
// calls this too, so the run state and its theme must exist before this manager is built.
void CameraManager::SwitchIslandCamera() {
    for (Engine::GameObject* camera : m_cameraArray) camera->SetActive(false);
    const auto theme = static_cast<std::size_t>(StateManager::Instance().RunState->Theme->CurThemeType);
    // A theme outside 0 to 8 throws std::out_of_range here; a negative one becomes a huge index
    // and throws as well.
    Engine::GameObject* current = m_cameraArray.at(theme);
    current->SetActive(true);
    m_renderCamera = current->GetComponent<Engine::Camera>();
}

void CameraManager::Init() {
    Controller->SetPosition(m_conifg.OriPosition);
    // A shake cut short by the end of the previous run would otherwise leave its last offset on
    // the rig.
    Shake->QuickStopSharkCamera();
    Effect.Init();
    m_state.Init(m_conifg);
    // A replay after an island change starts on the start island: its camera (and sky) with it.
    SwitchIslandCamera();
    AddEventHandler(MessageType::CameraAway, EventHandler::Bind<&CameraManager::CameraAway>(this));
    AddEventHandler(MessageType::CameraNear, EventHandler::Bind<&CameraManager::CameraNear>(this));
    AddEventHandler(MessageType::CameraParentMove, EventHandler::Bind<&CameraManager::CameraParentMove>(this));
    AddEventHandler(MessageType::UpdateCameraControllerSpeed,
                    EventHandler::Bind<&CameraManager::UpdateCameraControllerSpeed>(this));
    AddEventHandler(MessageType::CameraShake, EventHandler::Bind<&CameraManager::CameraShake>(this));
    // Set last, so Update sees only a fully initialized state.
    m_hasInit = true;
}

// Each removal mirrors an addition in Init. A new message needs a line in both, or its handler
// outlives the run.
void CameraManager::Reset() {
    m_hasInit = false;
    RemoveEventHandler(MessageType::CameraAway, EventHandler::Bind<&CameraManager::CameraAway>(this));
    RemoveEventHandler(MessageType::CameraNear, EventHandler::Bind<&CameraManager::CameraNear>(this));
    RemoveEventHandler(MessageType::CameraParentMove, EventHandler::Bind<&CameraManager::CameraParentMove>(this));
    RemoveEventHandler(MessageType::UpdateCameraControllerSpeed,
                       EventHandler::Bind<&CameraManager::UpdateCameraControllerSpeed>(this));
    RemoveEventHandler(MessageType::CameraShake, EventHandler::Bind<&CameraManager::CameraShake>(this));
}

void CameraManager::CameraAway(void*, RecyclableEventArgs*) {
    // At the far end further joins are not counted, so the next CameraNear brings the camera in at
    // once. Otherwise step 3 with 30 frames a step aims at frame step 90.
    if (m_state.CurStep >= m_conifg.MaxChangeStep) return;
    ++m_state.CurStep;
    m_state.CurAimFrameStep = m_state.CurStep * m_conifg.UnitChangeFrames;
}

void CameraManager::CameraNear(void*, RecyclableEventArgs*) {
    if (m_state.CurStep <= 0) return;
    --m_state.CurStep;
    m_state.CurAimFrameStep = m_state.CurStep * m_conifg.UnitChangeFrames;
}

void CameraManager::CameraParentMove(void*, RecyclableEventArgs* args) {
    // Moves add up on the aim, not on the current position: two moves of 5 sent while the parent
    // is still easing end at 10 in total.
    m_state.CurAimParentPositionX += static_cast<CameraParentMoveEventArgs*>(args)->ChangeValue;
}

void CameraManager::UpdateCameraControllerSpeed(void*, RecyclableEventArgs* args) {
    const auto* speed = static_cast<UpdateCameraControllerSpeedEventArgs*>(args);
    m_state.CurControllerSpeed = speed->NewSpeed;
    m_state.TargetLocalZOffset = speed->PositionZ;
}

void CameraManager::CameraShake(void*, RecyclableEventArgs*) {
    Shake->StartShake();
}

void CameraManager::Update() {
    if (!m_hasInit) return;
    // The parent eases by a fixed step a frame, whatever the frame time.
    if (m_state.CurParentPositionX != m_state.CurAimParentPositionX) {
        // The min and max stop the parent exactly on its aim, which ends the easing. From 0.9
        // toward 1 with a step of 0.3, min(1.2, 1) gives 1.
        const float step = m_conifg.ParentFrameChangePositionX;
        if (m_state.CurParentPositionX < m_state.CurAimParentPositionX)
            m_state.CurParentPositionX = std::min(m_state.CurParentPositionX + step, m_state.CurAimParentPositionX);
        else
            m_state.CurParentPositionX = std::max(m_state.CurParentPositionX - step, m_state.CurAimParentPositionX);
    }
    // This is the goal for the aimed frame step, not an eased position; UpdateRig does the
    // smoothing. The x taken from the near and far positions is then replaced by the head's
    // lateral offset.
    m_state.CurLocalPosition =
        m_conifg.NearLocalPosition + m_state.FrameUnitChangePosition * static_cast<float>(m_state.CurAimFrameStep);
    m_state.CurLocalPosition.x = m_state.TargetLocalZOffset * m_state.LocalZOffsetRate;
    m_state.CurLocalRotation = m_conifg.LocalRotation;
    UpdateRig();
    UpdateSpeedEffect();
}

void CameraManager::UpdateRig() {
    Shake->Update();
    Engine::Vector3 parent = MainParent->localPosition();
    // Only x is ours; y and z keep what the rig has.
    parent.x = m_state.CurParentPositionX;
    MainParent->SetLocalPosition(parent);
    // Each frame covers a share of the remaining distance. A rate of 5 at 0.02 s gives t = 0.1, a
    // tenth of the way, so the camera slows as it closes in.
    const float t = Engine::Time::Delta() * m_state.LocalZOffsetTimeRate;
    Main->SetLocalPosition(glm::mix(Main->localPosition(), m_state.CurLocalPosition, t));
    Main->SetLocalEulerAngles(m_state.CurLocalRotation);
    // The root moves along its own x axis and on CustomTimeManager's time, while the easing above
    // uses the engine's delta.
    Controller->SetPosition(Controller->position() + Controller->TransformDirection({1, 0, 0}) *
                                                         m_state.CurControllerSpeed *
                                                         CustomTimeManager::GetDelateTime());
}

void CameraManager::UpdateSpeedEffect() {
    if (m_state.CurControllerSpeed > kStreakSpeed) {
        // The left streak stands for both, so the two must be started and stopped together.
        if (!m_speedUpEffectLeft->IsPlaying()) {
            m_speedUpEffectLeft->Play();
            m_speedUpEffectRight->Play();
        }
        // Grows by 200 for each 25 units/s: just above 60 it is about 200, and at 85 it is 400.
        const float speed = ((m_state.CurControllerSpeed - kStreakSpeed) / 25 + 1) * 200;
        m_speedUpEffectLeft->startSpeed = {speed, speed};
        m_speedUpEffectRight->startSpeed = {speed, speed};
    } else if (m_speedUpEffectLeft->IsPlaying()) {
        m_speedUpEffectLeft->Stop();
        m_speedUpEffectRight->Stop();
    }
}

void CameraManager::ShowStartAnimator() {
    SpawnPool* pool = PoolManager::Instance().GetSpawnPool(ObjectType::Decorate);
    m_startAnimatorUfo = pool ? pool->Load("decorate_ufo") : nullptr;
    if (!m_startAnimatorUfo || !m_startAnimatorUfo->CacheTransform()) {
        // The show then plays without its UFO; the pools of the scene name it.
        Engine::Log::Warning("the opening show has no decorate_ufo in the Decorate pool");
        // Cleared so that FinishShowStartAnimator finds nothing to put back.
        m_startAnimatorUfo = nullptr;
        return;
    }
    Engine::Transform& ufo = *m_startAnimatorUfo->CacheTransform();
    // Kept before the move, since FinishShowStartAnimator returns the UFO to this parent.
    m_startAnimatorUfoOriParent = ufo.parent();
    ufo.gameObject().SetParent(&ReferUfo->gameObject(), false);
    ufo.SetLocalPosition({0, 0, 0});
}

void CameraManager::FinishShowStartAnimator() {
    if (!m_startAnimatorUfo || !m_startAnimatorUfo->CacheTransform()) return;
    Engine::GameObject* parent = m_startAnimatorUfoOriParent ? &m_startAnimatorUfoOriParent->gameObject() : nullptr;
    m_startAnimatorUfo->CacheTransform()->gameObject().SetParent(parent, true);
}

// Folds in the whole aim, not just the part eased so far. With the root at 1000, the parent at 10
// and an aim of 12, the root goes to 1012 and the parent to 0. Both stored positions must be
// cleared together, or Update would start easing again.
void CameraManager::UpdateTheme() {
    const Engine::Vector3 p = Controller->position();
    const Engine::Vector3 l = MainParent->localPosition();
    const float aim = m_state.CurAimParentPositionX;
    m_state.CurParentPositionX = 0;
    m_state.CurAimParentPositionX = 0;
    Controller->SetPosition({p.x + aim, p.y, p.z});
    MainParent->SetLocalPosition({0, l.y, l.z});
    SwitchIslandCamera();
}

Engine::Vector3 CameraManager::WorldToScreenPoint(Engine::Vector3 position) const {
    return m_renderCamera->WorldToScreenPoint(position);
}

void CameraManager::StateDebug() const {
    Engine::Log::Info("{}/{}/{}/{}/{}", m_state.CurParentPositionX, m_state.CurAimParentPositionX, m_state.CurStep,
                      m_state.CurFrameStep, m_state.CurAimFrameStep);
}

}  // namespace CustomGame
