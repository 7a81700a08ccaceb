/*
 * Runs one frame as a fixed sequence: time and input first, then the world's own steps interleaved
 * with the phases that registered systems hook into. Focus changes come in separately and reach
 * the world only when the state differs.
 */
#include "engine/scene/FrameLoop.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace Engine {

void FrameLoop::AddSystem(FramePhase phase, FrameSystem& system) {
    m_systems[static_cast<std::size_t>(phase)].push_back(&system);
}

void FrameLoop::RemoveSystem(FrameSystem& system) {
    // A system added under several phases leaves all of them.
    for (auto& list : m_systems) std::erase(list, &system);
}

void FrameLoop::SetFocus(bool focused) {
    if (focused == m_focused) return;
    m_focused = focused;
    m_world.BroadcastFocus(focused);
}

void FrameLoop::RunFrame(float realDelta, double localWallClock, const Input::FrameInput& input, bool draw) {
    auto run = [&](FramePhase phase) {
        for (FrameSystem* s : m_systems[static_cast<std::size_t>(phase)]) s->RunPhase(phase);
    };
    Time::BeginFrame(realDelta, localWallClock);
    Input::BeginFrame(input);
    run(FramePhase::Input);
    m_world.RunStarts();
    run(FramePhase::Physics);
    m_world.RunUpdate();
    m_world.ResumeRoutines();
    m_world.RunLateUpdate();
    run(FramePhase::Animate);
    if (draw) run(FramePhase::Draw);
    m_world.ResumeEndOfFrameRoutines();
    // Objects destroyed earlier in the frame stay in memory through drawing and the end-of-frame
    // routines.
    m_world.DestroyPending();
    m_world.ApplySceneSwap();
    run(FramePhase::Commit);
}

}  // namespace Engine
