#pragma once
/// The hub scene's manager. When the scene starts it makes the hub's input, camera and logo, then builds one
/// island per frame and each of its dinosaur slots one per frame, then the party island, and hands the hub to
/// the hub controller (or to the tutorial run when the first run is still to be played). From then on it
/// drives islands, party island, logo, input and camera every frame, and keeps the selection marker on the
/// selected dinosaur.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Routine.h"
#include "frame/observers/Singletons.h"
#include "hub/EduCameraManager.h"
#include "hub/EduLogoManager.h"
#include "hub/NormalIsland.h"

namespace CustomGame {

class EduCharacterContainer;
class EduInputManager;
class PartyIsland;
class RecyclableEventArgs;

/// Set in the scene on the manager.
struct EduConfig {
    std::vector<IslandConfig> IslandConfigList;
    Engine::GameObject* PartyBaseObject = nullptr;
    EduCameraConfig CameraConfig;
    EduLogoConfig LogoConfig;
};

class EduManager : public ScenePersistentSingleton<EduManager> {
public:
    /// The marker's character while it is on none.
    static constexpr int kNoCharacter = -1;
    /// World units from the camera's focus, on the ground, within which an island's dinosaurs are drawn.
    static constexpr float kModelShowRadius = 200;

    EduManager();
    ~EduManager() override;

    /// Fields: "IslandConfigList" ([{ThemeType, IslandObject, CharacterParent}]), "PartyBaseObject",
    /// "CameraConfig" (the camera's distances, tilts and target lists: transforms by path from a root),
    /// "LogoConfig" ({Logo, SubsideLogo, LogoPositionRoot}), "SelectEffect", "SelectCircle".
    void LoadFields(const Engine::Fields& fields) override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override { IsFocus = focused; }

    void StartLoadding(void* sender, RecyclableEventArgs* args);
    void UpdateCameraPosition(void* sender, RecyclableEventArgs* args);
    void ResetCameraOriPosition(void* sender, RecyclableEventArgs* args);

    void RegistCharacterTransform(EduCharacterContainer* container, int id);
    Engine::Transform* GetCharacterCameraTargetTransform(int id) const;
    Engine::Transform* GetCharacterTransform(int id) const;
    EduCharacterContainer* GetCharacterContainer(int id) const;
    Engine::Vector3 GetScreenPosition(int index) const;
    Engine::Vector3 GetStartThemeScreenPosition() const;
    Engine::Vector3 GetStartCharacterScreenPosition() const;

    EduCameraManager* CameraManager() const { return m_camera.get(); }
    EduInputManager* InputManager() const { return m_input.get(); }
    const std::vector<std::unique_ptr<NormalIsland>>& Islands() const { return m_islandList; }
    PartyIsland* Party() const { return m_partyIsland.get(); }
    EduLogoManager* Logo() const { return m_logo.get(); }

    EduConfig Config;
    Engine::GameObject* SelectEffect = nullptr;
    Engine::GameObject* SelectCircle = nullptr;
    bool NeedUpdate = false;
    bool IsFocus = true;

private:
    Engine::Routine AsynLoading();
    void UpdateSelect();
    void UpdateModelDistance();
    void ResolveLists();

    std::vector<std::unique_ptr<NormalIsland>> m_islandList;
    std::map<int, EduCharacterContainer*> m_characterContainerDic;
    std::unique_ptr<PartyIsland> m_partyIsland;
    std::unique_ptr<EduInputManager> m_input;
    std::unique_ptr<EduCameraManager> m_camera;
    std::unique_ptr<EduLogoManager> m_logo;
    int m_curSelectCharacter = -1;
    bool m_curShowSelect = false;
    bool m_loading = false;
    // Paths of the camera's target lists, resolved when the scene starts.
    std::vector<std::string> m_themeTargetPaths, m_machineTargetPaths;
};

}  // namespace CustomGame
