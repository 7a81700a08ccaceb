/*
 * Turns the JSON of an animator graph into an AnimatorController and keeps loaded ones shared.
 * Load looks in a cache of weak pointers and on a miss hands the JSON to FromJson, which reads the
 * parameters first and then the layers through ReadLayer, where states come before transitions.
 * That order matters because names are turned into vector indexes during reading, so a name must
 * already be in its list. Mistakes are logged with their place and reading goes on, so one load
 * can report several.
 */
#include "engine/animation/AnimatorController.h"

#include <nlohmann/json.hpp>

#include <map>

#include "engine/animation/Animator.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

// Positions in these two lists are cast straight to ParameterType and ConditionMode, so each must
// keep its enum's order: "trigger" at 3 is ParameterType::Trigger.
const std::vector<std::string_view> kTypeNames{"float", "int", "bool", "trigger"};
const std::vector<std::string_view> kModeNames{"If", "IfNot", "Greater", "Less", "Equals", "NotEqual"};

// Call this after the last read of an object, or keys still to be read are reported as unknown.
void ReportUnread(const Fields& f) {
    for (const auto& key : f.UnreadKeys()) f.Error(key, "unknown key");
}

int StateIndex(const AnimatorLayer& layer, std::string_view name) {
    for (std::size_t i = 0; i < layer.states.size(); ++i)
        if (layer.states[i].name == name) return int(i);
    return -1;
}

int ParameterIndex(const AnimatorController& c, std::string_view name) {
    for (std::size_t i = 0; i < c.parameters.size(); ++i)
        if (c.parameters[i].name == name) return int(i);
    return -1;
}

void ReadParameter(const Fields& f, AnimatorController& c) {
    AnimatorParameter p;
    if (!f.Read("name", p.name) || p.name.empty()) {
        f.Error("name", "missing: the parameter's name");
        ReportUnread(f);
        return;
    }
    int type = 0;
    if (!f.ReadEnum("type", type, kTypeNames)) f.Error("type", "missing: float, int, bool or trigger");
    p.type = static_cast<ParameterType>(type);
    switch (p.type) {
        case ParameterType::Float:
            f.Read("default", p.defaultFloat);
            break;
        case ParameterType::Int:
            f.Read("default", p.defaultInt);
            break;
        case ParameterType::Bool:
        case ParameterType::Trigger:
            f.Read("default", p.defaultBool);
            break;
    }
    ReportUnread(f);
    p.id = Animator::StringToHash(p.name);
    // Compares hashes, not names, because animators look parameters up by id alone; two different
    // names with the same hash are refused as well.
    if (c.FindParameter(p.id) >= 0) {
        f.Error("name", fmt::format("parameter \"{}\" is declared twice", p.name));
        return;
    }
    c.parameters.push_back(std::move(p));
}

