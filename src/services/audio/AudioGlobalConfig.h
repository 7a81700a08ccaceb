#pragma once
/// The audio configuration: every clip the game plays, known by a string id ("Sound/AudioConfig",
/// {"AudioClipList": [{"Id", "Type", "Clip", "Loop", "Volume"}]}).
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "data/types/AudioType.h"

namespace CustomGame {

struct AudioElementConfig {
    std::string Id;
    AudioType Type = AudioType::UIMain;  ///< not read by the manager
    std::string Clip;                    ///< resource path of the clip, "Sound/<name>"
    bool Loop = false;
    float Volume = 1;  ///< 0..1
};

struct AudioGlobalConfig {
    std::vector<AudioElementConfig> AudioClipList;

    /// Errors name the file and the entry; an entry with an error is left out.
    static AudioGlobalConfig FromJson(const nlohmann::json& json, std::string_view file);
    /// Empty (logged) when the resource is missing.
    static AudioGlobalConfig Load(std::string_view path);
};

/// The same list as a plain record.
struct AudioConfig {
    std::vector<AudioElementConfig> AudioClipList;
};

}  // namespace CustomGame
