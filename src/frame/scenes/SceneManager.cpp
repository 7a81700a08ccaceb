/*
 * Decides which scene the application shows and moves it there. FirstInit turns the configured
 * list into a lookup table and starts the first scene. Each switch then runs ChangeScene before it
 * asks the world to load, so message handlers and persistent subsystems change over first.
 * SceneName reads the table, so FirstInit has to come before any switch.
 */
#include "frame/scenes/SceneManager.h"

#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/config/DataBalance.h"
#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "frame/messages/NotificationCenter.h"
#include "frame/startup/EnumFields.h"
#include "frame/state/StateManager.h"
#include "frame/time/CustomTimeManager.h"
#include "frame/util/GarbageCollection.h"
#include "services/audio/AudioManager.h"
#include "ui/UiManager.h"

namespace CustomGame {

void SceneManager::LoadFields(const Engine::Fields& fields) {
    SceneConfigList.clear();
    for (const Engine::Fields& entry : fields.Children("SceneConfigList")) {
        SceneConfig& config = SceneConfigList.emplace_back();
        ReadEnumField(entry, "Type", config.Type);
        entry.Read("Name", config.Name);
        for (const auto& key : entry.UnreadKeys()) entry.Error(key, "unknown key");
    }
    fields.Read("QuickStart", QuickStart);
    fields.Read("StartCharacterId", StartCharacterId);
    ReadEnumField(fields, "StartThemeType", StartThemeType);
}

void SceneManager::FirstInit() {
    ScenConfigDic.clear();
    // On a repeated type the first entry stays, since emplace leaves an existing key alone, and
    // the repeat is logged.
    for (const SceneConfig& config : SceneConfigList)
        if (!ScenConfigDic.emplace(config.Type, config).second)
            Engine::Log::Error("The scene list holds {} twice", EnumName(config.Type));
    StartGame();
}

void SceneManager::StartGame() {
    const GameData* game = DataManager::Instance().GameData();
    // Missing game data counts as an unfinished tutorial.
    if (game && game->HasFinishTutorial)
        ToEduGame();
    else
        ToTutorialGame();
}

const std::string& SceneManager::SceneName(SceneType type) const {
    return ScenConfigDic.at(type).Name;
}

void SceneManager::ChangeScene(SceneType type) {
    // A post running now finishes with the handlers it started with.
    NotificationCenter::GetInstance().Reset();
    StateManager::Instance().OnChangeScene(type);
    if (UiManager::HasInstance()) UiManager::Instance().OnChangeScene();
    if (AudioManager::HasInstance()) AudioManager::Instance().ReActivity();
    CustomTimeManager::SetFpsRate(1);
}

void SceneManager::ToEduGame() {
    ChangeScene(SceneType::EduScene);
    // ToEduGame returns while the load is still running; the routine checks once a frame and
    // collects garbage only when the load has ended.
    StartRoutine(LoadEduScene());
}

Engine::Routine SceneManager::LoadEduScene() {
    Engine::World& world = gameObject().world();
    world.LoadSceneAsync(SceneName(SceneType::EduScene));
    while (world.IsLoading()) co_await Engine::NextFrame{};
    FullGarbageCollection();
}

void SceneManager::ToRunGame() {
    // Set first, so it is already true when ChangeScene notifies StateManager.
    StateManager::Instance().HasInGame = true;
    ChangeScene(SceneType::RunScene);
    gameObject().world().LoadScene(SceneName(SceneType::RunScene));
    FullGarbageCollection();
}

void SceneManager::ToTutorialGame() {
    ChangeScene(SceneType::TutorialScene);
    // The first character and theme are written before LoadScene, so they are in place when the
    // tutorial scene is loaded. Without game data this step is skipped and the scene still loads.
    if (GameData* game = DataManager::Instance().GameData()) {
        const BalanceConfig& balance = DataBalance::Instance().Config;
        game->StartCharacterId = balance.FirstStartCharacter;
        game->StartThemeId = static_cast<int>(balance.FirstStartThemeType);
    }
    // The tutorial plays the run's music, hence RunScene here.
    if (AudioManager::HasInstance()) AudioManager::Instance().ChangeBgMusic(SceneType::RunScene);
    gameObject().world().LoadScene(SceneName(SceneType::TutorialScene));
    FullGarbageCollection();
}

}  // namespace CustomGame
