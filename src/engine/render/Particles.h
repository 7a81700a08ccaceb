#pragma once
/// Particle systems: sparks, chips, petals, bubbles, embers. An emitter shape throws particles at a rate and
/// in bursts; each lives a while, falls with gravity, and changes colour and size over its life. Simulation
/// runs in the Animate phase (RenderWorld) whether or not frames are drawn, draws from its own random stream
/// (never the game's), and allocates nothing once its capacity is set. Drawn as camera-facing soft discs (or
/// the texture), additive or alpha-blended.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class EmitterShape { Point, Sphere, Box, Cone };
/// Local: particles move with the emitter's object. World: once emitted they stay where they were thrown.
enum class SimulationSpace { Local, World };

struct FloatRange {
    float min = 0, max = 0;
};

/// A key of a curve over a particle's life; time 0 is birth, 1 death. Between keys values blend linearly.
struct ColorKey {
    float time = 0;
    Color color;
};
struct FloatKey {
    float time = 0;
    float value = 1;
};

struct ParticleBurst {
    float time = 0;  ///< Seconds into each cycle.
    int count = 10;
};

struct Particle {
    Vector3 position{0, 0, 0};    ///< In the simulation space.
    Vector3 velocity{0, 0, 0};    ///< World units a second, in the simulation space.
    float age = 0, lifetime = 1;  ///< Seconds.
    float size = 1;               ///< Diameter, world units.
    Color color;
};

class ParticleSystem : public Component {
public:
    float duration = 5;  ///< Seconds of one cycle.
    bool looping = true;
    bool playOnAwake = true;  ///< Plays each time the object becomes active.
    int maxParticles = 100;   ///< Capacity; more are not emitted.
    FloatRange startLifetime{1, 1.5f};
    FloatRange startSpeed{20, 30};
    FloatRange startSize{2, 3};
    /// Each particle starts at a random blend of the two.
    Color startColor{1, 1, 1, 1};
    Color startColor2{1, 1, 1, 1};
    Vector3 gravity{0, 0, 0};  ///< World units a second squared; the world's is about (0, -98, 0).
    float rate = 10;           ///< Particles a second while playing.
    std::vector<ParticleBurst> bursts;
    EmitterShape shape = EmitterShape::Cone;
    float radius = 1;          ///< Sphere radius, cone base radius; world units.
    Vector3 boxSize{1, 1, 1};  ///< Box emitter's full size.
    float coneAngle = 25;      ///< Degrees from +z.
    SimulationSpace simulationSpace = SimulationSpace::Local;
    std::vector<ColorKey> colorOverLifetime;  ///< Multiplies the start colour; empty: constant.
    std::vector<FloatKey> sizeOverLifetime;   ///< Multiplies the start size; empty: constant.
    BlendMode blend = BlendMode::Additive;    ///< Additive or Transparent.
    TexturePtr texture;                       ///< Null: a soft round disc.
    std::uint64_t seed = 0;                   ///< 0: the next seed of the look stream.

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LoadFields(const Fields& fields) override;

    /// Starts a cycle from its beginning and emits from now on. Particles alive stay.
    void Play();
    /// Stops emitting; live particles play out.
    void Stop();
    /// Removes every live particle.
    void Clear();
    /// Emitting: between Play and Stop, or until the end of a cycle that does not loop.
    bool IsPlaying() const { return m_playing; }
    /// Playing, or particles still alive.
    bool IsAlive() const { return m_playing || !m_particles.empty(); }
    /// Throws count particles now (within capacity).
    void Emit(int count);
    /// Advances by dt seconds: ages, moves and removes particles, then emits.
    void Simulate(float dt);

    std::size_t ParticleCount() const { return m_particles.size(); }
    const std::vector<Particle>& particles() const { return m_particles; }
    /// Seconds into the present cycle.
    float time() const { return m_time; }
    /// A particle's world position.
    Vector3 WorldPosition(const Particle& p) const;
    /// A particle's present colour and size, the curves applied.
    Color CurrentColor(const Particle& p) const;
    float CurrentSize(const Particle& p) const;

private:
    void EnsureCapacity();
    void EmitOne();

    std::vector<Particle> m_particles;
    Random::Stream m_random;
    bool m_seeded = false;
    bool m_playing = false;
    float m_time = 0;
    float m_emitDebt = 0;  ///< Fraction of a particle owed by the rate.
};

}  // namespace Engine