void ReadState(const Fields& f, AnimatorController& c, AnimatorLayer& layer) {
    AnimatorState s;
    if (!f.Read("name", s.name) || s.name.empty()) f.Error("name", "missing: the state's name");
    s.nameHash = Animator::StringToHash(s.name);
    if (StateIndex(layer, s.name) >= 0) f.Error("name", fmt::format("state \"{}\" is declared twice", s.name));
    const nlohmann::json& clip = f.Raw("clip");
    if (clip.is_string()) {
        s.clip = AnimationClip::Load(clip.get<std::string>());
        if (!s.clip) f.Error("clip", fmt::format("no clip \"{}\"", clip.get<std::string>()));
    } else if (clip.is_object()) {
        auto inline_ = AnimationClip::FromJson(clip, f.file(), f.place() + ".clip");
        if (inline_->name.empty()) inline_->name = s.name;
        s.clip = std::move(inline_);
    } else if (!clip.is_null()) {
        f.Error("clip", "expected a clip path or a clip object");
    }
    // The clip's own setting is only the default; a "loop" in the state overrides it, so this must
    // come before the read.
    s.loop = s.clip && s.clip->loop;
    f.Read("loop", s.loop);
    f.Read("speed", s.speed);
    std::string speedParameter;
    if (f.Read("speedParameter", speedParameter)) {
        s.speedParameter = ParameterIndex(c, speedParameter);
        if (s.speedParameter < 0 || c.parameters[s.speedParameter].type != ParameterType::Float) {
            f.Error("speedParameter", fmt::format("no float parameter \"{}\"", speedParameter));
            // Back to "no parameter", so that an index of the wrong type is not kept as a speed
            // factor.
            s.speedParameter = -1;
        }
    }
    std::size_t i = 0;
    for (const Fields& b : f.Children("behaviours")) {
        StateBehaviourEntry entry;
        // The index advances before any entry is skipped, so places match the file: if the second
        // of three is unknown, the third is still behaviours[2].
        entry.place = fmt::format("{}.behaviours[{}]", f.place(), i++);
        if (!b.Read("name", entry.name) || entry.name.empty()) {
            b.Error("name", "missing: the behaviour's name");
            continue;
        }
        // Made once here so that an unknown name or field is reported at load, not by each animator.
        auto probe = StateBehaviourRegistry::Global().Create(entry.name);
        if (!probe) {
            b.Error("name", fmt::format("unknown state behaviour \"{}\"", entry.name));
            continue;
        }
        // Loading the fields marks the keys this behaviour knows, which is what lets ReportUnread
        // find the others. The probe is then dropped; only the name, place and JSON are kept.
        probe->LoadFields(b);
        ReportUnread(b);
        entry.fields = std::make_shared<const nlohmann::json>(b.json());
        s.behaviours.push_back(std::move(entry));
    }
    ReportUnread(f);
    layer.states.push_back(std::move(s));
}

void ReadTransition(const Fields& f, const AnimatorController& c, AnimatorLayer& layer,
                    std::vector<AnimatorTransition>& fromStates) {
    AnimatorTransition t;
    std::string from, to;
    if (!f.Read("from", from)) f.Error("from", "missing: a state's name or \"any\"");
    if (!f.Read("to", to)) f.Error("to", "missing: a state's name");
    if (from != "any") {
        t.from = StateIndex(layer, from);
        // Must return here: StateIndex answers -1 for an unknown name, the same value as
        // kAnyState, so a misspelt source would otherwise become an any-state transition.
        if (t.from < 0) {
            f.Error("from", fmt::format("no state \"{}\"", from));
            ReportUnread(f);
            return;
        }
    }
    t.to = StateIndex(layer, to);
    if (t.to < 0) {
        f.Error("to", fmt::format("no state \"{}\"", to));
        ReportUnread(f);
        return;
    }
    // The presence of the key is what switches the exit time on; without it the default of 1 stays
    // unused.
    t.hasExitTime = f.Read("exitTime", t.exitTime);
    f.Read("duration", t.duration);
    if (t.duration < 0) t.duration = 0;
    f.Read("toSelf", t.canTransitionToSelf);
    for (const Fields& cf : f.Children("conditions")) {
        AnimatorCondition cond;
        std::string parameter;
        if (!cf.Read("parameter", parameter)) cf.Error("parameter", "missing: a parameter's name");
        cond.parameter = ParameterIndex(c, parameter);
        int mode = -1;
        if (!cf.ReadEnum("mode", mode, kModeNames))
            cf.Error("mode", "missing: If, IfNot, Greater, Less, Equals or NotEqual");
        if (cond.parameter < 0) {
            cf.Error("parameter", fmt::format("no parameter \"{}\"", parameter));
            ReportUnread(cf);
            continue;
        }
        cond.mode = static_cast<ConditionMode>(mode < 0 ? 0 : mode);
        const ParameterType type = c.parameters[cond.parameter].type;
        const bool boolean = type == ParameterType::Bool || type == ParameterType::Trigger;
        const bool wantsBool = cond.mode == ConditionMode::If || cond.mode == ConditionMode::IfNot;
        if (boolean != wantsBool)
            cf.Error("mode", boolean ? "a bool or trigger takes If or IfNot"
                                     : "a number takes Greater, Less, Equals or NotEqual");
        // The threshold is read for number modes only, so a "value" beside If or IfNot stays
        // unread and is reported as an unknown key.
        if (!wantsBool && !cf.Read("value", cond.threshold)) cf.Error("value", "missing: the value to compare with");
        ReportUnread(cf);
        t.conditions.push_back(cond);
    }
    ReportUnread(f);
    if (t.from == AnimatorTransition::kAnyState)
        layer.transitions.push_back(std::move(t));
    else
        fromStates.push_back(std::move(t));
}

