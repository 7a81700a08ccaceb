#pragma once
/// Starts the application: in the first scene it builds the persistent subsystems one step per frame (texts,
/// textures, player data, audio, state holders, screens) and ends with the first scene switch. Runs once per
/// process; the application-loading scene is never loaded again.
#include <span>

#include "frame/observers/Singletons.h"
#include "frame/startup/StartUpSequence.h"

namespace CustomGame {

class TimeManager : public PersistentSingleton<TimeManager> {
public:
    /// Starts the start-up routine unless it has run; its first step runs inside this call, every later one
    /// at the end of a frame.
    void Start() override;

    /// The start-up steps in their order.
    static std::span<const StartUpStep> StartUpSteps();

    bool FirstInitFinish = false;

private:
    Engine::Routine StartUp();
};

}  // namespace CustomGame
