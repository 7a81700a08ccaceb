#pragma once
/// A staged start: a table of steps run one per call, so that the application's start-up spreads over
/// frames. A repeated step calls its operation once per call until it answers true; the next step follows
/// in the call after that one.
#include <cstddef>
#include <span>

namespace CustomGame {

struct StartUpStep {
    const char* name;
    void (*once)() = nullptr;    ///< run once; with `repeat` also null the step does nothing
    bool (*repeat)() = nullptr;  ///< run until it answers true
};

class StartUpSequence {
public:
    explicit StartUpSequence(std::span<const StartUpStep> steps) : m_steps(steps) {}

    /// Runs one step (or one call of a repeated step). True once the last step has run.
    bool Step();
    bool Done() const { return m_next >= m_steps.size(); }

private:
    std::span<const StartUpStep> m_steps;
    std::size_t m_next = 0;
};

}  // namespace CustomGame
