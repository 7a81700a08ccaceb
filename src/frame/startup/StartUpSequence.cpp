/*
 * Walks an index through the step table; it moves on after a `once` step or a `repeat` that
 * answered true.
 */
#include "frame/startup/StartUpSequence.h"

namespace CustomGame {

bool StartUpSequence::Step() {
    if (Done()) return true;
    const StartUpStep& step = m_steps[m_next];
    if (step.repeat) {
        if (step.repeat()) ++m_next;
    } else {
        if (step.once) step.once();
        ++m_next;
    }
    return Done();
}

}  // namespace CustomGame
