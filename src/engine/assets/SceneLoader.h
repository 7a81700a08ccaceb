#pragma once
/// Builds "Scene/<name>" for the World, a root object per step so that a background load spreads over
/// frames: first every root's tree, asleep, then every root's fields, so that fields may name objects of
/// other roots ("UiRoot/Main/Play"). The scene wakes when the World swaps it in.
///
/// A scene file is {"objects": [ ...object entries, as in a template... ]}.
#include <memory>
#include <string_view>

#include "engine/scene/Scene.h"

namespace Engine {

class World;

/// The builder of a scene, or null (logged) when its file is missing or unreadable.
std::unique_ptr<SceneBuilder> MakeSceneLoader(World& world, Scene& scene, std::string_view name);

/// Makes the World load scenes from scene files.
void InstallSceneLoader(World& world);

}  // namespace Engine
