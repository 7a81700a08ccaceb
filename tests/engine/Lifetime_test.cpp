// The lifetime rules from every place that game code runs: destroying an object, stopping a routine and
// loading a scene, each from an update callback, from a contact callback and from the routine's own step.
// Run under the address sanitizer, a dangling object or coroutine frame shows as a report.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

enum class Place { Update, Contact, Routine };
enum class Action { DestroyObject, StopRoutine, LoadScene };

class EmptyBuilder : public SceneBuilder {
public:
    explicit EmptyBuilder(World& w) : m_world(w) {}
    float Step() override {
        m_world.CreateObject("NewRoot");
        return 1;
    }
    World& m_world;
};

/// Does the action once, from wherever it is called.
class Actor : public Component {
public:
    std::function<void(Actor&)> act;
    RoutineId routine;
    int routineSteps = 0;
    bool done = false;
    void Do() {
        if (done || !act) return;
        done = true;
        act(*this);
    }
    void Update() override {
        if (place == Place::Update) Do();
    }
    void OnTriggerEnter(Collider&) override {
        if (place == Place::Contact) Do();
    }
    Place place = Place::Update;
};

Routine Loop(Actor& self) {
    for (;;) {
        co_await NextFrame{};  // the first step runs inside StartRoutine, before its id is known
        ++self.routineSteps;
        if (self.place == Place::Routine) self.Do();
    }
}

struct Case {
    Place place;
    Action action;
};

class Lifetime : public ::testing::TestWithParam<Case> {};

TEST_P(Lifetime, TheActionTakesEffectSafelyAtTheFramesEnd) {
    const Case c = GetParam();
    Time::Reset();
    World world;
    FrameLoop loop(world);
    PhysicsWorld physics;
    loop.AddSystem(FramePhase::Physics, physics);
    world.SetSceneBuilderFactory([](World& w, Scene&, std::string_view) { return std::make_unique<EmptyBuilder>(w); });

    GameObject& object = world.CreateObject("Actor");
    object.AddComponent<BoxCollider>().SetIsTrigger(true);
    Actor& actor = object.AddComponent<Actor>();
    actor.place = c.place;
    GameObject& ball = world.CreateObject("Ball");
    ball.transform().SetPosition({0, 0, 30});
    ball.AddComponent<SphereCollider>().SetRadius(1);
    ball.AddComponent<Rigidbody>().SetIsKinematic(true);

    Handle<GameObject> handle(&object), ballHandle(&ball);
    actor.act = [&, action = c.action](Actor& self) {
        switch (action) {
            case Action::DestroyObject:
                world.Destroy(&self.gameObject());
                break;
            case Action::StopRoutine:
                self.StopRoutine(self.routine);
                break;
            case Action::LoadScene:
                world.LoadScene("Next");
                break;
        }
        self.gameObject().transform().SetPosition({0, 1, 0});  // still valid until the frame's end
    };
    actor.routine = actor.StartRoutine(Loop(actor));
    for (int i = 0; i < 5; ++i) loop.RunFrame(1.0f / 60, 0, {}, false);
    // Into the trigger: the contact callback fires next frame (unless a scene load took the ball already).
    if (GameObject* b = ballHandle.Get()) b->transform().SetPosition({0, 0, 0});
    for (int i = 0; i < 5; ++i) loop.RunFrame(1.0f / 60, 0, {}, false);

    switch (c.action) {
        case Action::DestroyObject:
            EXPECT_FALSE(handle);
            EXPECT_EQ(world.RoutineCount(), 0u);  // the routine died with its owner
            break;
        case Action::StopRoutine: {
            ASSERT_TRUE(handle);
            const int steps = actor.routineSteps;
            loop.RunFrame(1.0f / 60, 0, {}, false);
            EXPECT_EQ(actor.routineSteps, steps);
            EXPECT_EQ(world.RoutineCount(), 0u);
            break;
        }
        case Action::LoadScene:
            EXPECT_FALSE(handle);
            EXPECT_NE(world.Find("NewRoot"), nullptr);
            EXPECT_EQ(world.RoutineCount(), 0u);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryPlaceAndAction, Lifetime,
    ::testing::Values(Case{Place::Update, Action::DestroyObject}, Case{Place::Update, Action::StopRoutine},
                      Case{Place::Update, Action::LoadScene}, Case{Place::Contact, Action::DestroyObject},
                      Case{Place::Contact, Action::StopRoutine}, Case{Place::Contact, Action::LoadScene},
                      Case{Place::Routine, Action::DestroyObject}, Case{Place::Routine, Action::StopRoutine},
                      Case{Place::Routine, Action::LoadScene}));

}  // namespace
}  // namespace Engine
