#pragma once
/// The four scenes of the app.
#include "frame/util/NameTable.h"

namespace CustomGame {

/// `EduScene` is the island hub.
enum class SceneType : int {
    AppLoaddingScene = 0,
    EduScene = 1,
    RunScene = 2,
    TutorialScene = 3,
    SceneTypeCount = 4,
};

inline constexpr NamedValue<SceneType> kSceneTypeNames[] = {
    {SceneType::AppLoaddingScene, "AppLoaddingScene"},
    {SceneType::EduScene, "EduScene"},
    {SceneType::RunScene, "RunScene"},
    {SceneType::TutorialScene, "TutorialScene"},
    {SceneType::SceneTypeCount, "SceneTypeCount"},
};
constexpr std::span<const NamedValue<SceneType>> NameTableOf(SceneType) {
    return kSceneTypeNames;
}

}  // namespace CustomGame
