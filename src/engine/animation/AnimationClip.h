#pragma once
/// A keyframed clip: curves that move child transforms by path (position, Euler rotation, scale), switch
/// objects on and off, tint materials by colour property, and named events at times. A clip is shared data;
/// an Animator binds its tracks to the objects of its own hierarchy and plays it.
///
/// File ("Clip/<name>.json", or the same object inline in a controller's state):
///     { "length": 1.0, "loop": true,
///       "tracks": [ { "path": "body/tail", "property": "rotation", "interpolation": "smooth",
///                     "keys": [[0, [0, -15, 0]], [0.5, [0, 15, 0]], [1, [0, -15, 0]]] },
///                   { "path": "eyes", "property": "active", "keys": [[0, true], [0.9, false]] },
///                   { "path": "", "property": "color", "colorProperty": "_Color",
///                     "keys": [[0, "#ffffff"], [0.2, "#ff4040"]] } ],
///       "events": [ { "time": 0.5, "method": "AddCoin", "argument": "" } ] }
/// Times are seconds. "path" is relative to the animator's object ("" is the object itself).
#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

enum class TrackProperty { Position, Rotation, Scale, Active, Color };
/// Linear: straight between keys. Smooth: a curve through the keys with no corner (flat at the ends).
/// Step: holds each key's value until the next key; active flags always step.
enum class Interpolation { Linear, Smooth, Step };

struct AnimationTrack {
    std::string path;
    TrackProperty property = TrackProperty::Position;
    unsigned colorProperty = 0;  ///< Material::PropertyId of the colour, for Color tracks
    Interpolation interpolation = Interpolation::Linear;
    std::vector<float> times;     ///< ascending seconds
    std::vector<Vector4> values;  ///< xyz for vectors, rgba for colours, x > 0.5 for on

    /// The value at time t (seconds), holding the first and last keys outside them.
    Vector4 Evaluate(float t) const;
};

struct AnimationEvent {
    float time = 0;  ///< seconds
    std::string method;
    std::string argument;
};

class AnimationClip {
public:
    std::string name;
    float length = 0;  ///< seconds; the last key or event unless the file says
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  ///< sorted by time

    /// Parses a clip. Errors name the file and the place; a clip with errors is still returned with what
    /// could be read, and ok is cleared.
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& json, std::string_view file,
                                                   std::string_view place, bool* ok = nullptr);
    /// A clip by resource path ("Clip/dino_run"), shared while anyone holds it. Null (logged) when missing.
    static std::shared_ptr<const AnimationClip> Load(std::string_view path);
};

}  // namespace Engine
