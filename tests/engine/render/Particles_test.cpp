/*
 * Runs particle systems at a fixed 60 frames a second and checks their counts, curves, coordinate
 * spaces and loading from JSON. The fixture adds the render world to the loop's Animate phase, so
 * Frames moves the particles on without drawing. Make builds a seeded system and wakes it; each
 * test then changes its settings and either runs frames or calls Emit and Simulate directly.
 * Expected counts follow from rate, lifetime and burst times, which is why the frame numbers sit
 * just past those moments.
 */
#include "engine/render/Particles.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

struct ParticleFixture : ::testing::Test {
    World world;
    FrameLoop loop{world};
    RenderWorld renderWorld;
    void SetUp() override {
        Time::Reset();
        loop.AddSystem(FramePhase::Animate, renderWorld);
    }
    ParticleSystem& Make(std::uint64_t seed) {
        GameObject& o = world.CreateObject("Fx", nullptr, true);
        auto& p = o.AddComponent<ParticleSystem>();
        p.seed = seed;
        p.shape = EmitterShape::Sphere;
        p.startLifetime = {0.5f, 1.0f};
        p.gravity = {0, -98, 0};
        // The object is woken last, so that the system already has its seed, shape and lifetimes
        // when it starts.
        world.Wake(o);
        return p;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop.RunFrame(1.0f / 60, 0, {}, false);
    }
};

TEST_F(ParticleFixture, RateLifetimeAndDeterminismWithoutTouchingTheGameRandom) {
    Random::Seed(7);
    const float before = Random::Value();
    // Seeding again rewinds the game's generator. If the particles drew from it during the frames
    // below, the next value would no longer equal the one kept in before.
    Random::Seed(7);
    ParticleSystem& a = Make(42);
    ParticleSystem& b = Make(42);
    a.rate = b.rate = 60;
    Frames(30);
    // 60 a second for half a second, none old enough to die (lifetimes 0.5 to 1 s).
    EXPECT_NEAR(double(a.ParticleCount()), 30, 1);
    ASSERT_EQ(a.ParticleCount(), b.ParticleCount());
    for (std::size_t i = 0; i < a.ParticleCount(); ++i) {
        // Equal seeds must give equal particles to the last bit, hence no tolerance here.
        EXPECT_EQ(a.particles()[i].position, b.particles()[i].position);
        EXPECT_EQ(a.particles()[i].lifetime, b.particles()[i].lifetime);
    }
    EXPECT_EQ(Random::Value(), before) << "particles never draw from the game's source";

    // Steady state: births balance deaths below the capacity, and the buffer never grows.
    const std::size_t capacity = a.particles().capacity();
    // Four seconds is several lifetimes. With 60 births a second and no life longer than 1 s, at
    // most about 60 are alive, and one more is allowed for rounding.
    Frames(240);
    EXPECT_GT(a.ParticleCount(), 20u);
    EXPECT_LE(a.ParticleCount(), 61u);
    EXPECT_EQ(a.particles().capacity(), capacity);
    for (const Particle& p : a.particles()) EXPECT_LT(p.age, p.lifetime);

    a.Stop();
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_TRUE(a.IsAlive());
    // 61 frames last a little over one second, the longest lifetime, so the last particle born
    // before Stop has died too.
    Frames(61);
    EXPECT_EQ(a.ParticleCount(), 0u) << "stopped: the live ones play out within their lifetime";
    EXPECT_FALSE(a.IsAlive());
}

TEST_F(ParticleFixture, BurstsCapacityOneShotAndGravity) {
    ParticleSystem& p = Make(3);
    p.rate = 0;
    p.looping = false;
    p.duration = 1;
    p.maxParticles = 25;
    p.startSpeed = {0, 0};
    p.startLifetime = {5, 5};
    // Each burst is a time and a count. Of the 30 due at 0.5 s, 15 find room beside the first 10
    // under the capacity of 25. Lifetimes of 5 s keep deaths from making space.
    p.bursts = {{0, 10}, {0.5f, 30}};
    p.Play();
    EXPECT_EQ(p.ParticleCount(), 10u) << "a burst at time 0 shows at once";
    Frames(31);
    EXPECT_EQ(p.ParticleCount(), 25u) << "the second burst is cut at the capacity";
    const float y0 = p.particles()[0].velocity.y;
    // 31 + 30 frames pass the cycle's one second. Half a second of gravity at -98 changes the
    // speed by about -49, beyond the 40 asked for below.
    Frames(30);
    EXPECT_FALSE(p.IsPlaying()) << "a cycle that does not loop ends";
    EXPECT_LT(p.particles()[0].velocity.y, y0 - 40) << "gravity pulls";
    p.Clear();
    EXPECT_EQ(p.ParticleCount(), 0u);

    // A looping cycle fires its bursts again.
    p.looping = true;
    p.maxParticles = 100;
    p.Play();
    // 61 frames reach into the second cycle: 10 at the start, 30 at half a second and 10 more
    // after the wrap. The capacity of 100 no longer cuts any.
    Frames(61);
    EXPECT_EQ(p.ParticleCount(), 10u + 30u + 10u);
}

