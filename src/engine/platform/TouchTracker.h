#pragma once
/// Turns a pointer (the desktop's left mouse button, the playtest's scripted finger) into touch 0 as a phone
/// reports it: Began where it went down, Stationary with no movement until it has left the slop, then Moved
/// with the movement since the last frame, Ended where it came up. Positions in picture pixels, bottom left.
#include "engine/platform/Input.h"

namespace Engine {

class TouchTracker {
public:
    /// Pixels a touch must leave its starting point by before it reports movement.
    static constexpr float kSlopPixels = 5.0f;

    void Press(Vector2 position);
    void MoveTo(Vector2 position) { m_pointer = position; }
    void Release(Vector2 position);
    /// The pointer went away without a release (focus lost): the touch is cancelled.
    void Cancel();
    bool held() const { return m_held; }

    /// Adds this frame's touch (if any) to input.touches.
    void Report(Input::FrameInput& input);

private:
    bool m_held = false, m_pressed = false, m_released = false, m_canceled = false, m_leftSlop = false;
    Vector2 m_start{0, 0}, m_pointer{0, 0}, m_reported{0, 0};
};

}  // namespace Engine
