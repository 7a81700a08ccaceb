#pragma once
/// What the game runs on: a host supplies the local wall clock, the random seed, each frame's input (touches,
/// the back key, focus changes, a quit request), whether the frame draws, and the phone's services. There are
/// two hosts: the desktop's window and the playtest's script. Only the host knows which one it is.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/Input.h"
#include "engine/platform/Letterbox.h"

namespace Engine {

class PhoneServices;

/// One frame as the host hands it to the engine.
struct HostFrame {
    float realDelta = 1.0f / 60;  ///< seconds since the last frame; the engine caps it at 1/30 s
    double localWallClock = 0;    ///< seconds since 1970-01-01 00:00 local time
    Input::FrameInput input;
    std::vector<bool> focusChanges;  ///< in the order they came: true = gained; usually empty
    bool draw = true;
    /// Where the picture goes in the drawable (the 9:16 letterbox); a width of 0 leaves it as it was.
    Letterbox picture{0, 0, 0, 0};
    bool quit = false;  ///< the player closed the game: this frame is not run, the preferences are committed
};

class Host {
public:
    virtual ~Host() = default;

    /// The running host; null in tests that make none.
    static Host* Current();
    static void SetCurrent(Host* host);

    /// Seeds the game's random source once at start-up.
    virtual std::uint64_t RandomSeed() const = 0;
    /// Seconds since 1970-01-01 00:00 local time.
    virtual double LocalWallClock() const = 0;
    /// Waits until the next frame is due and fills it. The frame's vectors keep their capacity.
    virtual void NextFrame(HostFrame& frame) = 0;
    /// After the frame ran: shows the picture when the frame drew.
    virtual void EndFrame(const HostFrame& frame) = 0;
    virtual PhoneServices& Phone() = 0;
    /// The game asks to quit at once: the frame that runs now is the last.
    virtual void RequestQuit() = 0;
    /// Where the save lives (prefs.db, shared pictures).
    virtual const std::string& SaveFolder() const = 0;
    /// The game is about to read the picture back (a share): a host that did not draw this frame draws it now.
    /// The desktop draws every frame.
    virtual void DrawForCapture() {}
    /// The development editor's flag: off in the game and in the playtest.
    virtual bool InsideEditor() const { return false; }
};

}  // namespace Engine
