/*
 * Runs particle emitters on the CPU. Play starts a cycle, Simulate ages and moves the live
 * particles and then works out how many new ones the bursts and the rate call for, and Emit
 * creates them through EmitOne up to maxParticles. Positions are kept in the simulation space and
 * particles store only their starting colour and size; WorldPosition, CurrentColor and CurrentSize
 * derive the present values on request. Random draws come from the system's own stream, so their
 * order decides how a seeded effect looks.
 */
#include "engine/render/Particles.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/render/RenderResources.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {
/// Seeds for systems that give none: the same scene built the same way gets the same seeds.
Random::Stream g_seedStream(0x5DEECE66Dull);

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Reads a curve at t, holding the first and last values outside the keys. Keys must be in rising
// order of time, as nothing here sorts them. With 1 at time 0 and 3 at time 0.5, t = 0.25 gives f
// = 0.5 and the value 2. Two keys at the same time make a step: the first counts up to that time,
// the second after it.
template <typename Key, typename Value, typename Get>
Value Evaluate(const std::vector<Key>& keys, float t, Value fallback, Get get) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return get(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            const float f = span > 0 ? (t - keys[i - 1].time) / span : 1.0f;
            if constexpr (std::is_same_v<Value, Color>)
                return Mix(get(keys[i - 1]), get(keys[i]), f);
            else
                return get(keys[i - 1]) + (get(keys[i]) - get(keys[i - 1])) * f;
        }
    return get(keys.back());
}

// Leaves out untouched unless it returns true, so defaults survive a missing or malformed value. A
// single number sets both ends: 3 becomes [3, 3].
bool ReadRange(const Fields& f, std::string_view key, FloatRange& out) {
    const nlohmann::json& v = f.Raw(key);
    if (v.is_null()) return false;
    if (v.is_number()) {
        out.min = out.max = v.get<float>();
        return true;
    }
    if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number()) {
        out = {v[0].get<float>(), v[1].get<float>()};
        return true;
    }
    f.Error(key, "expected a number or [min, max]");
    return false;
}

const std::vector<std::string_view> kShapeNames = {"Point", "Sphere", "Box", "Cone"};
const std::vector<std::string_view> kSpaceNames = {"Local", "World"};
const std::vector<std::string_view> kBlendNames = {"Opaque", "Transparent", "Additive"};
}  // namespace

void ParticleSystem::Awake() {
    // Seeded once, because Emit may call Awake early and a second seeding would restart the random
    // sequence. The shared seed stream advances only for systems with seed 0, so giving one system
    // its own seed shifts the seeds of those that wake after it.
    if (!m_seeded) {
        m_random = Random::Stream(seed ? seed : g_seedStream.Next());
        m_seeded = true;
    }
    EnsureCapacity();
}

void ParticleSystem::OnEnable() {
    if (auto* w = RenderWorld::Current()) w->Add(*this);
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    if (auto* w = RenderWorld::Current()) w->Remove(*this);
    m_playing = false;
    Clear();
}

