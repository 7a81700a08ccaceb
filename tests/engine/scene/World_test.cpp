/*
 * Steps a World through a FrameLoop and checks when callbacks, routines, destruction and scene
 * swaps take effect. Recorder components append to the shared g_calls list, which the fixture
 * clears before a test, and the tests compare its contents and order. Destroy and LoadScene may be
 * called in the middle of an update, but objects go and scenes change at the frame's end, so
 * checks often stand on both sides of a Frame call. The later tests plug in small scene builders
 * that report progress, or failure, from Step.
 */
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/FrameLoop.h"

namespace Engine {
namespace {

// Entries read tag:Callback in call order. Recorders may share a tag, and the scene test counts
// them that way.
std::vector<std::string> g_calls;

class Recorder : public Component {
public:
    explicit Recorder(std::string tag = "") : m_tag(std::move(tag)) {}
    void Awake() override { g_calls.push_back(m_tag + ":Awake"); }
    void OnEnable() override { g_calls.push_back(m_tag + ":OnEnable"); }
    void Start() override { g_calls.push_back(m_tag + ":Start"); }
    void Update() override {
        g_calls.push_back(m_tag + ":Update");
        // The hook runs after the entry is written, so an update that throws or destroys its own
        // object is still on record. Calling an empty std::function would throw, hence the check.
        if (onUpdate) onUpdate(*this);
    }
    void OnDisable() override { g_calls.push_back(m_tag + ":OnDisable"); }
    void OnDestroy() override { g_calls.push_back(m_tag + ":OnDestroy"); }
    std::function<void(Recorder&)> onUpdate;
    std::string m_tag;
};

struct Fixture : ::testing::Test {
    World world;
    FrameLoop loop{world};
    void SetUp() override {
        g_calls.clear();
        Time::Reset();
    }
    void Frame() { loop.RunFrame(1.0f / 60, 0, {}, false); }
};

TEST_F(Fixture, CallbacksRunInOrderAndDestructionWaitsForFrameEnd) {
    GameObject& a = world.CreateObject("A");
    a.AddComponent<Recorder>("a");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    Frame();
    EXPECT_EQ(g_calls.back(), "a:Update");
    // Entries 0 and 1 came from AddComponent; Start waited for the first frame and ran ahead of
    // Update.
    EXPECT_EQ(g_calls[2], "a:Start");

    g_calls.clear();
    Handle<GameObject> handle(&a);
    world.Destroy(&a);
    EXPECT_TRUE(handle);  // still there until the frame ends
    Frame();
    EXPECT_FALSE(handle);
    // The list was cleared before Destroy, so it would also show an a:Update from the frame that
    // followed; there must be none.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:OnDisable", "a:OnDestroy"}));
}

TEST_F(Fixture, InactiveObjectsWakeWhenFirstActive) {
    GameObject& parent = world.CreateObject("P");
    parent.SetActive(false);
    GameObject& child = world.CreateObject("C", &parent);
    child.AddComponent<Recorder>("c");
    // The child itself was never switched off. Its inactive parent is enough to hold back even
    // Awake.
    EXPECT_TRUE(g_calls.empty());
    parent.SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
    parent.SetActive(false);
    EXPECT_EQ(g_calls.back(), "c:OnDisable");
    EXPECT_EQ(world.Find("P/C"), nullptr);  // inactive objects are not found
}

TEST_F(Fixture, DestroyFromInsideUpdateOfAnotherAndOfItself) {
    GameObject& a = world.CreateObject("A");
    GameObject& b = world.CreateObject("B");
    auto& ra = a.AddComponent<Recorder>("a");
    b.AddComponent<Recorder>("b");
    Handle<GameObject> hb(&b);
    // The hook destroys b before b has had its turn, then its own object while that object's
    // Update is still running, so the memory must stay valid until the callback returns.
    ra.onUpdate = [&](Recorder& self) {
        world.Destroy(hb.Get());
        world.Destroy(&self.gameObject());
    };
    Frame();
    // b is switched off at once, so it does not update in the frame of its destruction.
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "b:Update"), 0);
    EXPECT_FALSE(hb);
    EXPECT_EQ(world.ActiveScene().roots().size(), 0u);
}

