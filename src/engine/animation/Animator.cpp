/*
 * Plays a layered state graph on an object's hierarchy. Bind lays out the controller as runtime
 * tables, Initialise joins the AnimationSystem and enters the entry states, and Advance then steps
 * each layer, fires events and behaviours, checks transitions and finally writes the pose. Events
 * and behaviours may call Play, switch the object off or replace the controller in the middle of a
 * step. So loops remember m_generation before a callback, and if it has moved or m_initialized has
 * gone, they return false up the chain and leave the layers alone.
 */
#include "engine/animation/Animator.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimatedColorTarget.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

/// A step that wraps a looping clip more often than this fires the events of the last passes only; a
/// guard against a tiny clip at a huge speed, not a limit that play reaches.
constexpr long kMaxLoopsPerStep = 1000;

Color Mix(Color a, Vector4 b, float w) {
    return {a.r + (b.x - a.r) * w, a.g + (b.y - a.g) * w, a.b + (b.z - a.b) * w, a.a + (b.w - a.a) * w};
}

}  // namespace

Animator::Animator() = default;

Animator::~Animator() {
    // The system holds a plain pointer to this object, so it must be taken out before the memory
    // goes.
    if (m_system) m_system->Remove(*this);
}

// Replaces the graph and drops all playback, without OnStateExit for the states that were running.
// Layers, bindings and values are indexed by the old controller, so they are cleared with it. An
// enabled animator binds and starts again at once; a disabled one waits for OnEnable.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    if (m_initialized) {
        m_initialized = false;
        if (m_system) m_system->Remove(*this);
    }
    m_controller = std::move(controller);
    m_bound = false;
    m_layers.clear();
    m_bindings.clear();
    m_values.clear();
    if (m_enabledNow) OnEnable();
}

void Animator::LoadFields(const Fields& fields) {
    std::string path;
    if (fields.Read("controller", path)) {
        m_controller = AnimatorController::Load(path);
        if (!m_controller) fields.Error("controller", fmt::format("no animator \"{}\"", path));
        // Makes the next OnEnable rebuild the tables for the new controller.
        m_bound = false;
    }
    fields.Read("speed", m_speed);
    fields.Read("unscaledTime", m_unscaledTime);
}

void Animator::OnEnable() {
    // Set even when there is nothing to play yet, so that a later SetController knows to start.
    m_enabledNow = true;
    if (!m_controller || m_controller->layers.empty() || m_initialized) return;
    if (!m_bound) Bind();
    Initialise();
}

void Animator::OnDisable() {
    m_enabledNow = false;
    if (m_system) m_system->Remove(*this);
    if (!m_initialized) return;
    m_initialized = false;
    // Goes back to entry states and default parameters, so enabling again starts afresh. The
    // bindings are kept. The new generation also stops a callback loop that led here.
    ResetPlayback();
}

// Builds one playback record per state and one flat list of bindings, in the order layer, state,
// track. BindMissingTargets and ApplyState depend on this order.
void Animator::Bind() {
    const AnimatorController& c = *m_controller;
    m_values.assign(c.parameters.size(), Value{});
    m_layers.clear();
    m_bindings.clear();
    m_layers.resize(c.layers.size());
    for (std::size_t l = 0; l < c.layers.size(); ++l) {
        const AnimatorLayer& layer = c.layers[l];
        m_layers[l].states.resize(layer.states.size());
        for (std::size_t s = 0; s < layer.states.size(); ++s) {
            const AnimatorState& state = layer.states[s];
            StatePlayback& play = m_layers[l].states[s];
            // States with 2, 3 and 1 tracks get the first indexes 0, 2 and 5.
            play.firstBinding = m_bindings.size();
            if (state.clip) {
                for (const AnimationTrack& track : state.clip->tracks) {
                    Binding b;
                    // Silent on the first try, since the target may be created later; Advance
                    // tries again and warns then.
                    if (!BindTrack(track, *state.clip, b, false)) m_missingTargets = true;
                    // A failed binding is stored too. Without it the later tracks would slide onto
                    // the wrong targets.
                    m_bindings.push_back(b);
                }
            }
            for (const StateBehaviourEntry& entry : state.behaviours) {
                auto behaviour = StateBehaviourRegistry::Global().Create(entry.name);
                if (!behaviour) continue;  // reported when the controller loaded
                const Fields f(*entry.fields, c.file, entry.place);
                f.Consume("name");
                behaviour->LoadFields(f);
                play.behaviours.push_back(std::move(behaviour));
            }
        }
    }
    m_bound = true;
    ResetPlayback();
}

