/*
 * Builds the hub scene and then runs it. LoadFields reads the configuration, Start creates the
 * camera, logo and input managers, and AsynLoading builds the islands over many frames while
 * Update stands still. Once NeedUpdate is set, Update runs the islands, logo, input and camera in
 * a fixed order, then moves the selection marker and switches far dinosaurs off. Dinosaur
 * containers are registered here by id, and that one table serves the marker and the dinosaur
 * getters. Input reaches the camera through messages handled here.
 */
#include "hub/EduManager.h"

#include "data/GameData.h"
#include "data/config/DataBalance.h"
#include "engine/animation/FollowCamera.h"
#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "frame/messages/EventArgs.h"
#include "frame/messages/EventHandler.h"
#include "frame/messages/NotificationUtil.h"
#include "frame/startup/EnumFields.h"
#include "frame/state/StateManager.h"
#include "hub/EduCharacterContainer.h"
#include "hub/EduInputManager.h"
#include "hub/HubData.h"
#include "hub/PartyIsland.h"
#include "services/textures/TextureCache.h"
#include "ui/UiStateManager.h"

namespace CustomGame {
namespace {

Engine::Transform* TransformAt(const Engine::Fields& fields, std::string_view key) {
    Engine::GameObject* o = fields.Object(key);
    return o ? &o->transform() : nullptr;
}

// The two target lists come out as scene paths, not objects; ResolveLists looks them up when Start
// runs.
void ReadCamera(const Engine::Fields& f, EduCameraConfig& c, std::vector<std::string>& themeTargets,
                std::vector<std::string>& machineTargets) {
    c.CameraController = f.ComponentOf<Engine::FollowCamera>("CameraController");
    const std::pair<const char*, float*> numbers[] = {
        {"MoveSpeed", &c.MoveSpeed},
        {"LevelPrepareDistance", &c.LevelPrepareDistance},
        {"Level0Distance", &c.Level0Distance},
        {"Level1Distance", &c.Level1Distance},
        {"Level2Distance", &c.Level2Distance},
        {"VendingMachineDistance", &c.VendingMachineDistance},
        {"PartyDefaultDistance", &c.PartyDefaultDistance},
        {"PartyScoreDistance", &c.PartyScoreDistance},
        {"StartDistance", &c.StartDistance},
        {"LevelPrepareTilt", &c.LevelPrepareTilt},
        {"Level0Tilt", &c.Level0Tilt},
        {"Level1Tilt", &c.Level1Tilt},
        {"Level2Tilt", &c.Level2Tilt},
        {"VendingMachineTilt", &c.VendingMachineTilt},
        {"PartyDefaultTilt", &c.PartyDefaultTilt},
        {"PartyScoreTilt", &c.PartyScoreTilt},
        {"StartTilt", &c.StartTilt},
    };
    for (const auto& [key, out] : numbers) f.Read(key, *out);
    f.Read("ThemeTargetPositionList", themeTargets);
    f.Read("VendingMachineTargetPositionList", machineTargets);
    for (const Engine::Fields& v : f.Children("Level1PositionConfigList")) {
        Engine::Vector3 p{0, 0, 0};
        v.Read("Position", p);
        c.Level1PositionConfigList.push_back(p);
    }
    for (const Engine::Fields& v : f.Children("PartyPositionConfigList")) {
        Engine::Vector3 p{0, 0, 0};
        v.Read("Position", p);
        c.PartyPositionConfigList.push_back(p);
    }
    f.Read("PartyDistanceConfigList", c.PartyDistanceConfigList);
    f.Read("PartyTiltConfigList", c.PartyTiltConfigList);
    if (themeTargets.size() < std::size_t(EduCameraConfig::kSlotCount))
        f.Error("ThemeTargetPositionList", "needs a target for each of the 16 slots");
    constexpr std::size_t kPartySteps = 7;
    // The three lists are checked together but reported under the position list's key: 7 positions
    // and 7 distances with 6 tilts give this error too.
    if (c.PartyPositionConfigList.size() < kPartySteps || c.PartyDistanceConfigList.size() < kPartySteps ||
        c.PartyTiltConfigList.size() < kPartySteps)
        f.Error("PartyPositionConfigList", "the party lists need an entry for each of the 7 party steps");
}

// The result has one element per path, null where the path is empty or finds nothing, so an index
// still means the same slot. Only a path that was given but not found is logged.
std::vector<Engine::Transform*> Resolve(Engine::World& world, const std::vector<std::string>& paths) {
    std::vector<Engine::Transform*> out;
    out.reserve(paths.size());
    for (const std::string& path : paths) {
        Engine::GameObject* o = path.empty() ? nullptr : world.Find(path);
        if (!o && !path.empty()) Engine::Log::Error("The hub camera's target \"{}\" is not in the scene", path);
        out.push_back(o ? &o->transform() : nullptr);
    }
    return out;
}

}  // namespace

EduManager::EduManager() = default;
// Defined here, where the input manager and party island headers are included, because a
// unique_ptr can delete only a complete type.
EduManager::~EduManager() = default;

void EduManager::LoadFields(const Engine::Fields& fields) {
    for (const Engine::Fields& entry : fields.Children("IslandConfigList")) {
        IslandConfig island;
        ReadEnumField(entry, "ThemeType", island.ThemeType);
        island.IslandObject = entry.Object("IslandObject");
        island.CharacterParent = TransformAt(entry, "CharacterParent");
        Config.IslandConfigList.push_back(island);
    }
    Config.PartyBaseObject = fields.Object("PartyBaseObject");
    ReadCamera(fields.Child("CameraConfig"), Config.CameraConfig, m_themeTargetPaths, m_machineTargetPaths);
    const Engine::Fields logo = fields.Child("LogoConfig");
    Config.LogoConfig.Logo = TransformAt(logo, "Logo");
    Config.LogoConfig.SubsideLogo = TransformAt(logo, "SubsideLogo");
    Config.LogoConfig.LogoPositionRoot = TransformAt(logo, "LogoPositionRoot");
    SelectEffect = fields.Object("SelectEffect");
    SelectCircle = fields.Object("SelectCircle");
}

// A list that already has entries is kept, so running this again does not look its paths up a
// second time.
void EduManager::ResolveLists() {
    EduCameraConfig& camera = Config.CameraConfig;
    if (camera.ThemeTargetPositionList.empty())
        camera.ThemeTargetPositionList = Resolve(gameObject().world(), m_themeTargetPaths);
    if (camera.VendingMachineTargetPositionList.empty())
        camera.VendingMachineTargetPositionList = Resolve(gameObject().world(), m_machineTargetPaths);
}

void EduManager::Start() {
    // Must come before the camera manager is built, since that takes the configuration with its
    // target lists.
    ResolveLists();
    m_islandList.clear();
    m_characterContainerDic.clear();
    m_input = std::make_unique<EduInputManager>(Engine::Vector2{0, 0});
    m_camera = std::make_unique<EduCameraManager>(Config.CameraConfig);
    m_logo = std::make_unique<EduLogoManager>(Config.LogoConfig);
    // Nothing is marked yet: the first update puts the marker on the selected dinosaur.
    m_curSelectCharacter = kNoCharacter;
    m_curShowSelect = false;
    if (SelectEffect) SelectEffect->SetActive(false);
    if (SelectCircle) SelectCircle->SetActive(false);
    NeedUpdate = false;
    IsFocus = true;
    using H = EventHandler;
    AddEventHandler(MessageType::EduGameStartLoading, H::Bind<&EduManager::StartLoadding>(this));
    AddEventHandler(MessageType::EduCameraOffset, H::Bind<&EduManager::UpdateCameraPosition>(this));
    AddEventHandler(MessageType::EduCameraResetOri, H::Bind<&EduManager::ResetCameraOriPosition>(this));
    // The first entry waits for the end of the first-loading animation, unless it has ended already.
    const EduStateManager& edu = Hub::State();
    if (!edu.IsGameFirstIn || edu.FirstLoadingShown) StartLoadding(nullptr, nullptr);
}

void EduManager::StartLoadding(void*, RecyclableEventArgs*) {
    // Start may call this directly and the EduGameStartLoading message may still arrive. The
    // second call has to do nothing, or two routines would add the same islands to the list twice.
    if (NeedUpdate || m_loading) return;
    m_loading = true;
    StartRoutine(AsynLoading());
}

Engine::Routine EduManager::AsynLoading() {
    GameData& game = Hub::Game();
    if (!game.HasFinishTutorial) {
        co_await Engine::NextFrame{};
        // No island is built: the tutorial run comes first.
        StateManager::Instance().FinishLoding = true;
        // Update may run from now on: the island list is empty, and the missing party island is
        // checked for there.
        NeedUpdate = true;
        NotificationUtil::NoArgsMessage(MessageType::EduGameTutorial);
        co_return;
    }
    co_await Engine::NextFrame{};
    for (const IslandConfig& entry : Config.IslandConfigList) {
        auto island = std::make_unique<NormalIsland>(entry);
        // The reference stays valid after the move and while the list grows, because only the
        // unique_ptr moves, not the island it owns.
        NormalIsland& made = *island;
        m_islandList.push_back(std::move(island));
        const int slots = made.GetCharacterCount();
        // An island with three slots waits four times, once before each dinosaur and once after
        // the last; an empty one waits once.
        if (slots == 0) {
            co_await Engine::NextFrame{};
            continue;
        }
        // After the island's frame, one slot a frame.
        for (int j = 0; j < slots; ++j) {
            co_await Engine::NextFrame{};
            made.InitCharacter(j);
        }
        co_await Engine::NextFrame{};
    }
    if (Config.PartyBaseObject) m_partyIsland = std::make_unique<PartyIsland>(*Config.PartyBaseObject);
    EduStateManager& edu = Hub::State();
    if (game.HasFinishEduSelectTuturial) {
        edu.State = EduState::LevelPrepare;
        StateManager& states = StateManager::Instance();
        if (states.UiState) {
            // The next poster to show is chosen during loading, so its cache is asked for before
            // FinishLoding is raised.
            states.UiState->NextShowPosterId = game.GetUnSharePoster();
            if (TextureCache::HasInstance()) TextureCache::Instance().InitPosterCache(states.UiState->NextShowPosterId);
        }
    } else {
        const BalanceConfig& balance = DataBalance::Instance().Config;
        // Start and selected ids are set together to the same values. The tutorial taps depend on
        // it: EduInputManager compares the tapped island with StartThemeId and selects
        // StartCharacterId.
        game.SelectCharacterId = game.StartCharacterId = balance.FirstFindCharacter;
        game.SelectThemeId = game.StartThemeId = static_cast<int>(balance.FirstStartThemeType);
        edu.State = EduState::TutorialLevel0;
    }
    co_await Engine::NextFrame{};
    StateManager::Instance().FinishLoding = true;
    NeedUpdate = true;
    NotificationUtil::NoArgsMessage(MessageType::EduGamePlay);
}

void EduManager::Update() {
    if (!NeedUpdate || !IsFocus) return;
    for (auto& island : m_islandList) island->Update();
    // The tutorial step builds no party island.
    if (m_partyIsland) m_partyIsland->Update();
    m_logo->Update();
    // Input runs ahead of the camera and the marker, so a view or dinosaur id that a tap writes is
    // in place when they run. The logo has already been updated and reacts a frame later.
    m_input->Update();
    m_camera->Update();
    UpdateSelect();
    UpdateModelDistance();
}

void EduManager::UpdateModelDistance() {
    const Engine::FollowCamera* rig = Config.CameraConfig.CameraController;
    if (!rig) return;
    // The dinosaurs of islands far from where the camera looks are left out of the picture, island by
    // island: a full hub would otherwise draw some sixty of them whenever a few islands are in view.
    const Engine::Vector3 focus = rig->focus();
    for (const auto& island : m_islandList) {
        const Engine::Vector3 d = island->GetPosition() - focus;
        // Height is left out and the squares are compared without a root: an offset of (3, 50, 4)
        // counts as 9 + 16 = 25, a distance of 5.
        const bool near = d.x * d.x + d.z * d.z <= kModelShowRadius * kModelShowRadius;
        for (int i = 0; i < island->GetCharacterCount(); ++i) {
            const EduCharacterContainer* container = island->Container(i);
            Engine::GameObject* model = container ? container->CharacterObject : nullptr;
            // The active flag is touched only on a change, and a slot without a container or model
            // is passed over.
            if (model && model->activeSelf() != near) model->SetActive(near);
        }
    }
}

// Moving the marker takes two calls. When the id changes, both objects are hidden and put under
// the new container, and m_curShowSelect is set; the next call shows them there. If the id has
// changed again by then, they are switched on and off within that call and move on.
void EduManager::UpdateSelect() {
    const int id = Hub::Game().SelectCharacterId;
    if (m_curShowSelect) {
        m_curShowSelect = false;
        if (SelectEffect) SelectEffect->SetActive(true);
        if (SelectCircle) SelectCircle->SetActive(true);
    }
    if (id == m_curSelectCharacter) return;
    // Stored before the lookup, so an id without a container is not looked up each frame; the
    // marker stays hidden until the id changes again.
    m_curSelectCharacter = id;
    if (SelectEffect) SelectEffect->SetActive(false);
    if (SelectCircle) SelectCircle->SetActive(false);
    EduCharacterContainer* container = GetCharacterContainer(id);
    if (id < 0 || !container) return;
    container->Select();
    if (SelectEffect && container->SelectEffect) {
        SelectEffect->SetParent(&container->SelectEffect->gameObject(), false);
        SelectEffect->transform().SetLocalPosition({0, 0, 0});
    }
    if (SelectCircle && container->SelectCircle) {
        SelectCircle->SetParent(&container->SelectCircle->gameObject(), false);
        SelectCircle->transform().SetLocalPosition({0, 0.1f, 0});
    }
    m_curShowSelect = true;
}

void EduManager::UpdateCameraPosition(void*, RecyclableEventArgs* args) {
    // Null or arguments of another type give a null pointer from the cast, and the message is
    // ignored.
    auto* offset = dynamic_cast<UpdateEduCameraOffsetEventArgs*>(args);
    if (offset && m_camera) m_camera->UpdateCameraTargetPosition(offset->NewOffset);
}

void EduManager::ResetCameraOriPosition(void*, RecyclableEventArgs*) {
    if (m_camera) m_camera->ResetOriPosition();
}

// The table keeps a plain pointer and does not own the container, which must stay alive while its
// entry is in use. Registering the same id again replaces the earlier one.
void EduManager::RegistCharacterTransform(EduCharacterContainer* container, int id) {
    m_characterContainerDic[id] = container;
}

// An unknown id gives null, and so do the two transform getters built on this.
EduCharacterContainer* EduManager::GetCharacterContainer(int id) const {
    const auto it = m_characterContainerDic.find(id);
    return it == m_characterContainerDic.end() ? nullptr : it->second;
}

Engine::Transform* EduManager::GetCharacterCameraTargetTransform(int id) const {
    const EduCharacterContainer* c = GetCharacterContainer(id);
    return c ? c->CameraTargetTransform : nullptr;
}

Engine::Transform* EduManager::GetCharacterTransform(int id) const {
    const EduCharacterContainer* c = GetCharacterContainer(id);
    return c ? c->CharacterTransform : nullptr;
}

Engine::Vector3 EduManager::GetScreenPosition(int index) const {
    return m_camera ? m_camera->GetScreenPosition(index) : Engine::Vector3{0, 0, 0};
}

Engine::Vector3 EduManager::GetStartThemeScreenPosition() const {
    const Engine::Vector3 p = GetScreenPosition(Hub::Game().StartThemeId);
    Engine::Log::Info("Start island on screen at ({}, {}, {})", p.x, p.y, p.z);
    return p;
}

Engine::Vector3 EduManager::GetStartCharacterScreenPosition() const {
    const EduCharacterContainer* c = GetCharacterContainer(Hub::Game().StartCharacterId);
    // Any missing link, from the container to the camera, gives the zero vector. The point
    // projected is the container's position, not the dinosaur's own transform.
    if (!c || !m_camera || !m_camera->Camera() || !c->ContainerTransform) return {0, 0, 0};
    return m_camera->Camera()->WorldToScreenPoint(c->ContainerTransform->position());
}

}  // namespace CustomGame