// The parameters are references kept in the coroutine's frame, so the caller's variables must
// outlive the routine.
Routine Counter(int& n, World& world, GameObject*& toKill) {
    ++n;  // the first step runs inside StartRoutine
    co_await NextFrame{};
    ++n;
    co_await Seconds{0.05f};
    ++n;
    if (toKill) world.Destroy(toKill);
    co_await EndOfFrame{};
    ++n;
}

TEST_F(Fixture, RoutinesStepAndDieWithTheirOwner) {
    GameObject& a = world.CreateObject("A");
    auto& r = a.AddComponent<Recorder>("a");
    int n = 0;
    GameObject* kill = &a;
    r.StartRoutine(Counter(n, world, kill));
    EXPECT_EQ(n, 1);
    Frame();
    EXPECT_EQ(n, 2);
    // The wait of 0.05 s is three frames of 1/60 s; five leave room for rounding and for a wrong
    // resume after the kill to show up as n == 4.
    for (int i = 0; i < 5; ++i) Frame();
    // It destroyed its own owner and then asked to go on at the frame's end: it must not run again.
    EXPECT_EQ(n, 3);
    EXPECT_EQ(world.RoutineCount(), 0u);
}

// The id is taken by reference because the routine is created before StartRoutine has returned
// one. It is read only after the first suspension, when the caller has filled it in.
Routine StopSelf(Component& owner, RoutineId& self, int& n) {
    co_await NextFrame{};
    owner.StopRoutine(self);
    // This still runs: stopping a routine from inside its own step does not cut the step short. It
    // ends at the co_await below, so n stays at 1.
    ++n;
    co_await NextFrame{};
    ++n;
}

TEST_F(Fixture, RoutineStoppedInsideItsStepEndsAtItsNextSuspension) {
    GameObject& a = world.CreateObject("A");
    auto& r = a.AddComponent<Recorder>("a");
    int n = 0;
    RoutineId id;
    id = r.StartRoutine(StopSelf(r, id, n));
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(n, 1);
}

Routine Nested(int& n) {
    ++n;
    co_await NextFrame{};
    ++n;
}
Routine Parent(int& n) {
    // Nested runs to its first suspension at once, giving n = 1. The next frame makes it 2, and
    // the parent goes on in that same frame: 2 + 10 = 12.
    co_await Nested(n);
    n += 10;
}

TEST_F(Fixture, NestedRoutineRunsFirstStepAtOnceThenResumesParent) {
    auto& r = world.CreateObject("A").AddComponent<Recorder>("a");
    int n = 0;
    r.StartRoutine(Parent(n));
    EXPECT_EQ(n, 1);
    Frame();
    EXPECT_EQ(n, 12);
}

TEST_F(Fixture, DeactivationStopsRoutinesAndExceptionsAreContained) {
    GameObject& a = world.CreateObject("A");
    auto& r = a.AddComponent<Recorder>("a");
    int n = 0;
    r.StartRoutine(Nested(n));
    // Switching off ends the routine for good. Had switching on again revived it, the next frame
    // would have made n 2.
    a.SetActive(false);
    a.SetActive(true);
    Frame();
    EXPECT_EQ(n, 1);
    r.onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    Frame();  // logged, not thrown
    SUCCEED();
}

// Builds a scene in three steps of one object each, reporting 1/3, 2/3 and 1. Names use the count
// before it is raised, so scene Hub gets Hub0, Hub1 and Hub2.
class Builder : public SceneBuilder {
public:
    Builder(World& w, std::string name) : m_world(w), m_name(std::move(name)) {}
    float Step() override {
        m_world.CreateObject(m_name + std::to_string(m_steps)).AddComponent<Recorder>(m_name);
        return float(++m_steps) / 3;
    }
    World& m_world;
    std::string m_name;
    int m_steps = 0;
};