// Finds the object a track moves and, for colours, the first component there that can be tinted.
// False means the object was not found. An object with nothing to tint still counts as bound; its
// colour stays null and ApplyState passes over it.
bool Animator::BindTrack(const AnimationTrack& track, const AnimationClip& clip, Binding& b, bool warn) {
    GameObject* target = track.path.empty() ? &gameObject() : gameObject().Find(track.path);
    if (!target) {
        if (warn)
            Log::Warning("{}: clip \"{}\" animates \"{}\", which is not under it", gameObject().Path(), clip.name,
                         track.path);
        return false;
    }
    b.object = target;
    b.transform = &target->transform();
    if (track.property == TrackProperty::Color) {
        for (const auto& component : target->components())
            if (auto* t = dynamic_cast<AnimatedColorTarget*>(component.get())) {
                b.color = t;
                b.colorOwner = component.get();
                break;
            }
        if (!b.color && warn)
            Log::Warning("{}: clip \"{}\" tints \"{}\", which has nothing to tint", gameObject().Path(), clip.name,
                         track.path);
    }
    return true;
}

void Animator::BindMissingTargets() {
    // Cleared before the search, so there is one retry per Bind and each missing target is warned
    // about once.
    m_missingTargets = false;
    std::size_t index = 0;
    for (const AnimatorLayer& layer : m_controller->layers)
        for (const AnimatorState& state : layer.states) {
            // Bind made no bindings for a state without a clip, so index must not move here
            // either.
            if (!state.clip) continue;
            for (const AnimationTrack& track : state.clip->tracks) {
                Binding& b = m_bindings[index++];
                if (!b.transform) BindTrack(track, *state.clip, b, true);
            }
        }
}

void Animator::ResetPlayback() {
    // Tells every loop that is waiting on a callback that its state is out of date.
    ++m_generation;
    const AnimatorController& c = *m_controller;
    for (std::size_t i = 0; i < c.parameters.size(); ++i) {
        const AnimatorParameter& p = c.parameters[i];
        m_values[i] = {p.defaultFloat, p.defaultInt, p.defaultBool};
    }
    for (std::size_t l = 0; l < m_layers.size(); ++l) {
        LayerPlayback& layer = m_layers[l];
        layer.state = c.layers[l].entryState;
        layer.time = 0;
        // A fresh state includes its starting instant, so an event at time 0 fires on the first
        // step.
        layer.fresh = true;
        layer.next = -1;
        layer.nextTime = 0;
        layer.nextFresh = false;
        layer.fadeElapsed = layer.fadeDuration = 0;
    }
}

void Animator::Initialise() {
    ResetPlayback();
    // Set before the entry callbacks, because Play and the parameter setters refuse to work until
    // it is true.
    m_initialized = true;
    if (AnimationSystem* system = AnimationSystem::Current()) system->Add(*this);
    // A behaviour may play another state on entry (that enters it) or switch the object off (that ends it).
    for (std::size_t l = 0; l < m_layers.size(); ++l)
        if (!Enter(int(l), m_layers[l].state) && !m_initialized) return;
}

