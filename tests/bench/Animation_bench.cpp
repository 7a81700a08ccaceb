// The animation share of a frame: 100 playing animators in a scene of 2,000 objects, and the whole frame of
// that scene through the frame loop. Allocations are counted by replacing the global operator new, and
// reported per frame once warm (the target is none).
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdlib>
#include <new>

#include "AllocationCounter.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Spinner.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

constexpr int kObjects = 2000;
constexpr int kAnimators = 100;

// Two states driven by the integer "state": 2 leads to Run and any other value back to Idle, each
// over a 0.1 second blend. Track paths start at the animator's object and must match the names of
// the children built in Scene2000. Between them the clips move, turn and switch objects on and
// off, and each Run loop of half a second sends two Step events.
constexpr const char* kDinoGraph = R"({
  "parameters": [ { "name": "state", "type": "int" }, { "name": "speedScale", "type": "float", "default": 1 } ],
  "entry": "Idle",
  "states": [
    { "name": "Idle", "loop": true, "clip": { "length": 2, "loop": true, "tracks": [
      { "path": "Body", "property": "position", "interpolation": "smooth",
        "keys": [[0, [0, 0, 0]], [1, [0, 0.3, 0]], [2, [0, 0, 0]]] },
      { "path": "Body/Head/Eyes", "property": "active", "keys": [[0, true], [1.8, false], [1.9, true]] } ] } },
    { "name": "Run", "loop": true, "speedParameter": "speedScale", "clip": { "length": 0.5, "loop": true,
      "tracks": [
        { "path": "Body", "property": "position", "interpolation": "smooth",
          "keys": [[0, [0, 0, 0]], [0.25, [0, 0.6, 0]], [0.5, [0, 0, 0]]] },
        { "path": "Body/Tail", "property": "rotation", "interpolation": "smooth",
          "keys": [[0, [0, -20, 0]], [0.25, [0, 20, 0]], [0.5, [0, -20, 0]]] },
        { "path": "Body/Head", "property": "rotation", "keys": [[0, [5, 0, 0]], [0.25, [-5, 0, 0]], [0.5, [5, 0, 0]]] },
        { "path": "Body/LegL", "property": "rotation", "keys": [[0, [30, 0, 0]], [0.25, [-30, 0, 0]], [0.5, [30, 0, 0]]] },
        { "path": "Body/LegR", "property": "rotation", "keys": [[0, [-30, 0, 0]], [0.25, [30, 0, 0]], [0.5, [-30, 0, 0]]] } ],
      "events": [ { "time": 0.1, "method": "Step", "argument": "L" }, { "time": 0.35, "method": "Step", "argument": "R" } ] } } ],
  "transitions": [
    { "from": "Idle", "to": "Run", "duration": 0.1, "conditions": [ { "parameter": "state", "mode": "Equals", "value": 2 } ] },
    { "from": "Run", "to": "Idle", "duration": 0.1, "conditions": [ { "parameter": "state", "mode": "NotEqual", "value": 2 } ] } ] })";

/// Takes the footstep events, as a game component would.
class StepCounter : public Component {
public:
    bool OnMessage(std::string_view method, std::string_view) override {
        // False tells the sender that the message was not taken here; only Step is counted.
        if (method != "Step") return false;
        ++steps;
        return true;
    }
    long steps = 0;
};

// The scene both benchmarks share. The world is declared first because the loop is built on it,
// and it is destroyed last. The animator pointers are not owned here; they point to components
// that live in the world.
struct Scene2000 {
    World world;
    FrameLoop loop{world};
    AnimationSystem system;
    std::vector<Animator*> animators;
    int frame = 0;

    Scene2000() {
        // The clock is global, so each benchmark starts it afresh.
        Time::Reset();
        loop.AddSystem(FramePhase::Animate, system);
        // Parsed once and given to all the animators.
        auto controller = AnimatorController::FromJson(nlohmann::json::parse(kDinoGraph), "bench");
        int made = 0;
        for (int i = 0; i < kAnimators; ++i) {
            GameObject& dino = world.CreateObject("Dino");
            // Kept inactive while it is put together, so that the animator first becomes active
            // with its children and its controller in place.
            dino.SetActive(false);
            GameObject& body = world.CreateObject("Body", &dino);
            GameObject& head = world.CreateObject("Head", &body);
            world.CreateObject("Eyes", &head);
            world.CreateObject("Tail", &body);
            world.CreateObject("LegL", &body);
            world.CreateObject("LegR", &body);
            world.CreateObject("Shadow", &dino);
            dino.AddComponent<StepCounter>();
            auto& animator = dino.AddComponent<Animator>();
            animator.SetController(controller);
            dino.SetActive(true);
            animators.push_back(&animator);
            // The dino itself and its seven descendants. A hundred of them make 800 objects, which
            // leaves 1,200 for the loop below.
            made += 8;
        }
        // The rest of the course: coins that spin and still scenery.
        for (int i = 0; made < kObjects; ++i, ++made) {
            GameObject& o = world.CreateObject(i % 6 == 0 ? "Coin" : "Prop");
            // Every sixth of the 1,200 is a coin, so 200 objects spin and 1,000 stay still.
            if (i % 6 == 0) o.AddComponent<Spinner>();
        }
    }

