#pragma once
/// A tween of a widget property between two values over `duration` seconds of unscaled time (screens open
/// while the game speed is 0), after `startDelay`: once, looping or ping-ponging, eased. Plays forward
/// (towards `to`) or in reverse; finishing a play calls the onFinished callbacks. A tweener only moves while
/// it plays: adding one does nothing until PlayForward, PlayReverse or playOnStart.
#include <functional>
#include <vector>

#include "engine/animation/Easing.h"
#include "engine/scene/Component.h"
#include "engine/widgets/WidgetSystem.h"

namespace Engine {

enum class TweenStyle { Once, Loop, PingPong };

class WidgetTweener : public Component, public WidgetAnimated {
public:
    float duration = 0.3f;
    /// Seconds from a play's start to the first movement; 0 or less starts at once.
    float startDelay = 0;
    TweenStyle style = TweenStyle::Once;
    Ease ease = Ease::SineOut;
    /// Free tag for screens that drive several tweens of one object together.
    int tweenGroup = 0;
    bool playOnStart = false;

    /// Play with the start delay held (when not already playing; a playing tween turns round at once).
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    /// Sets the start delay to delayTime, then plays.
    void PlayForward(float delayTime);
    void PlayReverse(float delayTime);
    void Play(bool forward);
    /// Back to the beginning of the current direction (the start for forward), sampled at once. A playing
    /// tween plays on from there, after its start delay.
    void ResetToBeginning();
    void Stop();

    bool isPlaying() const { return m_playing; }
    bool isForward() const { return m_forward; }
    /// 0 at `from`, 1 at `to` (before easing).
    float tweenFactor() const { return m_factor; }
    void SetTweenFactor(float factor);

    std::vector<std::function<void()>> onFinished;
    void SetOnFinished(std::function<void()> f);
    void AddOnFinished(std::function<void()> f) { onFinished.push_back(std::move(f)); }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LoadFields(const Fields& fields) override;
    void Animate(float unscaledDelta) override;

protected:
    /// Applies the eased value t (0 at from, 1 at to).
    virtual void OnUpdate(float t, bool finished) = 0;
    void Sample(float factor, bool finished);

private:
    float m_factor = 0;
    float m_delayLeft = 0;
    bool m_forward = true;
    bool m_playing = false;
    bool m_started = false;
};

}  // namespace Engine