// Looks up a parameter by id and accepts either of two types, giving its index or -1. Reads fail
// silently. Writes need a running animator and warn once per id, saying whether the id is unknown
// or has the wrong type.
int Animator::Parameter(int id, bool forWrite, ParameterType a, ParameterType b) const {
    if (!m_controller || (forWrite && !m_initialized)) return -1;
    const int i = m_controller->FindParameter(id);
    if (i >= 0 && (m_controller->parameters[i].type == a || m_controller->parameters[i].type == b)) return i;
    if (forWrite && std::find(m_reported.begin(), m_reported.end(), id) == m_reported.end()) {
        m_reported.push_back(id);
        Log::Warning("{}: animator \"{}\" has no {} parameter of id {}", gameObject().Path(), m_controller->name,
                     i < 0 ? "such" : "fitting", id);
    }
    return -1;
}

bool Animator::SetInteger(int id, int value) {
    const int i = Parameter(id, true, ParameterType::Int, ParameterType::Int);
    if (i < 0) return false;
    m_values[i].i = value;
    return true;
}
bool Animator::SetFloat(int id, float value) {
    const int i = Parameter(id, true, ParameterType::Float, ParameterType::Float);
    if (i < 0) return false;
    m_values[i].f = value;
    return true;
}
bool Animator::SetBool(int id, bool value) {
    // A trigger is stored as a bool, so both types share this setter; CheckTransitions is what
    // clears a used trigger.
    const int i = Parameter(id, true, ParameterType::Bool, ParameterType::Trigger);
    if (i < 0) return false;
    m_values[i].b = value;
    return true;
}
bool Animator::SetTrigger(int id) {
    return SetBool(id, true);
}
bool Animator::ResetTrigger(int id) {
    return SetBool(id, false);
}

int Animator::GetInteger(int id) const {
    const int i = Parameter(id, false, ParameterType::Int, ParameterType::Int);
    if (i < 0) return 0;
    // Until Bind has run there are no live values, so the controller's default answers. The other
    // getters do the same.
    return m_values.empty() ? m_controller->parameters[i].defaultInt : m_values[i].i;
}
float Animator::GetFloat(int id) const {
    const int i = Parameter(id, false, ParameterType::Float, ParameterType::Float);
    if (i < 0) return 0;
    return m_values.empty() ? m_controller->parameters[i].defaultFloat : m_values[i].f;
}
bool Animator::GetBool(int id) const {
    const int i = Parameter(id, false, ParameterType::Bool, ParameterType::Trigger);
    if (i < 0) return false;
    return m_values.empty() ? m_controller->parameters[i].defaultBool : m_values[i].b;
}

float Animator::StateSpeed(const AnimatorState& state) const {
    float s = state.speed;
    // The parameter multiplies the state's own speed: 1.5 with a parameter of 2 plays at 3. A
    // negative result plays backwards.
    if (state.speedParameter >= 0 && !m_values.empty()) s *= m_values[state.speedParameter].f;
    return s;
}

AnimatorStateInfo Animator::Info(int layer, int state, float time) const {
    const AnimatorState& s = m_controller->layers[layer].states[state];
    AnimatorStateInfo info;
    info.nameHash = s.nameHash;
    info.length = s.length();
    // Not wrapped for loops: 2.5 s into a looping state of 1 s gives 2.5, two full passes and a
    // half.
    info.normalizedTime = time / info.length;
    info.loop = s.loop;
    info.speed = StateSpeed(s);
    return info;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    if (!m_controller || layer < 0 || layer >= int(m_controller->layers.size())) return {};
    // With no layers bound yet, reports the entry state at time 0, at its own speed without the
    // speed parameter.
    if (m_layers.empty()) {
        const int entry = m_controller->layers[layer].entryState;
        const AnimatorState& s = m_controller->layers[layer].states[entry];
        return {s.nameHash, 0, s.length(), s.loop, s.speed};
    }
    return Info(layer, m_layers[layer].state, m_layers[layer].time);
}