TEST_F(Fixture, ScenesSwapAtFrameEndAndPersistentObjectsSurvive) {
    // The builder lives on after the factory returns, so it takes its own copy of the name instead
    // of keeping the view.
    world.SetSceneBuilderFactory(
        [](World& w, Scene&, std::string_view name) { return std::make_unique<Builder>(w, std::string(name)); });
    GameObject& keep = world.CreateObject("Keep");
    keep.DontDestroyOnLoad();
    auto& r = world.CreateObject("Old").AddComponent<Recorder>("old");
    r.onUpdate = [&](Recorder&) { world.LoadScene("Hub"); };
    // One frame is enough for the whole of a LoadScene: all three builder steps, the swap and the
    // end of the old scene, including the recorder that asked for it.
    Frame();
    EXPECT_EQ(world.ActiveScene().name(), "Hub");
    EXPECT_NE(world.Find("Keep"), nullptr);
    EXPECT_EQ(world.Find("Old"), nullptr);
    EXPECT_NE(world.Find("Hub2"), nullptr);

    world.LoadSceneAsync("Run");
    Frame();
    EXPECT_EQ(world.ActiveScene().name(), "Hub");  // still building, nothing of it awake
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "Run:Awake"), 0);
    Frame();
    Frame();
    EXPECT_EQ(world.ActiveScene().name(), "Run");
    // The three objects built over several frames wake together with the swap, not one by one as
    // they are made.
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "Run:Awake"), 3);
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

// Finishes in a single step by reporting full progress at once.
class StepBuilder : public SceneBuilder {
public:
    explicit StepBuilder(World& w) : m_world(w) {}
    float Step() override {
        m_world.CreateObject("Built");
        return 1;
    }
    World& m_world;
};

Routine LoadFromRoutine(World& world, int& after) {
    co_await NextFrame{};
    world.LoadScene("Next");  // the swap waits for the frame's end; the routine dies with its scene
    co_await NextFrame{};
    ++after;
}

TEST(WorldLifetime, SceneLoadFromInsideARoutineEndsItCleanly) {
    World world;
    FrameLoop loop(world);
    world.SetSceneBuilderFactory([](World& w, Scene&, std::string_view) { return std::make_unique<StepBuilder>(w); });
    auto& owner = world.CreateObject("Owner").AddComponent<Component>();
    int after = 0;
    owner.StartRoutine(LoadFromRoutine(world, after));
    // The first frame resumes the routine, which asks for the load, and the scene swaps at its
    // end. The other three would raise after if the routine had survived its owner.
    for (int i = 0; i < 4; ++i) loop.RunFrame(1.0f / 60, 0, {}, false);
    EXPECT_EQ(world.ActiveScene().name(), "Next");
    EXPECT_EQ(after, 0);
    EXPECT_EQ(world.RoutineCount(), 0u);
    EXPECT_NE(world.Find("Built"), nullptr);
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

// Leaves one object behind and then reports failure at half progress. Progress never reaches 1, so
// the world has to ask Failed to know that the build is over.
class FailingBuilder : public SceneBuilder {
public:
    explicit FailingBuilder(World& w) : m_world(w) {}
    float Step() override {
        m_world.CreateObject("Half");
        m_failed = true;
        return 0.5f;
    }
    bool Failed() const override { return m_failed; }
    World& m_world;
    bool m_failed = false;
};

TEST(WorldLoading, ObjectsMadeDuringABackgroundLoadStayLiveAndAFailedLoadKeepsTheScene) {
    World world;
    FrameLoop loop(world);
    world.SetSceneBuilderFactory([](World& w, Scene&, std::string_view name) -> std::unique_ptr<SceneBuilder> {
        if (name == "Broken") return std::make_unique<FailingBuilder>(w);
        return std::make_unique<StepBuilder>(w);
    });
    world.LoadSceneAsync("Next");
    // A load is pending, yet new objects belong to the live scene and wake at once; only what a
    // builder makes is held back.
    GameObject& spinner = world.CreateObject("LoadingSpinner");  // a loading screen's object, made meanwhile
    EXPECT_TRUE(spinner.IsAwake());
    EXPECT_EQ(spinner.scene(), &world.ActiveScene());

    // Asked for before the first load has had a frame. After the failure neither scene has taken
    // over, and the half-built object is gone with its scene.
    world.LoadScene("Broken");
    loop.RunFrame(1.0f / 60, 0, {}, false);
    EXPECT_NE(world.Find("LoadingSpinner"), nullptr);  // the live scene stayed
    EXPECT_EQ(world.Find("Half"), nullptr);
}

}  // namespace
}  // namespace Engine
