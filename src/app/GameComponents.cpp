/*
 * Fills the engine's component registry with the game's types, pairing a name with the class to
 * create for it. Groups that belong to one area are added by that area's own function, and the
 * remaining managers, controllers and development aids are added one by one. The program calls
 * this once, after drawing is enabled and before the first scene starts, since a scene's
 * components are found by these names.
 */
#include "app/GameComponents.h"

#include "data/RegisterDataComponents.h"
#include "data/localization/LocalizationManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "frame/debug/DebugManager.h"
#include "frame/debug/EditorAids.h"
#include "frame/debug/LightMapTest.h"
#include "frame/managers/MainManager.h"
#include "frame/pools/PoolManager.h"
#include "frame/scenes/SceneManager.h"
#include "frame/startup/TimeManager.h"
#include "frame/state/StateManager.h"
#include "hub/RegisterHubComponents.h"
#include "run/RegisterRunQueueComponents.h"
#include "run/control/GameController.h"
#include "run/control/TutorialController.h"
#include "services/RegisterServicesComponents.h"
#include "ui/RegisterUiComponents.h"
#include "world/RegisterWorldComponents.h"
#include "world/level/LevelConfigManager.h"
#include "world/themes/ThemeChangeController.h"

namespace CustomGame {

// The text given to Add is a key separate from the C++ class name. Renaming a class leaves
// existing scene and template files valid as long as the text stays; changing the text means
// changing the files that use it. A new component needs an entry here or in one of the area
// functions called below.
void RegisterGameComponents(Engine::ComponentRegistry& registry) {
    // The application-loading scene's persistent singletons.
    registry.Add<TimeManager>("TimeManager");
    RegisterDataComponents(registry);
    registry.Add<LocalizationManager>("LocalizationManager");
    registry.Add<LocalizationStart>("LocalizationStart");
    registry.Add<StateManager>("StateManager");
    registry.Add<SceneManager>("SceneManager");
    RegisterServicesComponents(registry);
    RegisterUiComponents(registry);
    // The run's and the tutorial's scene singletons.
    registry.Add<PoolManager>("PoolManager");
    registry.Add<MainManager>("MainManager");
    registry.Add<LevelConfigManager>("LevelConfigManager");
    RegisterWorldComponents(registry);
    // The run's controllers.
    registry.Add<GameController>("GameController");
    registry.Add<TutorialController>("TutorialController");
    registry.Add<ThemeChangeController>("ThemeChangeController");
    // The queue of dinosaurs.
    RegisterRunQueueComponents(registry);
    // The island hub.
    RegisterHubComponents(registry);
    // Development aids; they do nothing outside the editor.
    registry.Add<DebugManager>("DebugManager");
    registry.Add<TweenDebug>("TweenDebug");
    registry.Add<EditorTool>("EditorTool");
    registry.Add<EditParticleSystem>("EditParticleSystem");
    registry.Add<LightMapTest>("LightMapTest");
}

}  // namespace CustomGame
