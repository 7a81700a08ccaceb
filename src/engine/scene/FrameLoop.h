#pragma once
/// The road of one frame: input, pending starts, physics with its contact callbacks, updates, routines whose
/// wait is over, late updates, animators/tweens/particles, drawing, end-of-frame routines, deferred
/// destruction, a pending scene swap, the preferences' commit. Engine systems hook into the phases.
#include <array>
#include <vector>

#include "engine/platform/Input.h"

namespace Engine {

class World;

/// Input: right after the host's input (pointer events of the widgets). Physics: before updates.
/// Animate: after late updates (animators, tweens, particles). Draw: only on drawn frames. Commit: last.
enum class FramePhase { Input, Physics, Animate, Draw, Commit, Count };

/// An engine system run by the frame loop at a phase (physics steps, animators advance, the renderer draws).
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void RunPhase(FramePhase phase) = 0;
};

class FrameLoop {
public:
    explicit FrameLoop(World& world) : m_world(world) {}
    /// Systems run in the order added within a phase. The system must outlive the loop or be removed.
    void AddSystem(FramePhase phase, FrameSystem& system);
    void RemoveSystem(FrameSystem& system);

    /// One frame. realDelta is the real time since the last frame, in seconds (capped at 1/30 s);
    /// localWallClock the local wall clock (see Time::LocalWallClock). Draw phases run only when draw is set.
    void RunFrame(float realDelta, double localWallClock, const Input::FrameInput& input, bool draw);
    /// Tells every active component that the application gained or lost focus.
    void SetFocus(bool focused);
    bool focused() const { return m_focused; }

    World& world() { return m_world; }

private:
    World& m_world;
    std::array<std::vector<FrameSystem*>, static_cast<std::size_t>(FramePhase::Count)> m_systems;
    bool m_focused = true;
};

}  // namespace Engine
