/*
 * Keeps one pointer's state between frames and turns it into at most one touch per Report. Press,
 * Release and Cancel only set flags; Report consumes one flag per call, so a release that arrives
 * with its press stays set for the next call.
 */
#include "engine/platform/TouchTracker.h"

#include <glm/geometric.hpp>

namespace Engine {

void TouchTracker::Press(Vector2 position) {
    if (m_held) return;
    m_held = m_pressed = true;
    m_released = m_canceled = m_leftSlop = false;
    m_start = m_pointer = m_reported = position;
}

void TouchTracker::Release(Vector2 position) {
    if (!m_held) return;
    m_pointer = position;
    m_held = false;
    m_released = true;
}

void TouchTracker::Cancel() {
    if (!m_held) return;
    m_held = false;
    m_canceled = true;
}

void TouchTracker::Report(Input::FrameInput& input) {
    if (!m_held && !m_released && !m_canceled) return;
    Touch t;
    t.fingerId = 0;
    // Once set, this holds until the next Press, so a finger that returns to its start still moves
    // freely. From (100, 100), a pointer at (104, 100) reports the start; at (106, 100) it reports
    // itself with a movement of 6.
    if (!m_leftSlop && glm::distance(m_pointer, m_start) > kSlopPixels) m_leftSlop = true;
    const Vector2 now = m_leftSlop ? m_pointer : m_start;
    t.position = now;
    t.deltaPosition = now - m_reported;
    if (m_pressed) {
        // A press and release within one frame still shows the press first; the release waits a frame.
        t.phase = TouchPhase::Began;
        t.deltaPosition = {0, 0};
        m_pressed = false;
    } else if (m_canceled) {
        t.phase = TouchPhase::Canceled;
        m_canceled = false;
    } else if (m_released) {
        t.phase = TouchPhase::Ended;
        m_released = false;
    } else {
        t.phase = t.deltaPosition == Vector2{0, 0} ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    m_reported = now;
    input.touches.push_back(t);
}

}  // namespace Engine
