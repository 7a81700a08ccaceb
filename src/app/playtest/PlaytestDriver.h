#pragma once
/// The scripted host: the real game on a virtual clock (2026-01-01 12:00 local time, 1/60 s a frame, as fast
/// as it goes), a fresh temporary save unless one is given, drawing offscreen only for `shot` unless every
/// frame is asked to draw, and a script that acts only as a player or the phone could. Determined by the seed,
/// the save and the script. The command line lives in tools/playtest; this is the part the tests drive.
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/playtest/TapTargetFinder.h"
#include "app/playtest/ValueRegistry.h"
#include "engine/platform/Host.h"

namespace Engine {
class EngineRuntime;
}

namespace CustomGame::Playtest {

struct Options {
    std::uint64_t seed = 1;
    std::string saveDir;  ///< empty: a new temporary save, removed at the end
    int width = 540, height = 960;
    bool draw = false;  ///< draw every frame
    /// While the bot plays, fail on a course object placed or taken back in view and on a pool that runs dry.
    bool watchCourse = false;
};

/// Hooks that later parts fill: the widget layer's tap finder. The allocation counter comes from the
/// playtest program, which replaces operator new.
struct Hooks {
    std::function<std::unique_ptr<TapTargetFinder>(const Engine::World&, Engine::Vector2 screenSize)> tapFinder;
    /// operator new calls so far.
    std::function<std::uint64_t()> allocations;
};
Hooks& GlobalHooks();

/// Seconds since 1970-01-01 00:00 local time at which every playtest starts: 2026-01-01 12:00.
double StartClock();

class Driver {
public:
    Driver(Options options, std::ostream& out);
    ~Driver();

    /// Opens the save and starts the engine and the first scene; false with a line in error when it cannot.
    bool Open(std::string& error);
    /// Runs a whole script; 0 when it ran to its end and the game logged no error, else 1 (reported on out).
    int Run(std::string_view script);

    Engine::EngineRuntime& engine();
    std::uint64_t frames() const;
    double clock() const;
    const std::string& saveFolder() const;

private:
    struct State;
    std::unique_ptr<State> m;
};

}  // namespace CustomGame::Playtest
