#pragma once
/// The graph of an animator, shared by every object that plays it: parameters, layers of states with their
/// clips, transitions with conditions, and the names of the state behaviours. Playback (current state, time,
/// parameter values) lives in each Animator.
///
/// File ("Animator/<name>.json"):
///     { "parameters": [ { "name": "state", "type": "int" }, { "name": "speedScale", "type": "float", "default": 1 },
///                       { "name": "trigger", "type": "bool" }, { "name": "hit", "type": "trigger" } ],
///       "entry": "Idle",
///       "states": [ { "name": "Idle", "clip": "Clip/dino_idle", "loop": true },
///                   { "name": "Run", "clip": "Clip/dino_run", "speedParameter": "speedScale",
///                     "behaviours": [ { "name": "SomeBehaviour", "EnterValue": 2 } ] },
///                   { "name": "Pop", "clip": { "length": 0.3, "tracks": [] }, "speed": 2 } ],
///       "transitions": [ { "from": "Idle", "to": "Run", "duration": 0.1,
///                          "conditions": [ { "parameter": "state", "mode": "Equals", "value": 2 } ] },
///                        { "from": "any", "to": "Pop", "conditions": [ { "parameter": "hit", "mode": "If" } ] },
///                        { "from": "Pop", "to": "Idle", "exitTime": 1 } ] }
/// More layers: "layers": [ { "name": ..., "weight": 1, "entry": ..., "states": ..., "transitions": ... } ]
/// in place of the top-level entry, states and transitions; later layers are applied over earlier ones.
/// Transition fields: "duration" seconds of cross-fade (0), "exitTime" normalised time after which it may
/// fire (none), "toSelf" lets an any-state transition restart the state it is in (false).
#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace Engine {

enum class ParameterType { Float, Int, Bool, Trigger };
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
    std::string name;
    int id = 0;  ///< Animator::StringToHash(name)
    ParameterType type = ParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorCondition {
    ConditionMode mode = ConditionMode::If;
    int parameter = 0;  ///< index into the controller's parameters
    float threshold = 0;
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;  ///< state index in the layer, or kAnyState
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  ///< normalised; below 1 on a looping state it is passed once per loop
    float duration = 0;  ///< seconds of cross-fade
    bool canTransitionToSelf = false;
};

struct StateBehaviourEntry {
    std::string name;
    std::shared_ptr<const nlohmann::json> fields;  ///< the whole entry, "name" included
    std::string place;                             ///< where it stands in the file, for errors
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;
    std::shared_ptr<const AnimationClip> clip;  ///< may be null: the state then only holds the pose
    float speed = 1;
    int speedParameter = -1;  ///< index of a float parameter that multiplies the speed, or -1
    bool loop = false;
    std::vector<StateBehaviourEntry> behaviours;

    /// Seconds of one pass at speed 1; a state without a clip, or with a single pose, lasts one second.
    float length() const { return clip && clip->length > 0 ? clip->length : 1.0f; }
};

struct AnimatorLayer {
    std::string name;
    float weight = 1;
    int entryState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;  ///< any-state ones first, then in file order
};

class AnimatorController {
public:
    std::string name;
    std::string file;  ///< for errors about behaviour fields
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    /// Index of the parameter with this hashed id, or -1.
    int FindParameter(int id) const;
    /// Index of the state with this hashed name in a layer, or -1.
    int FindState(int layer, int nameHash) const;

    /// Parses a controller. Clips named by path are loaded; behaviour names are checked against the registry.
    /// Errors name the file and the place; ok is cleared when there were any.
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& json, std::string_view file,
                                                        bool* ok = nullptr);
    /// A controller by resource path ("Animator/dino_run"), shared while anyone holds it. Null when missing.
    static std::shared_ptr<const AnimatorController> Load(std::string_view path);
};

}  // namespace Engine
