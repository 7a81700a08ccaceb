#pragma once
// The engine's components that the hub's dinosaur models name, in the component table for one test, and the
// errors logged meanwhile, for the hub tests that load real models.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/RegisterAnimationComponents.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RegisterAssetsComponents.h"
#include "engine/core/Log.h"
#include "engine/render/RegisterRenderComponents.h"

namespace CustomGame::Testing {

struct HubModels {
    HubModels() {
        Engine::ComponentRegistry& global = Engine::ComponentRegistry::Global();
        const std::vector<std::string> before = global.Names();
        Engine::RegisterAssetsComponents(global);
        Engine::RegisterAnimationComponents(global);
        Engine::RegisterRenderComponents(global);
        for (const std::string& name : global.Names())
            if (std::find(before.begin(), before.end(), name) == before.end()) added.push_back(name);
        Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view text) {
            if (level == Engine::LogLevel::Error) errors.emplace_back(text);
        });
    }
    ~HubModels() {
        Engine::Log::SetSink(nullptr);
        for (const std::string& name : added) Engine::ComponentRegistry::Global().Remove(name);
    }
    HubModels(const HubModels&) = delete;
    HubModels& operator=(const HubModels&) = delete;

    std::vector<std::string> added, errors;
};

}  // namespace CustomGame::Testing
