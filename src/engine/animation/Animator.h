#pragma once
/// Plays an AnimatorController on its object: parameter values, the current state of each layer, cross-fades,
/// clip events and state behaviours. The graph is shared; everything here is this object's own.
///
/// An Animator is initialised exactly while it is enabled on an active object. Switching it off puts it back
/// in its entry states with default parameters, so a pooled object starts over each time it is taken out;
/// parameters cannot be set while it is off (the setters answer false). It advances in the frame's Animate
/// phase through the AnimationSystem, by the scaled frame time unless marked unscaled.
///
/// Events of a clip call GameObject::SendMessage(method, argument) on this object, once each time playback
/// passes them, also when one step wraps a looping clip several times. A handler may change parameters, play
/// another state or switch the object off; the animator then stops the rest of that step.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace Engine {

class AnimationSystem;
class AnimatedColorTarget;
class GameObject;

class Animator : public Component {
public:
    /// The id of a parameter or state name (32-bit FNV-1a), the same every run.
    static constexpr int StringToHash(std::string_view text) {
        std::uint32_t h = 2166136261u;
        for (char c : text) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
        return static_cast<int>(h);
    }

    Animator();
    ~Animator() override;

    /// Replaces the graph; an animator that is on starts over in the new one.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return m_controller; }
    bool isInitialized() const { return m_initialized; }

    /// Each answers false and changes nothing while not initialised, or when the controller has no parameter
    /// of that id and a fitting type. SetBool and SetTrigger both take bool and trigger parameters.
    bool SetInteger(int id, int value);
    bool SetFloat(int id, float value);
    bool SetBool(int id, bool value);
    bool SetTrigger(int id);
    bool ResetTrigger(int id);
    bool SetInteger(std::string_view name, int value) { return SetInteger(StringToHash(name), value); }
    bool SetFloat(std::string_view name, float value) { return SetFloat(StringToHash(name), value); }
    bool SetBool(std::string_view name, bool value) { return SetBool(StringToHash(name), value); }
    bool SetTrigger(std::string_view name) { return SetTrigger(StringToHash(name)); }
    bool ResetTrigger(std::string_view name) { return ResetTrigger(StringToHash(name)); }
    /// The current value (the default while not initialised); 0 or false for an unknown id.
    int GetInteger(int id) const;
    float GetFloat(int id) const;
    bool GetBool(int id) const;

    /// The state a layer is in (during a cross-fade: the one it is leaving).
    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
    /// Goes to a state at once, at a normalised time, leaving any cross-fade. False while not initialised or
    /// when the layer has no such state.
    bool Play(std::string_view state, int layer = 0, float normalizedTime = 0) {
        return Play(StringToHash(state), layer, normalizedTime);
    }
    bool Play(int stateHash, int layer = 0, float normalizedTime = 0);

    /// Playback rate over every state's own speed; 1 by default.
    float speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    /// Follow the real frame time instead of the scaled one (screens that play while the game is paused).
    bool unscaledTime() const { return m_unscaledTime; }
    void SetUnscaledTime(bool unscaled) { m_unscaledTime = unscaled; }

    /// Moves playback on by dt seconds and applies the pose; the AnimationSystem calls it every frame.
    void Advance(float dt);

    void LoadFields(const Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct Binding {
        Handle<GameObject> object;
        Transform* transform = nullptr;
        Handle<Component> colorOwner;
        AnimatedColorTarget* color = nullptr;
    };
    struct StatePlayback {
        std::size_t firstBinding = 0;
        std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours;
    };
    struct LayerPlayback {
        int state = 0;
        float time = 0;     ///< seconds into the state at speed 1, growing across loops
        bool fresh = true;  ///< entered and not yet advanced: events at its start time still fire
        int next = -1;      ///< the state being faded in, or -1
        float nextTime = 0;
        bool nextFresh = false;
        float fadeElapsed = 0, fadeDuration = 0;
        std::vector<StatePlayback> states;
    };

    void Bind();
    /// Binds one track; false when its path finds nothing (warned about only when warn is set).
    bool BindTrack(const AnimationTrack& track, const AnimationClip& clip, Binding& b, bool warn);
    /// Looks again for the targets that were missing at Bind, warning about those still missing.
    void BindMissingTargets();
    void Initialise();
    void ResetPlayback();
    int Parameter(int id, bool forWrite, ParameterType a, ParameterType b) const;
    float StateSpeed(const AnimatorState& state) const;
    AnimatorStateInfo Info(int layer, int state, float time) const;
    /// Each returns false when a callback restarted or switched off the animator.
    bool Enter(int layer, int state);
    bool Exit(int layer, int state, float time);
    bool StepState(int layer, int state, float& time, bool& fresh, float dt);
    bool FireEvents(const AnimationClip& clip, bool loop, float t0, float t1, bool includeStart);
    bool CheckTransitions(int layer, float n0, float n1, bool fresh);
    bool ConditionsHold(const AnimatorTransition& t) const;
    bool ApplyPose();
    bool ApplyState(int layer, int state, float time, float weight);

    std::shared_ptr<const AnimatorController> m_controller;
    std::vector<Value> m_values;
    std::vector<LayerPlayback> m_layers;
    std::vector<Binding> m_bindings;
    mutable std::vector<int> m_reported;  /// ids already warned about, so a per-frame setter warns once
    float m_speed = 1;
    bool m_unscaledTime = false;
    bool m_initialized = false;
    bool m_bound = false;
    bool m_missingTargets = false;   ///< some track found no object at Bind; looked for again at the first step
    bool m_enabledNow = false;       ///< between OnEnable and OnDisable, controller or not
    std::uint32_t m_generation = 0;  ///< bumped by every restart, so a step can see a callback's restart
    AnimationSystem* m_system = nullptr;
    std::size_t m_systemIndex = 0;
};

}  // namespace Engine
