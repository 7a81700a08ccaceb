#pragma once
/// The island themes' configuration: one entry per themed pool, in the order they are applied. Lists
/// that hold one value per island are indexed by ThemeType.
#include <string>
#include <vector>

#include "data/types/ObjectType.h"
#include "engine/core/Math.h"

namespace CustomGame {

struct ThemeElementConfig {
    std::string Name;  ///< the pool's id; also picks the element's kind
    ObjectType Type = ObjectType::Landforms;
    std::vector<std::string> NameList;      ///< several pool ids (rocks)
    std::vector<std::string> MaterialList;  ///< material resource paths, one per island
    std::vector<std::string> TextureList;   ///< texture resource paths, one per island
    std::vector<std::string> Prefab;        ///< template resource paths, one per island
    /// One per island, or nine per recoloured part (t, t + 9, t + 18).
    std::vector<Engine::Color> Color;
};

struct ThemeConfig {
    std::vector<ThemeElementConfig> ChangeObjectList;

    /// Strict read of the global configuration's island part; a faulty entry throws naming it.
    static ThemeConfig FromGlobalConfig();
};

}  // namespace CustomGame