void ParticleSystem::LoadFields(const Fields& f) {
    f.Read("duration", duration);
    f.Read("looping", looping);
    f.Read("playOnAwake", playOnAwake);
    f.Read("maxParticles", maxParticles);
    ReadRange(f, "startLifetime", startLifetime);
    ReadRange(f, "startSpeed", startSpeed);
    ReadRange(f, "startSize", startSize);
    // startColor alone gives every particle that one colour; startColor2 has to be read afterwards
    // to make a blend.
    if (f.Read("startColor", startColor)) startColor2 = startColor;
    f.Read("startColor2", startColor2);
    f.Read("gravity", gravity);
    f.Read("rate", rate);
    int e = int(shape);
    if (f.ReadEnum("shape", e, kShapeNames)) shape = EmitterShape(e);
    f.Read("radius", radius);
    f.Read("boxSize", boxSize);
    f.Read("coneAngle", coneAngle);
    e = int(simulationSpace);
    if (f.ReadEnum("simulationSpace", e, kSpaceNames)) simulationSpace = SimulationSpace(e);
    e = int(blend);
    if (f.ReadEnum("blend", e, kBlendNames)) blend = BlendMode(e);
    // A list that is present replaces the old one, so an empty list removes all bursts. The two
    // curves below work the same way.
    if (f.Has("bursts")) {
        bursts.clear();
        for (const Fields& b : f.Children("bursts")) {
            ParticleBurst burst;
            b.Read("time", burst.time);
            b.Read("count", burst.count);
            RenderResources::ReportUnread(b);
            bursts.push_back(burst);
        }
    }
    if (f.Has("colorOverLifetime")) {
        colorOverLifetime.clear();
        for (const Fields& k : f.Children("colorOverLifetime")) {
            ColorKey key;
            k.Read("time", key.time);
            k.Read("color", key.color);
            RenderResources::ReportUnread(k);
            colorOverLifetime.push_back(key);
        }
    }
    if (f.Has("sizeOverLifetime")) {
        sizeOverLifetime.clear();
        for (const Fields& k : f.Children("sizeOverLifetime")) {
            FloatKey key;
            k.Read("time", key.time);
            k.Read("value", key.value);
            RenderResources::ReportUnread(k);
            sizeOverLifetime.push_back(key);
        }
    }
    std::string picture;
    if (f.Read("texture", picture)) {
        texture = Texture::LoadFile(Resources::FilePath(picture, ".png"));
        if (!texture) f.Error("texture", "no such picture");
    }
    int s = 0;
    // Going through 32 unsigned bits avoids sign extension: -1 becomes 4294967295, not the largest
    // 64-bit value.
    if (f.Read("seed", s)) seed = std::uint64_t(std::uint32_t(s));
    if (maxParticles < 0) {
        f.Error("maxParticles", "must not be negative");
        maxParticles = 0;
    }
}

// Reserving up front keeps push_back from reallocating while the effect runs, since Emit stops at
// maxParticles. A limit raised later is reserved at the next Play.
void ParticleSystem::EnsureCapacity() {
    if (m_particles.capacity() < std::size_t(std::max(maxParticles, 0))) m_particles.reserve(std::size_t(maxParticles));
}

void ParticleSystem::Play() {
    EnsureCapacity();
    m_playing = true;
    m_time = 0;
    m_emitDebt = 0;
    // Bursts at time 0 fire at once, so a one-shot effect shows in the frame it is played.
    for (const auto& b : bursts)
        if (b.time <= 0) Emit(b.count);
}

void ParticleSystem::Stop() {
    m_playing = false;
}

void ParticleSystem::Clear() {
    m_particles.clear();
}