// Jumps to a state at once and cuts off a running fade. The layer is switched first, then the old
// state and the one fading in get their exits, then the new state is entered. Once the state is
// found the result is true, even if a callback then plays something else.
bool Animator::Play(int stateHash, int layer, float normalizedTime) {
    if (!m_initialized || layer < 0 || layer >= int(m_layers.size())) return false;
    const int state = m_controller->FindState(layer, stateHash);
    if (state < 0) return false;
    LayerPlayback& lp = m_layers[layer];
    // The new number stops loops further up the call chain and lets this call see whether a
    // callback has started yet another change.
    const std::uint32_t generation = ++m_generation;
    const int previous = lp.state, fading = lp.next;
    const float previousTime = lp.time, fadingTime = lp.nextTime;
    lp.state = state;
    // A start of 0.5 in a state of 2 s means 1 s.
    lp.time = normalizedTime * m_controller->layers[layer].states[state].length();
    lp.fresh = true;
    lp.next = -1;
    lp.fadeElapsed = lp.fadeDuration = 0;
    // If an exit callback played another state, that later call has won, and entering this one
    // would be wrong.
    if (!Exit(layer, previous, previousTime) || generation != m_generation) return true;
    if (fading >= 0 && (!Exit(layer, fading, fadingTime) || generation != m_generation)) return true;
    Enter(layer, state);
    return true;
}

// Calls the entry behaviours in order. False means that one of them changed or ended playback; the
// layer, and even this list, may then be gone, so callers must stop using them.
bool Animator::Enter(int layer, int state) {
    auto& behaviours = m_layers[layer].states[state].behaviours;
    if (behaviours.empty()) return true;
    const std::uint32_t generation = m_generation;
    const AnimatorStateInfo info = Info(layer, state, 0);
    for (auto& b : behaviours) {
        b->OnStateEnter(*this, info, layer);
        if (generation != m_generation || !m_initialized) return false;
    }
    return true;
}

// Works like Enter. The caller passes the time, because the layer has usually moved on to another
// state by now.
bool Animator::Exit(int layer, int state, float time) {
    auto& behaviours = m_layers[layer].states[state].behaviours;
    if (behaviours.empty()) return true;
    const std::uint32_t generation = m_generation;
    const AnimatorStateInfo info = Info(layer, state, time);
    for (auto& b : behaviours) {
        b->OnStateExit(*this, info, layer);
        if (generation != m_generation || !m_initialized) return false;
    }
    return true;
}

bool Animator::FireEvents(const AnimationClip& clip, bool loop, float t0, float t1, bool includeStart) {
    if (clip.events.empty() || (t0 == t1 && !includeStart)) return true;
    const std::uint32_t generation = m_generation;
    auto fire = [&](const AnimationEvent& e) {
        gameObject().SendMessage(e.method, e.argument);
        return generation == m_generation && m_initialized;
    };
    const float len = clip.length;
    const bool forward = t1 >= t0;
    if (!loop || len <= 0) {
        const float a = std::clamp(t0, 0.0f, len), b = std::clamp(t1, 0.0f, len);
        // After the end both times clamp to the same value: for length 1, a step from 1.2 to 1.3
        // becomes 1 to 1 and fires nothing again.
        if (a == b && !includeStart) return true;
        if (forward) {
            for (const auto& e : clip.events)
                if ((e.time > a || (includeStart && e.time == a)) && e.time <= b && !fire(e)) return false;
        } else {
            for (auto it = clip.events.rbegin(); it != clip.events.rend(); ++it)
                if ((it->time < a || (includeStart && it->time == a)) && it->time >= b && !fire(*it)) return false;
        }
        return true;
    }
    // Looping: walk every pass that the step touches, in playback order.
    const auto k0 = static_cast<long>(std::floor(t0 / len)), k1 = static_cast<long>(std::floor(t1 / len));
    if (forward) {
        // With length 1, a step from 0.9 to 2.1 and an event at 0.5, the passes 0, 1 and 2 put it
        // at 0.5, 1.5 and 2.5; just 1.5 lies inside.
        for (long k = std::max(k0, k1 - kMaxLoopsPerStep); k <= k1; ++k) {
            const float base = float(k) * len;
            for (const auto& e : clip.events) {
                const float at = base + e.time;
                if ((at > t0 || (includeStart && at == t0)) && at <= t1 && !fire(e)) return false;
            }
        }
    } else {
        for (long k = k0; k >= std::max(k1, k0 - kMaxLoopsPerStep); --k) {
            const float base = float(k) * len;
            for (auto it = clip.events.rbegin(); it != clip.events.rend(); ++it) {
                const float at = base + it->time;
                if ((at < t0 || (includeStart && at == t0)) && at >= t1 && !fire(*it)) return false;
            }
        }
    }
    return true;
}

