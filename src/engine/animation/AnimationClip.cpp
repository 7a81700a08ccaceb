/*
 * Turns clip JSON into sorted tracks and events and samples the tracks at a given time. FromJson
 * reads the top-level fields, hands each track to ReadTrack and derives a length when the file
 * gives none. Load wraps it with a cache of weak pointers keyed by path. Bad entries are reported
 * and left out where they stand, so one wrong key does not cost the whole clip.
 */
#include "engine/animation/AnimationClip.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"

namespace Engine {
namespace {

// A name's position is cast straight to TrackProperty, and the list below to Interpolation, so
// both must keep the order of their enums.
const std::vector<std::string_view> kPropertyNames{"position", "rotation", "scale", "active", "color"};
const std::vector<std::string_view> kInterpolationNames{"linear", "smooth", "step"};

void ReportUnread(const Fields& f) {
    for (const auto& key : f.UnreadKeys()) f.Error(key, "unknown key");
}

/// One key's value, read through Fields so colours and vectors take the usual spellings.
bool ReadKeyValue(const nlohmann::json& value, TrackProperty property, const Fields& track, std::size_t index,
                  Vector4& out) {
    // The double braces make an object with one member, which lets a bare array element be read by
    // the same Fields calls as a named field.
    const nlohmann::json wrapped = {{"value", value}};
    const Fields f(wrapped, track.file(), fmt::format("{}.keys[{}]", track.place(), index));
    switch (property) {
        case TrackProperty::Position:
        case TrackProperty::Rotation:
        case TrackProperty::Scale: {
            Vector3 v{0, 0, 0};
            if (!f.Read("value", v)) return false;
            out = {v, 0};
            return true;
        }
        case TrackProperty::Active: {
            bool on = false;
            if (!f.Read("value", on)) return false;
            // Flags are stored as 1 or 0 in x; the animator reads them back as x > 0.5.
            out = {on ? 1.0f : 0.0f, 0, 0, 0};
            return true;
        }
        case TrackProperty::Color: {
            Color c;
            if (!f.Read("value", c)) return false;
            out = {c.r, c.g, c.b, c.a};
            return true;
        }
    }
    return false;
}

void ReadTrack(const Fields& f, AnimationClip& clip) {
    AnimationTrack track;
    f.Read("path", track.path);
    int property = -1;
    if (!f.ReadEnum("property", property, kPropertyNames)) {
        if (!f.Has("property")) f.Error("property", "missing: one of position, rotation, scale, active, color");
        // The track is dropped, but its other unknown keys are still reported.
        ReportUnread(f);
        return;
    }
    track.property = static_cast<TrackProperty>(property);
    int interpolation = 0;
    f.ReadEnum("interpolation", interpolation, kInterpolationNames);
    track.interpolation = static_cast<Interpolation>(interpolation);
    // Overrides the file. With keys [0, true] and [0.9, false], a linear curve would fall through
    // 0.5 at 0.45 s and switch the object off early.
    if (track.property == TrackProperty::Active) track.interpolation = Interpolation::Step;
    if (track.property == TrackProperty::Color) {
        std::string colorProperty = "_Color";
        f.Read("colorProperty", colorProperty);
        track.colorProperty = Material::PropertyId(colorProperty);
    }
    const nlohmann::json& keys = f.Raw("keys");
    if (!keys.is_array() || keys.empty()) {
        f.Error("keys", "expected a list of [time, value]");
    } else {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const auto& k = keys[i];
            Vector4 value{0, 0, 0, 0};
            if (!k.is_array() || k.size() != 2 || !k[0].is_number()) {
                f.Error(fmt::format("keys[{}]", i), "expected [time, value]");
                continue;
            }
            if (!ReadKeyValue(k[1], track.property, f, i, value)) continue;
            const float time = k[0].get<float>();
            // Equal times pass and make a jump: with keys at 0, 0.5, 0.5 and 1, sampling at 0.5
            // gives the second of the pair. Evaluate's binary search needs this order.
            if (!track.times.empty() && time < track.times.back()) {
                f.Error(fmt::format("keys[{}]", i), "times must not go backwards");
                continue;
            }
            // Times and values grow together, after all checks, so that index i means the same key
            // in both.
            track.times.push_back(time);
            track.values.push_back(value);
        }
    }
    ReportUnread(f);
    // A track without a usable key is left out, so the times.back() in FromJson has an element to
    // read.
    if (!track.times.empty()) clip.tracks.push_back(std::move(track));
}

struct ClipCache {
    // Weak pointers let a clip die with its last user; the entry stays, expired, until Load
    // replaces it.
    std::map<std::string, std::weak_ptr<const AnimationClip>, std::less<>> clips;
};
ClipCache& Cache() {
    static ClipCache cache;
    return cache;
}

}  // namespace

