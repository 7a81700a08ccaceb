/*
 * Moves a factor between 0 and 1 over time and passes its eased value to the subclass's OnUpdate
 * through Sample. Enabling registers the tweener with the WidgetSystem, which then drives Animate;
 * Play only sets the direction and flags, and shows the start pose when there is no delay.
 * m_playing tells whether time moves the factor, m_started whether this play's delay has already
 * been taken up.
 */
#include "engine/widgets/WidgetTweener.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "engine/assets/Fields.h"

namespace Engine {

void WidgetTweener::PlayForward(float delayTime) {
    // The delay stays in startDelay, so later plays without an argument use it too.
    startDelay = delayTime;
    Play(true);
}

void WidgetTweener::PlayReverse(float delayTime) {
    startDelay = delayTime;
    Play(false);
}

// Never rewinds: a tween turned round at 0.4 heads back from 0.4, and a Once tween already at 1
// finishes on its next Animate unless ResetToBeginning comes first.
void WidgetTweener::Play(bool forward) {
    m_forward = forward;
    if (!m_playing) {
        m_playing = true;
        m_started = false;
    }
    if (!m_started && startDelay <= 0) {
        // No delay: the start pose shows in this very frame.
        m_started = true;
        m_delayLeft = 0;
        Sample(m_factor, false);
    }
}

void WidgetTweener::ResetToBeginning() {
    m_started = false;  // a playing tween goes on from the beginning, after its delay
    m_factor = m_forward ? 0.0f : 1.0f;
    Sample(m_factor, false);
}

void WidgetTweener::Stop() {
    // The factor stays and onFinished is not called; a later Play goes on from here after a fresh
    // start delay.
    m_playing = false;
    m_started = false;
}

void WidgetTweener::SetTweenFactor(float factor) {
    m_factor = Clamp01(factor);
    Sample(m_factor, false);
}

void WidgetTweener::SetOnFinished(std::function<void()> f) {
    onFinished.clear();
    if (f) onFinished.push_back(std::move(f));
}

void WidgetTweener::Start() {
    if (playOnStart) PlayForward();
}

void WidgetTweener::OnEnable() {
    if (auto* s = WidgetSystem::Current()) s->AddAnimated(*this);
}

void WidgetTweener::OnDisable() {
    if (auto* s = WidgetSystem::Current()) s->RemoveAnimated(*this);
}

void WidgetTweener::LoadFields(const Fields& f) {
    f.Read("duration", duration);
    f.Read("startDelay", startDelay);
    int v = static_cast<int>(style);
    if (f.ReadEnum("style", v, {"Once", "Loop", "PingPong"})) style = static_cast<TweenStyle>(v);
    static const std::vector<std::string_view> easeNames(kEaseNames.begin(), kEaseNames.end());
    v = static_cast<int>(ease);
    if (f.ReadEnum("ease", v, easeNames)) ease = static_cast<Ease>(v);
    f.Read("tweenGroup", tweenGroup);
    f.Read("playOnStart", playOnStart);
}

void WidgetTweener::Sample(float factor, bool finished) {
    OnUpdate(Evaluate(ease, factor), finished);
}

void WidgetTweener::Animate(float dt) {
    if (!m_playing) return;
    if (!m_started) {
        m_started = true;
        m_delayLeft = startDelay;
    }
    if (m_delayLeft > 0) {
        // With 0.01 s left and a 0.03 s frame, 0.02 s go into movement.
        m_delayLeft -= dt;
        if (m_delayLeft > 0) return;
        dt = -m_delayLeft;  // the part of this frame after the delay ran out
        m_delayLeft = 0;
    }
    // Without a duration the step overshoots any range, so a Once tween ends in a single Animate.
    const float step = duration > 0 ? dt / duration : 1000.0f;
    m_factor += m_forward ? step : -step;
    if (style == TweenStyle::Loop) {
        // Wraps both ways: 1.1 becomes 0.1 and -0.2 becomes 0.8.
        m_factor -= std::floor(m_factor);
    } else if (style == TweenStyle::PingPong) {
        if (m_factor > 1) {
            // Reflects the overshoot, 1.2 becoming 0.8, so no time is lost at the turn.
            m_factor = 2 - m_factor;
            m_forward = false;
        } else if (m_factor < 0) {
            m_factor = -m_factor;
            m_forward = true;
        }
    }
    if (style == TweenStyle::Once && (m_factor >= 1 || m_factor <= 0)) {
        m_factor = Clamp01(m_factor);
        // Cleared before the callbacks run, so a callback can start a new play and have it last.
        m_playing = false;
        m_started = false;
        Sample(m_factor, true);
        for (std::size_t i = 0; i < onFinished.size(); ++i)
            if (onFinished[i]) onFinished[i]();
        return;
    }
    Sample(m_factor, false);
}

}  // namespace Engine
