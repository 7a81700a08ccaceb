/*
 * Turns the clip list from JSON into AudioElementConfig records. Load fetches the resource and
 * hands it to FromJson, which checks entry by entry, so one bad entry does not cost the others.
 */
#include "services/audio/AudioGlobalConfig.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace CustomGame {

AudioGlobalConfig AudioGlobalConfig::FromJson(const nlohmann::json& json, std::string_view file) {
    AudioGlobalConfig config;
    const auto list = json.find("AudioClipList");
    // On a value that is not an object find gives end(), so the search above may run before the
    // type is checked.
    if (!json.is_object() || list == json.end() || !list->is_array()) {
        Engine::Log::Error("{}: AudioClipList: expected a list of clips", file);
        return config;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& entry = (*list)[i];
        try {
            AudioElementConfig element;
            element.Id = entry.at("Id").get<std::string>();
            const std::string type = entry.value("Type", std::string("UIMain"));
            // An unknown type name is logged and the element keeps its default, UIMain.
            if (auto value = EnumFromName<AudioType>(type))
                element.Type = *value;
            else
                Engine::Log::Error("{}: AudioClipList[{}].Type: \"{}\" is not a sound type", file, i, type);
            // Id and Clip are required: at throws when one is missing, and the catch below skips
            // the entry before it reaches the list.
            element.Clip = entry.at("Clip").get<std::string>();
            element.Loop = entry.value("Loop", false);
            element.Volume = entry.value("Volume", 1.0f);
            if (element.Volume < 0 || element.Volume > 1)
                Engine::Log::Error("{}: AudioClipList[{}].Volume: {} is outside 0..1", file, i, element.Volume);
            config.AudioClipList.push_back(std::move(element));
        } catch (const nlohmann::json::exception& e) {
            Engine::Log::Error("{}: AudioClipList[{}]: {}", file, i, e.what());
        }
    }
    return config;
}

AudioGlobalConfig AudioGlobalConfig::Load(std::string_view path) {
    const auto json = Engine::Resources::LoadJson(path);
    if (!json) return {};
    return FromJson(*json, Engine::Resources::FilePath(path));
}

}  // namespace CustomGame
