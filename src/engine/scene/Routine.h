#pragma once
/// Routines: C++20 coroutines owned by a component, for work that spans frames.
///
///     Routine Blink() {
///         co_await Seconds{0.5f};      // game time: follows the time scale
///         co_await EndOfFrame{};       // after this frame is drawn
///         co_await NextFrame{};        // the next frame's routine phase
///         co_await Other();            // runs a nested routine to its end
///     }
///
/// Start one with Component::StartRoutine; its first step runs inside that call.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace Engine {

/// Names a running routine so that it can be stopped. 0 is none.
struct RoutineId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(RoutineId, RoutineId) = default;
};

struct NextFrame {};
struct EndOfFrame {};
/// Waits this many seconds of scaled game time (standing still while the time scale is 0).
struct Seconds {
    float value;
};
/// Waits this many seconds of real time, whatever the time scale.
struct RealSeconds {
    float value;
};
/// Waits this many frames (1 is the same as NextFrame).
struct Frames {
    int count;
};

enum class RoutineWait { None, NextFrame, EndOfFrame, Seconds, RealSeconds };

class Routine {
public:
    struct promise_type {
        RoutineWait wait = RoutineWait::None;
        float remaining = 0;                        ///< seconds, or frames for NextFrame
        std::coroutine_handle<promise_type> child;  ///< a nested routine that runs first
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(NextFrame) { return Set(RoutineWait::NextFrame, 1); }
        std::suspend_always await_transform(Frames f) { return Set(RoutineWait::NextFrame, float(f.count)); }
        std::suspend_always await_transform(EndOfFrame) { return Set(RoutineWait::EndOfFrame, 0); }
        std::suspend_always await_transform(Seconds s) { return Set(RoutineWait::Seconds, s.value); }
        std::suspend_always await_transform(RealSeconds s) { return Set(RoutineWait::RealSeconds, s.value); }
        /// co_await of a nested routine: its first step runs at once, as with StartRoutine.
        std::suspend_always await_transform(Routine&& nested) {
            child = std::exchange(nested.m_handle, nullptr);
            wait = RoutineWait::None;
            return {};
        }

    private:
        std::suspend_always Set(RoutineWait w, float amount) {
            wait = w;
            remaining = amount;
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_handle(h) {}
    Routine(Routine&& o) noexcept : m_handle(std::exchange(o.m_handle, nullptr)) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            m_handle = std::exchange(o.m_handle, nullptr);
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool Done() const { return !m_handle || m_handle.done(); }
    /// Runs the routine until its next wait, going into a nested routine first while it has one.
    /// Rethrows what escaped the step.
    void Step();
    /// What the innermost running routine waits for.
    promise_type& CurrentWait();

private:
    void Reset() {
        if (m_handle) {
            DestroyChain(m_handle);
            m_handle = nullptr;
        }
    }
    static void DestroyChain(Handle h);
    Handle m_handle;
};

}  // namespace Engine
