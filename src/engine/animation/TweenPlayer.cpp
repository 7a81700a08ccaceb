#include "engine/animation/TweenPlayer.h"

#include <cmath>

namespace Engine {

void TweenPlayer::Play(bool forward) {
    m_forward = forward;
    m_playing = true;
    m_delayLeft = delay > 0 ? delay : 0;
}

void TweenPlayer::ResetToBeginning() {
    m_progress = m_forward ? 0.0f : 1.0f;
    m_delayLeft = delay > 0 ? delay : 0;
    m_playing = false;
}

void TweenPlayer::SetProgress(float progress) {
    m_progress = progress < 0 ? 0 : (progress > 1 ? 1 : progress);
}

bool TweenPlayer::Advance(float dt) {
    if (!m_playing || dt <= 0) return false;
    if (m_delayLeft > 0) {
        if (dt <= m_delayLeft) {
            m_delayLeft -= dt;
            return false;
        }
        dt -= m_delayLeft;
        m_delayLeft = 0;
    }
    const float step = duration > 0 ? dt / duration : 2.0f;
    float p = m_progress + (m_forward ? step : -step);
    if (p >= 0 && p <= 1) {
        m_progress = p;
        return false;
    }
    switch (style) {
        case TweenStyle::Once:
            m_progress = m_forward ? 1.0f : 0.0f;
            m_playing = false;
            return true;
        case TweenStyle::Loop:
            // Wrap into 0..1 keeping the overshoot, so a loop keeps its pace.
            p -= std::floor(p);
            m_progress = duration > 0 ? p : (m_forward ? 1.0f : 0.0f);
            return false;
        case TweenStyle::PingPong: {
            if (duration <= 0) {
                m_progress = m_forward ? 1.0f : 0.0f;
                m_forward = !m_forward;
                return false;
            }
            // Reflect off the ends with a period of two lengths, so a large step turns round as often as it should.
            float q = std::fmod(p, 2.0f);
            if (q < 0) q += 2;
            m_progress = q <= 1 ? q : 2 - q;
            m_forward = m_forward ? q < 1 : q > 1;
            return false;
        }
    }
    return false;
}

}  // namespace Engine
