#pragma once
/// Tween components: move a transform's position, rotation or scale, or a tint's colour or alpha, or feed a
/// float to code, between two values along an easing curve. The timing is a TweenPlayer; the AnimationSystem
/// advances playing tweens in the Animate phase, by the scaled frame time unless marked unscaled.
///
/// Fields common to all: "duration" (s), "delay" (s), "ease" (an Ease name), "style" ("Once", "Loop",
/// "PingPong"), "unscaledTime", "playOnEnable"; each kind adds "from" and "to".
#include <functional>

#include "engine/animation/TweenPlayer.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class AnimationSystem;
class AnimatedColorTarget;

/// The colour target on a tween's object, found once and dropped when its component goes.
struct ColorTargetRef {
    Handle<Component> owner;
    AnimatedColorTarget* target = nullptr;
    AnimatedColorTarget* Get(const Component& self);
};

class Tween : public Component {
public:
    ~Tween() override;

    TweenPlayer& player() { return m_player; }
    const TweenPlayer& player() const { return m_player; }

    /// Plays towards "to" (forward) or "from" (reverse), after the delay.
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    /// Back to the start of the current direction, applied at once; stopped until played again.
    void ResetToBeginning();
    /// Applies the value at a progress (0..1) at once.
    void Sample(float progress);

    bool unscaledTime() const { return m_unscaledTime; }
    void SetUnscaledTime(bool unscaled) { m_unscaledTime = unscaled; }
    bool playOnEnable() const { return m_playOnEnable; }
    void SetPlayOnEnable(bool play) { m_playOnEnable = play; }

    /// Called once each time a Once tween reaches the end of its direction; may play it again.
    std::function<void(Tween&)> onFinished;

    /// Advances by dt and applies; the AnimationSystem calls it.
    void Advance(float dt);

    void LoadFields(const Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Puts the value at eased progress t (0 at "from", 1 at "to"; back and elastic curves pass both ends).
    virtual void Apply(float t) = 0;

private:
    friend class AnimationSystem;
    void Join();
    TweenPlayer m_player;
    bool m_unscaledTime = false;
    bool m_playOnEnable = false;
    AnimationSystem* m_system = nullptr;
    std::size_t m_systemIndex = 0;
};

/// Local position, or world position with "world": true.
class TweenPosition : public Tween {
public:
    Vector3 from{0, 0, 0}, to{0, 0, 0};
    bool world = false;
    void LoadFields(const Fields& fields) override;

protected:
    void Apply(float t) override;
};

/// Local Euler angles in degrees, interpolated as angles so that 0 to 360 is a full turn.
class TweenRotation : public Tween {
public:
    Vector3 from{0, 0, 0}, to{0, 0, 0};
    void LoadFields(const Fields& fields) override;

protected:
    void Apply(float t) override;
};

class TweenScale : public Tween {
public:
    Vector3 from{1, 1, 1}, to{1, 1, 1};
    void LoadFields(const Fields& fields) override;

protected:
    void Apply(float t) override;
};

/// A colour property ("colorProperty", "_Color" by default) of the AnimatedColorTarget on the same object.
class TweenColor : public Tween {
public:
    Color from, to;
    unsigned colorProperty;
    TweenColor();
    void LoadFields(const Fields& fields) override;

protected:
    void Apply(float t) override;

private:
    ColorTargetRef m_target;
};

/// The alpha alone of a colour property, keeping its red, green and blue.
class TweenAlpha : public Tween {
public:
    float from = 1, to = 1;
    unsigned colorProperty;
    TweenAlpha();
    void LoadFields(const Fields& fields) override;

protected:
    void Apply(float t) override;

private:
    ColorTargetRef m_target;
};

/// A number handed to code every frame (a bar that eases, a counter that rolls).
class TweenFloat : public Tween {
public:
    float from = 0, to = 1;
    std::function<void(float)> onValue;
    float value() const { return m_value; }
    void LoadFields(const Fields& fields) override;

protected:
    void Apply(float t) override;

private:
    float m_value = 0;
};

}  // namespace Engine
