#pragma once
/// Every switch between the hub, the run and the tutorial run. A switch empties the notification centre,
/// tells the persistent subsystems the new scene and sets the game speed to 1, then loads: the hub in the
/// background (the old scene goes on drawing), the run and the tutorial at once. What only the old scene used
/// is let go once it is gone, before the new scene wakes and loads its models.
#include <map>
#include <string>
#include <vector>

#include "frame/observers/Singletons.h"

namespace CustomGame {

// data/SceneType.h, data/ThemeType.h
enum class SceneType : int;
enum class ThemeType : int;

/// A scene of the application: its type and the engine's name of it.
struct SceneConfig {
    SceneType Type{};  ///< AppLoaddingScene until read
    std::string Name;
};

class SceneManager : public PersistentSingleton<SceneManager> {
public:
    void LoadFields(const Engine::Fields& fields) override;

    /// Builds the scene table from the list, then StartGame. The last start-up step.
    void FirstInit();
    /// The hub when the tutorial was finished, otherwise the tutorial run.
    void StartGame();
    void ToEduGame();
    void ToRunGame();
    void ToTutorialGame();

    std::vector<SceneConfig> SceneConfigList;
    std::map<SceneType, SceneConfig> ScenConfigDic;
    // Set in the scene, never read.
    bool QuickStart = false;
    int StartCharacterId = 0;
    ThemeType StartThemeType{};  ///< ThemeIce until read

private:
    /// The first steps of every switch.
    void ChangeScene(SceneType type);
    /// The engine's name of a scene; a type missing from the table throws (a failed key lookup).
    const std::string& SceneName(SceneType type) const;
    Engine::Routine LoadEduScene();
};

}  // namespace CustomGame
