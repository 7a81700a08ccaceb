#pragma once
// The fixture of the content checks: the shipped assets as the resource root, the engine's components and
// one game folder's registered for the time of a test, and every warning or error logged kept for the test
// to look at.
#include <gtest/gtest.h>

#include "SourceTree.h"

#include <string>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/RegisterAnimationComponents.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RegisterAssetsComponents.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/physics/RegisterPhysicsComponents.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/scene/World.h"

namespace Engine::Testing {

using CustomGame::Testing::ShippedAssetsRoot;

class ShippedAssets : public ::testing::Test {
protected:
    using Registration = void (*)(ComponentRegistry&);
    /// `game` registers the game's components that the checked templates name.
    explicit ShippedAssets(Registration game) : m_game(game) {}

    void SetUp() override {
        m_oldRoot = Resources::Root();
        Resources::SetRoot(ShippedAssetsRoot());
        Assets::Clear();
        RegisterAll(ComponentRegistry::Global());
        Log::SetSink([this](LogLevel level, std::string_view text) {
            if (level != LogLevel::Info) m_problems.emplace_back(text);
        });
    }
    void TearDown() override {
        Log::SetSink(nullptr);
        Assets::Clear();
        ComponentRegistry registered;
        RegisterAll(registered);
        for (const std::string& name : registered.Names()) ComponentRegistry::Global().Remove(name);
        Resources::SetRoot(m_oldRoot);
    }
    /// The warnings and errors logged since the last call, one a line.
    std::string Problems() {
        std::string s;
        for (const auto& p : m_problems) s += p + "\n";
        m_problems.clear();
        return s;
    }

    World m_world;
    AnimationSystem m_animation;
    std::vector<std::string> m_problems;

private:
    void RegisterAll(ComponentRegistry& registry) const {
        RegisterAssetsComponents(registry);
        RegisterAnimationComponents(registry);
        RegisterRenderComponents(registry);
        RegisterPhysicsComponents(registry);
        m_game(registry);
    }

    Registration m_game;
    std::string m_oldRoot;
};

}  // namespace Engine::Testing