    /// What the character code does every frame: a state and a speed for each animator.
    void SetParameters() {
        // Hashed once and kept, so that the frames being timed do not pay for it.
        static const int kState = Animator::StringToHash("state");
        static const int kSpeed = Animator::StringToHash("speedScale");
        for (std::size_t i = 0; i < animators.size(); ++i) {
            // Each animator idles for 90 frames and then runs for 180, with neighbours shifted by
            // a third of the cycle. Animator 0 idles in frames 0 to 89 and animator 1 in frames
            // 180 to 269, so about a third idle at any time and transitions keep happening.
            animators[i]->SetInteger(kState, (frame / 90 + int(i)) % 3 == 0 ? 0 : 2);
            // Five speeds, from 1.0 to 1.4, keep the run clips from all staying in step.
            animators[i]->SetFloat(kSpeed, 1.0f + 0.1f * float(i % 5));
        }
        ++frame;
    }
};

void BM_AnimatorsInA2000ObjectScene(benchmark::State& state) {
    Scene2000 scene;
    // The parameters repeat every 270 frames, so 600 frames cover the cycle more than twice. The
    // system is advanced directly and not through the loop, which keeps the rest of the frame out
    // of the time.
    for (int i = 0; i < 600; ++i) {  // warm: every state, transition and event has been through once
        scene.SetParameters();
        scene.system.Advance(1.0f / 60, 1.0f / 60);
    }
    // Read after warming, so building the scene and first-time growth are not counted.
    const long before = AllocationCounter::Count();
    long frames = 0;
    for (auto _ : state) {
        scene.SetParameters();
        scene.system.Advance(1.0f / 60, 1.0f / 60);
        ++frames;
    }
    // Divided as doubles, so a single allocation in many frames still shows as a fraction and is
    // not rounded to 0.
    state.counters["allocs/frame"] = double(AllocationCounter::Count() - before) / double(frames);
    state.counters["animators"] = double(scene.system.AnimatorCount());
}
BENCHMARK(BM_AnimatorsInA2000ObjectScene)->Unit(benchmark::kMicrosecond);

/// The engine's frame over a course-sized scene: 2,000 objects, 100 playing animators, 600 colliders of which
/// 20 move (kinematic, like the queue's members), and what the cameras see, computed as in play.
void BM_WholeFrameOf2000ObjectsWith600CollidersAnd100Animators(benchmark::State& state) {
    Scene2000 scene;
    // Both systems are handed to the scene's loop, so they have to exist for as long as frames are
    // run.
    PhysicsWorld physics;
    RenderWorld renderWorld;
    scene.loop.AddSystem(FramePhase::Physics, physics);
    scene.loop.AddSystem(FramePhase::Animate, renderWorld);
    GameObject& camera = scene.world.CreateObject("Camera");
    camera.AddComponent<Camera>();
    camera.transform().SetPosition({-60, 40, 0});
    camera.transform().LookAt({100, 0, 0});
    std::vector<Transform*> movers;
    // These 600 and the camera come on top of the 2,000 objects of the shared scene.
    for (int i = 0; i < 600; ++i) {
        GameObject& o = scene.world.CreateObject(i < 20 ? "Mover" : "Rock");
        // Ten rows of 60, with 25 between columns and 5 between rows. Object 75 is in column 15 of
        // row 1, so it stands at x 375 and z -20.
        o.transform().SetPosition({float(i % 60) * 25.0f, 0, float(i / 60) * 5.0f - 25.0f});
        if (i < 20) {
            o.AddComponent<SphereCollider>().SetRadius(3);
            o.AddComponent<Rigidbody>().SetIsKinematic(true);
            movers.push_back(&o.transform());
        } else {
            // One box in three is a trigger, so the movers meet both kinds.
            o.AddComponent<BoxCollider>().SetIsTrigger(i % 3 == 0);
        }
    }
    auto move = [&] {
        // The movers go forward one unit a frame in five lanes and jump back after 600 frames. At
        // frame 650, mover 7 is at x 50 + 42 = 92 in the lane at z 0.
        for (std::size_t i = 0; i < movers.size(); ++i)
            movers[i]->SetPosition({float(scene.frame % 600) + float(i) * 6.0f, 3, float(i % 5) * 8.0f - 16.0f});
    };
    // 1,200 frames are two whole sweeps of the movers, so the second already repeats the path of
    // the first.
    for (int i = 0; i < 1200; ++i) {  // warm: every contact pair has begun and ended once
        scene.SetParameters();
        move();
        scene.loop.RunFrame(1.0f / 60, 0, {}, false);
    }
    const long before = AllocationCounter::Count();
    long frames = 0;
    for (auto _ : state) {
        scene.SetParameters();
        // Follows SetParameters, which raises the frame number that the positions are worked out
        // from; without that call the movers would stand still.
        move();
        scene.loop.RunFrame(1.0f / 60, 0, {}, false);
        ++frames;
    }
    state.counters["allocs/frame"] = double(AllocationCounter::Count() - before) / double(frames);
    // The number of contacts after the last frame, not an average over the run.
    state.counters["contacts"] = double(physics.ContactCount());
}
BENCHMARK(BM_WholeFrameOf2000ObjectsWith600CollidersAnd100Animators)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Engine

BENCHMARK_MAIN();