TEST_F(ParticleFixture, CurvesAndSpaces) {
    ParticleSystem& p = Make(9);
    p.playOnAwake = false;
    // Make has already woken the system, so it is halted and emptied here; the one particle
    // emitted below is then the first in the buffer.
    p.Stop();
    p.Clear();
    p.colorOverLifetime = {{0, {1, 1, 1, 1}}, {1, {1, 0, 0, 0}}};
    p.sizeOverLifetime = {{0, 1}, {0.5f, 3}, {1, 0}};
    p.startSize = {2, 2};
    p.startLifetime = {1, 1};
    p.startColor = p.startColor2 = {1, 1, 1, 1};
    p.startSpeed = {0, 0};
    p.gravity = {0, 0, 0};
    p.simulationSpace = SimulationSpace::Local;
    p.Emit(1);
    // Half of a one second life. The size curve gives 3 there, times the start size 2 makes 6, and
    // green and alpha are halfway from 1 to 0.
    p.Simulate(0.5f);
    const Particle& q = p.particles()[0];
    EXPECT_FLOAT_EQ(p.CurrentSize(q), 6);
    EXPECT_NEAR(p.CurrentColor(q).g, 0.5f, 1e-5f);
    EXPECT_NEAR(p.CurrentColor(q).a, 0.5f, 1e-5f);
    // Local particles ride along with their object; world ones stay put.
    const Vector3 before = p.WorldPosition(q);
    p.transform().Translate({100, 0, 0});
    EXPECT_NEAR(p.WorldPosition(q).x, before.x + 100, 1e-3f);
    p.simulationSpace = SimulationSpace::World;
    // The reference q points into the particle buffer, so it must not be used from here on; the
    // new particle is fetched afresh.
    p.Clear();
    p.Emit(1);
    const Vector3 thrown = p.WorldPosition(p.particles()[0]);
    p.transform().Translate({100, 0, 0});
    EXPECT_EQ(p.WorldPosition(p.particles()[0]), thrown);
}

TEST_F(ParticleFixture, LoadsFieldsAndNamesBadOnes) {
    const auto json = nlohmann::json::parse(R"({
        "duration": 2, "looping": false, "maxParticles": 40, "startLifetime": [0.2, 0.4], "startSpeed": 15,
        "startColor": "#ff8000", "gravity": [0, -50, 0], "rate": 5, "shape": "Box", "boxSize": [4, 1, 4],
        "simulationSpace": "World", "blend": "Transparent",
        "bursts": [{"time": 0.5, "count": 12}],
        "colorOverLifetime": [{"time": 0, "color": "#ffffff"}, {"time": 1, "color": "#ffffff00"}],
        "sizeOverLifetime": [{"time": 0, "value": 1}, {"time": 1, "value": 0, "typo": 1}],
        "seed": 5
    })");
    GameObject& o = world.CreateObject("Fx");
    auto& p = o.AddComponent<ParticleSystem>();
    Log::ResetCounts();
    const Fields f(json, "Prefab/Effect/chips.json", "components.ParticleSystem");
    p.LoadFields(f);
    EXPECT_EQ(Log::ErrorCount(), 1) << "the unknown key inside a curve key";
    // The keys of the component itself were all read; the one error comes from the stray key
    // nested in the size curve.
    EXPECT_TRUE(f.UnreadKeys().empty());
    EXPECT_FALSE(p.looping);
    EXPECT_EQ(p.maxParticles, 40);
    // A pair gives the two ends of a range, and a lone number such as startSpeed is accepted in
    // its place.
    EXPECT_FLOAT_EQ(p.startLifetime.max, 0.4f);
    EXPECT_FLOAT_EQ(p.startSpeed.min, 15);
    // One colour in the file fills both start colours, so there is no spread between them.
    EXPECT_FLOAT_EQ(p.startColor2.g, p.startColor.g);
    EXPECT_EQ(p.shape, EmitterShape::Box);
    EXPECT_EQ(p.simulationSpace, SimulationSpace::World);
    EXPECT_EQ(p.blend, BlendMode::Transparent);
    ASSERT_EQ(p.bursts.size(), 1u);
    EXPECT_EQ(p.bursts[0].count, 12);
    EXPECT_EQ(p.colorOverLifetime.size(), 2u);
    EXPECT_EQ(p.seed, 5u);

    const auto bad = nlohmann::json::parse(R"({"shape": "Donut", "startSize": "big"})");
    Log::ResetCounts();
    p.LoadFields(Fields(bad, "x.json", "p"));
    // One error for the shape name that does not exist and one for text where a size is due.
    EXPECT_EQ(Log::ErrorCount(), 2);
    Log::ResetCounts();
}

}  // namespace
}  // namespace Engine
