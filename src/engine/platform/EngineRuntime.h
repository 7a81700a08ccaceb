#pragma once
/// The engine put together, the same for every host: the world and its frame loop, the preferences and
/// their commit at each frame's end, sound, the phone's services, physics, animation, what the cameras see,
/// the widgets, and (once the host has a context) drawing. A host makes one, hands it frames, and lets it go.
#include <memory>
#include <string_view>

#include "engine/platform/Host.h"

namespace Engine {

class World;
class FrameLoop;
class Prefs;
class AudioSystem;
class PhoneServices;
class FrameSystem;
enum class FramePhase;
struct RenderStats;

class EngineRuntime {
public:
    /// Takes the preferences (which become Prefs::Current()) and borrows the phone's services. The random
    /// source is seeded with seed; the engine's components join the table of component names; scenes load
    /// from their files.
    EngineRuntime(std::unique_ptr<Prefs> prefs, PhoneServices& phone, std::uint64_t seed, bool openAudio = true);
    /// Commits the preferences.
    ~EngineRuntime();
    EngineRuntime(const EngineRuntime&) = delete;
    EngineRuntime& operator=(const EngineRuntime&) = delete;

    World& world();
    FrameLoop& loop();
    Prefs& prefs();
    AudioSystem& audio();
    PhoneServices& phone();
    /// Adds a system that the host owns to a phase.
    void AddSystem(FramePhase phase, FrameSystem& system);

    /// Makes the 3D renderer and the widget renderer; needs the host's ES 3 context to be current. Until
    /// then frames update, compute what cameras see and lay out the screens, but draw nothing.
    void EnableDrawing();
    bool drawing() const;
    /// Draws the frame as it stands, outside the frame loop's draw phase (for a host that drew not this frame
    /// and must, because the game reads the picture back).
    void DrawNow();
    /// Where the picture goes in the drawable, in pixels from the bottom left (the 9:16 letterbox).
    void SetPictureRect(int x, int y, int width, int height);
    /// What the last drawn frame cost; null while nothing draws.
    const RenderStats* renderStats() const;

    /// Loads the first scene when its file exists; otherwise the world stays empty.
    /// True when a load was started.
    bool Start(std::string_view firstScene);
    /// Focus changes, then one frame.
    void RunFrame(const HostFrame& frame);
    /// Commits the preferences now (at quit).
    bool Commit();

    /// Steps a host's frames until it asks to quit; commits on the way out.
    void Run(Host& host);

private:
    struct Parts;
    std::unique_ptr<Parts> m;
};

}  // namespace Engine
