#pragma once
// A world with a frame loop, an in-memory store and a scene builder that builds an empty scene, for the
// frame's tests of start-up, scene switches and the run's manager.
#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"
#include "frame/messages/NotificationCenter.h"

namespace CustomGame::Testing {

/// Takes two steps, so that a background load spans frames.
class EmptySceneBuilder : public Engine::SceneBuilder {
public:
    float Step() override { return ++m_steps / 2.0f; }

private:
    int m_steps = 0;
};

struct FrameWorld {
    FrameWorld() {
        Engine::Time::Reset();
        Engine::Prefs::SetCurrent(prefs.get());
        NotificationCenter::GetInstance().Reset();
        world.SetSceneBuilderFactory(
            [](Engine::World&, Engine::Scene&, std::string_view) { return std::make_unique<EmptySceneBuilder>(); });
    }
    ~FrameWorld() {
        NotificationCenter::GetInstance().Reset();
        Engine::Prefs::SetCurrent(nullptr);
    }
    void Frame() { loop.RunFrame(1.0f / 60, 0, {}, false); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    std::unique_ptr<Engine::Prefs> prefs = Engine::MakeMemoryPrefs();
    Engine::World world;
    Engine::FrameLoop loop{world};
};

}  // namespace CustomGame::Testing
