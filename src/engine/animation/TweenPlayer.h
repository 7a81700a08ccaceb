#pragma once
/// The timing core of every tween: a small value that knows its duration, start delay, direction and
/// progress, and answers an eased 0..1 sample. Tween components and the widget tweeners own one and apply
/// the sample to whatever they move. Allocates nothing.
///
/// Progress runs from 0 (the "from" end) to 1 (the "to" end). Playing forward moves it towards 1, reverse
/// towards 0. Each Play waits out the start delay first, holding the current progress meanwhile.
#include "engine/animation/Easing.h"

namespace Engine {

enum class TweenStyle {
    Once,      ///< stops at the end of its direction
    Loop,      ///< jumps back to the start of its direction and goes on
    PingPong,  ///< turns round at each end and goes on
};

class TweenPlayer {
public:
    float duration = 1;  ///< seconds from one end to the other; 0 or less jumps at once
    float delay = 0;     ///< seconds waited at each Play before moving
    Ease ease = Ease::Linear;
    TweenStyle style = TweenStyle::Once;

    /// Starts moving towards 1 (forward) or 0 (reverse) from where the progress is, after the delay.
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    /// Puts the progress at the start of the current direction (0 forward, 1 reverse) and stops.
    void ResetToBeginning();
    /// Stops where it is.
    void Stop() { m_playing = false; }
    /// Puts the progress anywhere without changing the play state.
    void SetProgress(float progress);

    /// Advances by dt seconds. True exactly when a Once tween reached its end in this step.
    bool Advance(float dt);

    /// The eased progress, the value to apply.
    float Sample() const { return Evaluate(ease, m_progress); }
    /// The linear progress, 0..1.
    float progress() const { return m_progress; }
    bool playing() const { return m_playing; }
    bool forward() const { return m_forward; }
    /// Seconds of delay still to wait.
    float delayLeft() const { return m_delayLeft; }

private:
    float m_progress = 0;
    float m_delayLeft = 0;
    bool m_forward = true;
    bool m_playing = false;
};

}  // namespace Engine