Vector4 AnimationTrack::Evaluate(float t) const {
    const std::size_t n = times.size();
    if (n == 0) return {0, 0, 0, 0};
    if (n == 1 || t <= times.front()) return values.front();
    if (t >= times.back()) return values.back();
    // The key at or before t.
    const auto hi = static_cast<std::size_t>(std::upper_bound(times.begin(), times.end(), t) - times.begin());
    // The early returns above keep hi between 1 and n - 1. With times 0, 0.5, 1 and t = 0.7, hi is
    // 2, lo is 1 and u becomes 0.4.
    const std::size_t lo = hi - 1;
    const float span = times[hi] - times[lo];
    if (interpolation == Interpolation::Step || span <= 0) return values[lo];
    const float u = (t - times[lo]) / span;
    if (interpolation == Interpolation::Linear) return values[lo] + (values[hi] - values[lo]) * u;
    // Cubic Hermite with Catmull-Rom slopes (per second), flat at the first and last key.
    auto slope = [&](std::size_t i) -> Vector4 {
        if (i == 0 || i + 1 >= n) return {0, 0, 0, 0};
        const float dt = times[i + 1] - times[i - 1];
        // Values 0, 10, 30 at 0, 1, 2 s give the middle key a slope of 30 / 2 = 15 per second.
        return dt > 0 ? (values[i + 1] - values[i - 1]) / dt : Vector4{0, 0, 0, 0};
    };
    const float u2 = u * u, u3 = u2 * u;
    const float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
    // Slopes are per second while u runs from 0 to 1, hence the factor span. At u = 0 just h00 is
    // 1, at u = 1 just h01, so the curve meets both keys.
    return values[lo] * h00 + slope(lo) * (h10 * span) + values[hi] * h01 + slope(hi) * (h11 * span);
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& json, std::string_view file,
                                                       std::string_view place, bool* ok) {
    // Compared again at the end: an error logged in between, by the helpers too, clears ok.
    const int errorsBefore = Log::ErrorCount();
    auto clip = std::make_shared<AnimationClip>();
    if (!json.is_object()) {
        Log::Error("{}: {}: expected a clip object", file, place);
        if (ok) *ok = false;
        return clip;
    }
    const Fields f(json, std::string(file), std::string(place));
    f.Read("name", clip->name);
    const bool hasLength = f.Read("length", clip->length);
    f.Read("loop", clip->loop);
    for (const Fields& t : f.Children("tracks")) ReadTrack(t, *clip);
    for (const Fields& e : f.Children("events")) {
        AnimationEvent event;
        if (!e.Read("time", event.time)) e.Error("time", "missing: seconds into the clip");
        if (!e.Read("method", event.method) || event.method.empty()) e.Error("method", "missing: the method to call");
        e.Read("argument", event.argument);
        ReportUnread(e);
        // An event without a time is reported but kept at 0; one without a method is dropped.
        if (!event.method.empty()) clip->events.push_back(std::move(event));
    }
    ReportUnread(f);
    // Stable, so events at the same time fire in file order.
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    if (!hasLength) {
        // A last key at 0.8 and an event at 1.2 give a length of 1.2.
        for (const auto& track : clip->tracks) clip->length = std::max(clip->length, track.times.back());
        for (const auto& event : clip->events) clip->length = std::max(clip->length, event.time);
    }
    if (clip->length < 0) {
        f.Error("length", "must not be negative");
        clip->length = 0;
    }
    if (ok) *ok = Log::ErrorCount() == errorsBefore;
    return clip;
}

std::shared_ptr<const AnimationClip> AnimationClip::Load(std::string_view path) {
    auto& cache = Cache();
    if (auto it = cache.clips.find(path); it != cache.clips.end())
        if (auto live = it->second.lock()) return live;
    auto json = Resources::LoadJson(path);
    if (!json) {
        Log::Error("clip \"{}\" not found", path);
        return nullptr;
    }
    auto clip = FromJson(*json, Resources::FilePath(path), "");
    if (clip->name.empty()) clip->name = std::string(path);
    // Clips with errors are cached and returned as well; null is for a path that gives no JSON.
    cache.clips[std::string(path)] = clip;
    return clip;
}

}  // namespace Engine
