// One physics step of a running course: 580 fixed colliders (pick-ups, hazards, edges) and a queue of 20
// moving bodies (the head's kinematic capsule and 19 dinosaurs posed by the game, every axis frozen).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/World.h"

namespace {

using namespace Engine;

// Values run on from 8, so kHead is 8 and kShot is 18. They must stay below 32, the range
// SetContentLayers clears.
enum Layer { kHead = 8, kBody, kJoin, kPickup, kNear, kHazard, kCreature, kRam, kEdge, kTree, kShot };

void SetContentLayers(PhysicsWorld& physics) {
    // Every pair is cleared first, so only the pairs listed below can meet. Body with Body is not
    // among them, so the dinosaurs of the queue do not collide with each other.
    for (int a = 0; a < 32; ++a)
        for (int b = 0; b < 32; ++b) physics.SetLayersMeet(a, b, false);
    const std::pair<int, int> meets[] = {
        {kHead, kJoin},         {kHead, kPickup},   {kHead, kNear},    {kBody, kHazard},     {kBody, kCreature},
        {kBody, kEdge},         {kBody, kTree},     {kJoin, kShot},    {kHazard, kCreature}, {kHazard, kRam},
        {kCreature, kCreature}, {kCreature, kEdge}, {kCreature, kRam}, {kRam, kTree},
    };
    for (auto [a, b] : meets) physics.SetLayersMeet(a, b, true);
}

void BM_PhysicsStepOfACourse(benchmark::State& state) {
    World world;
    PhysicsWorld physics;
    physics.SetGravity({0, -98.1f, 0});
    SetContentLayers(physics);
    // The fixed seed gives the same sideways scatter in every run, which keeps timings comparable.
    Random::Stream random(7);
    constexpr float kLength = 6000;  // units of course
    constexpr int kFixed = 580, kMoving = 20;
    for (int i = 0; i < kFixed; ++i) {
        GameObject& o = world.CreateObject("Fixed");
        // Colliders stand about 10.3 units apart (6000 / 580), the last one near x = 5990.
        o.transform().SetPosition({kLength * float(i) / kFixed, 0, random.Range(-20.0f, 20.0f)});
        switch (i % 4) {
            case 0:  // coins and meat
                o.SetLayer(kPickup);
                o.AddComponent<SphereCollider>().SetIsTrigger(true);
                break;
            case 1:  // proximity triggers
                o.SetLayer(kNear);
                o.AddComponent<BoxCollider>().SetSize({10, 10, 40});
                o.GetComponent<BoxCollider>()->SetIsTrigger(true);
                break;
            case 2:  // rocks
                o.SetLayer(kHazard);
                o.AddComponent<BoxCollider>().SetSize({3, 3, 3});
                break;
            default:  // trees and edges
                // Only odd i with i % 4 == 3 get here, so trees and edges alternate: 3 is a tree,
                // 7 an edge, 11 a tree.
                o.SetLayer(i % 8 == 3 ? kTree : kEdge);
                o.AddComponent<CapsuleCollider>().SetHeight(8);
                break;
        }
    }
    std::vector<Transform*> queue;
    for (int i = 0; i < kMoving; ++i) {
        GameObject& o = world.CreateObject(i == 0 ? "Head" : "Dino");
        o.SetLayer(i == 0 ? kHead : kBody);
        auto& capsule = o.AddComponent<CapsuleCollider>();
        capsule.SetRadius(1.5f);
        capsule.SetHeight(6);
        capsule.SetDirection(0);
        auto& rb = o.AddComponent<Rigidbody>();
        rb.SetMass(300);
        if (i == 0)
            rb.SetIsKinematic(true);
        else
            rb.SetConstraints(RigidbodyConstraints::FreezeAll);
        queue.push_back(&o.transform());
    }
    constexpr float kDt = 1.0f / 60, kSpeed = 70;
    float head = 0, t = 0;
    // Poses the whole queue, then steps the physics once, so each step sees bodies that have all
    // moved.
    auto frame = [&] {
        head += kSpeed * kDt;
        t += kDt;
        // The head covers about 1.17 units a frame and starts again after some 5,140 frames. The
        // clock t runs on, so the sway does not restart with it.
        if (head > kLength) head = 0;
        for (int i = 0; i < kMoving; ++i)
            queue[std::size_t(i)]->SetPosition({head - 6.0f * float(i), 0, 10.0f * std::sin(t - 0.1f * float(i))});
        physics.Step(kDt);
    };
    // 300 frames are five seconds of play and bring the head to about x = 350 before timing
    // starts.
    for (int i = 0; i < 300; ++i) frame();  // warm: pools and pair caches grown
    for (auto _ : state) frame();
    // Read once after the loop, so it is the count at the last step and not an average.
    state.counters["contacts"] = double(physics.ContactCount());
}
BENCHMARK(BM_PhysicsStepOfACourse)->Unit(benchmark::kMicrosecond);

}  // namespace