// Moves one state on by dt, then fires its events and updates its behaviours. time and fresh refer
// to the layer's own fields, so after a false result the caller must not read them again.
bool Animator::StepState(int layer, int state, float& time, bool& fresh, float dt) {
    const AnimatorState& s = m_controller->layers[layer].states[state];
    const float t0 = time;
    float t1 = t0 + dt * StateSpeed(s);
    // Playing backwards stops at 0, but forward time may run past the length. That lets an exit
    // time of 1.5 pass in a state that does not loop; ApplyState clamps the time for the pose.
    if (!s.loop && t1 < 0) t1 = 0;
    // Stored before the callbacks, so that they see the new time and a Play from one of them is
    // not overwritten.
    time = t1;
    const bool includeStart = fresh;
    fresh = false;
    if (s.clip && !FireEvents(*s.clip, s.loop, t0, t1, includeStart)) return false;
    auto& behaviours = m_layers[layer].states[state].behaviours;
    if (!behaviours.empty()) {
        const std::uint32_t generation = m_generation;
        const AnimatorStateInfo info = Info(layer, state, time);
        for (auto& b : behaviours) {
            b->OnStateUpdate(*this, info, layer);
            if (generation != m_generation || !m_initialized) return false;
        }
    }
    return true;
}

// All conditions must hold, so an empty list holds at once and leaves the decision to the exit
// time, if there is one.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const Value& v = m_values[c.parameter];
        const ParameterType type = m_controller->parameters[c.parameter].type;
        const float number = type == ParameterType::Int ? float(v.i) : v.f;
        bool holds = false;
        switch (c.mode) {
            case ConditionMode::If:
                holds = v.b;
                break;
            case ConditionMode::IfNot:
                holds = !v.b;
                break;
            case ConditionMode::Greater:
                holds = number > c.threshold;
                break;
            case ConditionMode::Less:
                holds = number < c.threshold;
                break;
            case ConditionMode::Equals:
                // Integers are compared with the rounded threshold: 2.6 matches 3. Floats need
                // exact equality.
                holds = type == ParameterType::Int ? v.i == static_cast<int>(std::lround(c.threshold))
                                                   : number == c.threshold;
                break;
            case ConditionMode::NotEqual:
                holds = type == ParameterType::Int ? v.i != static_cast<int>(std::lround(c.threshold))
                                                   : number != c.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// Takes the first transition in list order that fits, so the order in the controller is its
// priority. n0 and n1 are the normalised times before and after this step. False means that a
// callback changed or ended playback.
bool Animator::CheckTransitions(int layer, float n0, float n1, bool fresh) {
    const AnimatorLayer& graph = m_controller->layers[layer];
    LayerPlayback& lp = m_layers[layer];
    const AnimatorState& current = graph.states[lp.state];
    for (const AnimatorTransition& t : graph.transitions) {
        if (t.from != AnimatorTransition::kAnyState && t.from != lp.state) continue;
        // Without this, an any-state transition whose conditions stay true would restart its own
        // target on each check.
        if (t.from == AnimatorTransition::kAnyState && t.to == lp.state && !t.canTransitionToSelf) continue;
        if (t.hasExitTime) {
            bool passed;
            if (current.loop && t.exitTime < 1) {
                const float k = std::floor(n1 - t.exitTime);
                const float at = k + t.exitTime;
                // Passes on the step that crosses the exit point. For exit 0.75, going from 1.6 to
                // 1.8 gives k = 1 and at = 1.75, which passes; from 1.8 to 1.9 it is behind, so a
                // condition that turns true late waits for the next loop. A negative k means the
                // first crossing is still ahead.
                passed = k >= 0 && (at > n0 || (fresh && at == n0));
            } else {
                // Once reached, this stays true, so the conditions may follow later.
                passed = n1 >= t.exitTime;
            }
            if (!passed) continue;
        }
        if (!ConditionsHold(t)) continue;
        // Triggers are used up when a transition is taken, not when it is merely tested. They are
        // cleared before the entry callback, which may therefore set one again. A layer that comes
        // later no longer sees the trigger.
        for (const AnimatorCondition& c : t.conditions)
            if (m_controller->parameters[c.parameter].type == ParameterType::Trigger) m_values[c.parameter].b = false;
        const std::uint32_t generation = m_generation;
        // Starts a fade: the old state stays current and keeps playing, and its exit comes when
        // Advance ends the fade.
        if (t.duration > 0) {
            lp.next = t.to;
            lp.nextTime = 0;
            lp.nextFresh = true;
            lp.fadeElapsed = 0;
            lp.fadeDuration = t.duration;
            return Enter(layer, t.to) && generation == m_generation;
        }
        // Saved before the layer is overwritten, since the exit below still needs them. As with a
        // fade, the new state is entered before the old one is exited.
        const int from = lp.state;
        const float fromTime = lp.time;
        lp.state = t.to;
        lp.time = 0;
        lp.fresh = true;
        if (!Enter(layer, t.to) || generation != m_generation) return false;
        return Exit(layer, from, fromTime) && generation == m_generation;
    }
    return true;
}

void Animator::Advance(float dt) {
    // Parts that a child's model builds when it wakes, after this animator was switched on, are found here.
    if (m_missingTargets) BindMissingTargets();
    if (!m_initialized) return;
    const std::uint32_t generation = m_generation;
    // Scales states and fades alike.
    dt *= m_speed;
    for (std::size_t li = 0; li < m_layers.size(); ++li) {
        const int l = int(li);
        LayerPlayback& lp = m_layers[li];
        const float length = m_controller->layers[l].states[lp.state].length();
        // Copied because StepState clears the flag, while CheckTransitions still needs it for an
        // exit time that lies right at the start.
        const bool fresh = lp.fresh;
        const float n0 = lp.time / length;
        if (!StepState(l, lp.state, lp.time, lp.fresh, dt) || generation != m_generation) return;
        // Transitions are not checked during a fade; Play can still cut it short.
        if (lp.next >= 0) {
            if (!StepState(l, lp.next, lp.nextTime, lp.nextFresh, dt) || generation != m_generation) return;
            // Runs on the animator's speed, not on that of either state.
            lp.fadeElapsed += dt;
            if (lp.fadeElapsed >= lp.fadeDuration) {
                const int from = lp.state;
                const float fromTime = lp.time;
                lp.state = lp.next;
                // The incoming state keeps the time it gathered during the fade, so its motion
                // goes on without a jump.
                lp.time = lp.nextTime;
                lp.fresh = lp.nextFresh;
                lp.next = -1;
                lp.fadeElapsed = lp.fadeDuration = 0;
                if (!Exit(l, from, fromTime) || generation != m_generation) return;
            }
        } else if (!CheckTransitions(l, n0, lp.time / length, fresh) || generation != m_generation) {
            return;
        }
    }
    // Written after all layers have moved. If a callback changed playback above, this step writes
    // no pose.
    ApplyPose();
}

// Writes the layers in order, each one over the result of those before it. In a fade the current
// state goes on at the layer's weight and the next state is blended over it.
bool Animator::ApplyPose() {
    for (std::size_t li = 0; li < m_layers.size(); ++li) {
        const LayerPlayback& lp = m_layers[li];
        const float weight = m_controller->layers[li].weight;
        if (weight <= 0) continue;
        if (!ApplyState(int(li), lp.state, lp.time, weight)) return false;
        if (lp.next >= 0) {
            // With a duration of 0.4 and 0.1 elapsed, the next state gets a quarter of the layer's
            // weight.
            const float fade = lp.fadeDuration > 0 ? std::min(lp.fadeElapsed / lp.fadeDuration, 1.0f) : 1.0f;
            if (!ApplyState(int(li), lp.next, lp.nextTime, weight * fade)) return false;
        }
    }
    return true;
}

bool Animator::ApplyState(int layer, int state, float time, float weight) {
    const AnimatorState& s = m_controller->layers[layer].states[state];
    if (!s.clip || s.clip->tracks.empty() || weight <= 0) return true;
    const AnimationClip& clip = *s.clip;
    float t = time;
    // For length 2 a looping time of 5 becomes 1 and -0.5 becomes 1.5; without a loop the time
    // stays between 0 and 2.
    if (clip.length > 0) t = s.loop ? t - std::floor(t / clip.length) * clip.length : std::clamp(t, 0.0f, clip.length);
    const std::uint32_t generation = m_generation;
    const std::size_t first = m_layers[layer].states[state].firstBinding;
    const bool full = weight >= 1;
    for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
        const AnimationTrack& track = clip.tracks[i];
        // Track i of this clip owns slot first + i, as laid out by Bind.
        Binding& b = m_bindings[first + i];
        GameObject* object = b.object.Get();
        if (!object) continue;
        const Vector4 v = track.Evaluate(t);
        Transform& tr = *b.transform;
        switch (track.property) {
            case TrackProperty::Position: {
                const Vector3 p{v};
                // A partial weight starts from where the transform stands now: from 2 towards 6 at
                // 0.25 gives 3.
                tr.SetLocalPosition(full ? p : tr.localPosition() + (p - tr.localPosition()) * weight);
                break;
            }
            case TrackProperty::Rotation: {
                // Keys are interpolated as Euler angles, so 0 to 360 makes a full turn. Weights
                // blend as quaternions, which takes the shorter way round.
                const Quaternion q = QuaternionFromEuler(Vector3{v});
                tr.SetLocalRotation(full ? q : glm::slerp(tr.localRotation(), q, weight));
                break;
            }
            case TrackProperty::Scale: {
                const Vector3 sc{v};
                tr.SetLocalScale(full ? sc : tr.localScale() + (sc - tr.localScale()) * weight);
                break;
            }
            case TrackProperty::Active: {
                const bool on = v.x > 0.5f;
                // On and off cannot be mixed, so a state decides from half weight up. Calling
                // SetActive just on a change avoids needless switching.
                if (weight >= 0.5f && object->activeSelf() != on) {
                    object->SetActive(on);
                    // The switch may have disabled this animator or changed its playback, so the
                    // remaining tracks are left.
                    if (generation != m_generation || !m_initialized) return false;
                }
                break;
            }
            case TrackProperty::Color:
                if (b.color && b.colorOwner) {
                    const Color c = full ? Color{v.x, v.y, v.z, v.w}
                                         : Mix(b.color->GetAnimatedColor(track.colorProperty), v, weight);
                    b.color->SetAnimatedColor(track.colorProperty, c);
                }
                break;
        }
    }
    return true;
}

}  // namespace Engine
