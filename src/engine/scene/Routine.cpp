#include "engine/scene/Routine.h"

namespace Engine {

void Routine::DestroyChain(Handle h) {
    while (h) {
        Handle child = h.promise().child;
        h.destroy();
        h = child;
    }
}

Routine::promise_type& Routine::CurrentWait() {
    Handle h = m_handle;
    while (h.promise().child) h = h.promise().child;
    return h.promise();
}

void Routine::Step() {
    // Find the innermost routine; run it; when it finishes, resume its parent at once (as a plain call would).
    while (m_handle && !m_handle.done()) {
        Handle parent = nullptr;
        Handle h = m_handle;
        while (h.promise().child) {
            parent = h;
            h = h.promise().child;
        }
        h.promise().wait = RoutineWait::None;
        h.resume();
        if (auto error = h.promise().error) {
            h.promise().error = nullptr;
            std::rethrow_exception(error);
        }
        if (h.done() && parent) {
            parent.promise().child = nullptr;
            h.destroy();
            continue;  // resume the parent after its co_await
        }
        if (!h.done() && h.promise().child) continue;  // it just started a nested routine: run its first step
        return;
    }
}

}  // namespace Engine