// With ownEntry false, f is the whole controller object: its "name" belongs to the controller, and
// FromJson reports its unread keys once everything is read. A layer without states is not added,
// so the layers after it move down one index.
void ReadLayer(const Fields& f, AnimatorController& c, bool ownEntry) {
    AnimatorLayer layer;
    if (ownEntry) {
        f.Read("name", layer.name);
        f.Read("weight", layer.weight);
    }
    for (const Fields& s : f.Children("states")) ReadState(s, c, layer);
    if (layer.states.empty()) {
        f.Error("states", "a layer needs at least one state");
        if (ownEntry) ReportUnread(f);
        return;
    }
    std::string entry;
    if (f.Read("entry", entry)) {
        layer.entryState = StateIndex(layer, entry);
        if (layer.entryState < 0) {
            f.Error("entry", fmt::format("no state \"{}\"", entry));
            layer.entryState = 0;
        }
    }
    std::vector<AnimatorTransition> fromStates;
    for (const Fields& t : f.Children("transitions")) ReadTransition(t, c, layer, fromStates);
    // Any-state transitions are already in the layer, so appending the rest puts them first: A to
    // B, any to C, B to A in the file becomes any to C, A to B, B to A.
    for (auto& t : fromStates) layer.transitions.push_back(std::move(t));
    if (ownEntry) ReportUnread(f);
    c.layers.push_back(std::move(layer));
}

// Weak pointers let a controller die with its last user; its expired entry stays until the same
// path is loaded again. std::less<> allows lookup by string_view without building a string.
std::map<std::string, std::weak_ptr<const AnimatorController>, std::less<>>& Cache() {
    static std::map<std::string, std::weak_ptr<const AnimatorController>, std::less<>> cache;
    return cache;
}

}  // namespace

int AnimatorController::FindParameter(int id) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].id == id) return int(i);
    return -1;
}

int AnimatorController::FindState(int layer, int nameHash) const {
    if (layer < 0 || layer >= int(layers.size())) return -1;
    const auto& states = layers[layer].states;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].nameHash == nameHash) return int(i);
    return -1;
}

// Never returns null: JSON that is not an object gives a controller with only its file set.
// Success is judged by the global error count, so errors logged while loading the clips count too.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& json, std::string_view file,
                                                                 bool* ok) {
    const int errorsBefore = Log::ErrorCount();
    auto c = std::make_shared<AnimatorController>();
    c->file = std::string(file);
    if (!json.is_object()) {
        Log::Error("{}: expected an animator object", file);
        if (ok) *ok = false;
        return c;
    }
    const Fields f(json, std::string(file), "");
    f.Read("name", c->name);
    for (const Fields& p : f.Children("parameters")) ReadParameter(p, *c);
    // When "layers" is present, top-level "states", "entry" and "transitions" are not read, and
    // the final ReportUnread names them as unknown keys.
    if (f.Has("layers")) {
        for (const Fields& l : f.Children("layers")) ReadLayer(l, *c, true);
    } else {
        ReadLayer(f, *c, false);
    }
    ReportUnread(f);
    if (ok) *ok = Log::ErrorCount() == errorsBefore;
    return c;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view path) {
    auto& cache = Cache();
    // Locking gives an owning pointer in one step, so the controller cannot expire between the
    // test and the return.
    if (auto it = cache.find(path); it != cache.end())
        if (auto live = it->second.lock()) return live;
    auto json = Resources::LoadJson(path);
    if (!json) {
        Log::Error("animator \"{}\" not found", path);
        return nullptr;
    }
    // A controller with errors is still cached and returned; only a missing file gives null, and
    // that is not cached, so the next call looks again.
    auto c = FromJson(*json, Resources::FilePath(path));
    if (c->name.empty()) c->name = std::string(path);
    cache[std::string(path)] = c;
    return c;
}

}  // namespace Engine