void ParticleSystem::Emit(int count) {
    if (!m_seeded) Awake();
    // Room is checked before each particle: with 95 alive of 100, a count of 10 makes 5 and the
    // rest are dropped, not owed.
    for (int i = 0; i < count && int(m_particles.size()) < maxParticles; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    Random::Stream& r = m_random;
    Vector3 pos{0, 0, 0}, dir{0, 0, 1};
    auto unitSphere = [&r] {
        // A uniform z with a uniform angle spreads directions evenly over the sphere's surface.
        // The max keeps rounding from handing sqrt a negative number.
        const float z = r.Range(-1, 1), a = r.Range(0, 6.2831853f), s = std::sqrt(std::max(0.0f, 1 - z * z));
        return Vector3{s * std::cos(a), s * std::sin(a), z};
    };
    switch (shape) {
        case EmitterShape::Point:
            dir = unitSphere();
            break;
        case EmitterShape::Sphere:
            dir = unitSphere();
            // The cube root fills the volume evenly: half the radius holds an eighth of the
            // volume, and a draw of 0.125 lands exactly there.
            pos = dir * (radius * std::cbrt(r.Value()));
            break;
        // Box leaves dir at its initial value, so its particles all start along the emitter's +z.
        case EmitterShape::Box:
            pos = {r.Range(-0.5f, 0.5f) * boxSize.x, r.Range(-0.5f, 0.5f) * boxSize.y,
                   r.Range(-0.5f, 0.5f) * boxSize.z};
            break;
        case EmitterShape::Cone: {
            // The square root spreads points evenly over the base disc instead of crowding its
            // centre.
            const float a = r.Range(0, 6.2831853f), d = std::sqrt(r.Value());
            const Vector2 radial{std::cos(a) * d, std::sin(a) * d};
            pos = {radial.x * radius, radial.y * radius, 0};
            // Tilt grows with distance from the axis: at 25 degrees, a particle halfway out leans
            // 12.5 and one at the centre goes straight along +z. The 1e-6 below avoids dividing by
            // zero at that centre.
            const float tilt = glm::radians(coneAngle) * d;
            dir = glm::normalize(Vector3{radial.x / std::max(d, 1e-6f) * std::sin(tilt),
                                         radial.y / std::max(d, 1e-6f) * std::sin(tilt), std::cos(tilt)});
            break;
        }
    }
    Particle p;
    // The floor keeps age / lifetime, which the curves are read at, from dividing by zero.
    p.lifetime = std::max(r.Range(startLifetime.min, startLifetime.max), 1e-4f);
    p.size = r.Range(startSize.min, startSize.max);
    p.color = Mix(startColor, startColor2, r.Value());
    Vector3 vel = dir * r.Range(startSpeed.min, startSpeed.max);
    // World particles are converted once, at birth, and so ignore later moves of the emitter.
    // Local ones are converted in WorldPosition and follow it.
    if (simulationSpace == SimulationSpace::World) {
        const Transform& t = transform();
        pos = t.TransformPoint(pos);
        vel = t.TransformDirection(vel);
    }
    p.position = pos;
    p.velocity = vel;
    m_particles.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    Vector3 g = gravity;
    // Gravity is given in world axes. It is turned into the emitter's axes at every step, so
    // particles still fall downwards while the emitter rotates.
    if (simulationSpace == SimulationSpace::Local) g = transform().InverseTransformDirection(g);
    for (std::size_t i = 0; i < m_particles.size();) {
        Particle& p = m_particles[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap, which makes removal cheap but does not keep the
            // order. i stays put so that the moved particle is also advanced in this step.
            p = m_particles.back();
            m_particles.pop_back();
            continue;
        }
        p.velocity += g * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    // Returning only here lets live particles play out after Stop.
    if (!m_playing) return;
    const float before = m_time;
    m_time += dt;
    // The window excludes its start, so a burst never fires in two successive steps. Bursts at
    // time 0 therefore fall to Play and to the wrap below.
    for (const auto& b : bursts)
        if (b.time > before && b.time <= m_time && b.time <= duration) Emit(b.count);
    // Carries fractions between steps: at rate 10 and dt 0.016 the debt grows by 0.16, reaches
    // 1.12 on the seventh step, emits one and keeps 0.12.
    m_emitDebt += rate * dt;
    const int n = int(m_emitDebt);
    m_emitDebt -= float(n);
    Emit(n);
    if (m_time >= duration) {
        if (!looping) {
            m_playing = false;
            return;
        }
        // Keeps the overshoot: with duration 5, a time of 5.2 becomes 0.2, and bursts up to 0.2
        // fire now because the next window starts after them. The floor avoids fmod by zero.
        m_time = std::fmod(m_time, std::max(duration, 1e-3f));
        for (const auto& b : bursts)
            if (b.time <= m_time) Emit(b.count);
    }
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
    return simulationSpace == SimulationSpace::Local ? transform().TransformPoint(p.position) : p.position;
}

Color ParticleSystem::CurrentColor(const Particle& p) const {
    // White is the neutral fallback, so an empty curve leaves the starting colour unchanged;
    // CurrentSize uses 1 likewise.
    const Color c =
        Evaluate(colorOverLifetime, p.age / p.lifetime, Color{1, 1, 1, 1}, [](const ColorKey& k) { return k.color; });
    return {p.color.r * c.r, p.color.g * c.g, p.color.b * c.b, p.color.a * c.a};
}

float ParticleSystem::CurrentSize(const Particle& p) const {
    return p.size * Evaluate(sizeOverLifetime, p.age / p.lifetime, 1.0f, [](const FloatKey& k) { return k.value; });
}

}  // namespace Engine
