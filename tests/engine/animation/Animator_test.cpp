/*
 * Steps animators built from JSON controllers through fixed times and checks the states, events,
 * callbacks and child poses that result. The fixture holds the world and the animation system, and
 * its helper attaches an animator to a switched-off object, so that playback starts only once the
 * controller is set. Clip events and state behaviours write to one shared call log, which is
 * cleared before each test and compared as an ordered list. Advance moves a single animator by a
 * given time, while the time-scale test runs the system's phase and lets it take the time from the
 * engine clock.
 */
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/animation/AnimatedColorTarget.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/RegisterAnimationComponents.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

// Shared by the receiver and the recorder, so that their calls form one ordered list. It is a
// global because recorders are made from the controller's JSON and the tests hold no pointer to
// them.
std::vector<std::string> g_calls;

/// Receives clip events as messages.
class Receiver : public Component {
public:
    // Logs the event as method(argument), for example "Mid(x)" or "Start()". The log entry comes
    // before the hook, so an event whose handler switches the object off is still recorded.
    bool OnMessage(std::string_view method, std::string_view argument) override {
        g_calls.push_back(std::string(method) + "(" + std::string(argument) + ")");
        if (onMessage) onMessage(method);
        return true;
    }
    // Optional reaction to an event. It stays empty in most tests, and calling an empty
    // std::function throws, hence the check before the call.
    std::function<void(std::string_view)> onMessage;
};

// Stands in for a renderer: colour tracks write through the interface into a plain material, which
// the test can read back without drawing.
class Tint : public Component, public AnimatedColorTarget {
public:
    void SetAnimatedColor(unsigned id, Color c) override { material.SetColor(id, c); }
    Color GetAnimatedColor(unsigned id) const override { return material.GetColor(id); }
    Material material;
};

/// Records its state's entries and exits; "clear" names a bool it resets on entry.
class Recorder : public StateMachineBehaviour {
public:
    void LoadFields(const Fields& f) override {
        f.Read("label", m_label);
        f.Read("clear", m_clear);
    }
    void OnStateEnter(Animator& a, const AnimatorStateInfo&, int) override {
        g_calls.push_back("enter:" + m_label);
        // Clearing the bool inside the entry callback means that the next step already sees it as
        // false, so a transition out of this state on the same bool cannot fire.
        if (!m_clear.empty()) a.SetBool(m_clear, false);
    }
    void OnStateExit(Animator&, const AnimatorStateInfo&, int) override { g_calls.push_back("exit:" + m_label); }

private:
    std::string m_label, m_clear;
};

// Parses a controller and fails the calling test if the graph has a mistake, so a typing error in
// a test's JSON is not taken for an animator fault. Text that is not JSON at all throws in parse.
std::shared_ptr<const AnimatorController> Controller(const std::string& text) {
    bool ok = false;
    auto c = AnimatorController::FromJson(nlohmann::json::parse(text), "test.json", &ok);
    EXPECT_TRUE(ok);
    return c;
}

struct AnimatorTest : ::testing::Test {
    World world;
    // Declared after the world, so it is destroyed before it. Switching an animator on or off
    // changes this system's count without a call from the test.
    AnimationSystem system;
    // The call log, the clock and the behaviour registry are global and outlive a test. The first
    // two are reset here; the recorder is registered under the same name again for each test,
    // before a controller that names it is parsed.
    void SetUp() override {
        g_calls.clear();
        Time::Reset();
        StateBehaviourRegistry::Global().Add<Recorder>("Recorder");
    }
    // The object is off while its parts are added, so the animator first wakes with its controller
    // in place and enters the entry state at once. The optional out pointer hands back the object
    // for tests that switch it off. Repeated calls make further objects in the same world.
    Animator& Make(const std::string& text, GameObject** out = nullptr) {
        GameObject& o = world.CreateObject("Dino");
        o.SetActive(false);
        o.AddComponent<Receiver>();
        auto& a = o.AddComponent<Animator>();
        a.SetController(Controller(text));
        o.SetActive(true);
        if (out) *out = &o;
        return a;
    }
    // Asks for the current state of a layer. During a cross-fade that is still the source, not the
    // state being faded in.
    static bool In(const Animator& a, std::string_view state, int layer = 0) {
        return a.GetCurrentStateInfo(layer).IsName(state);
    }
};

// Fast is reached only through Run and, apart from the trigger, left only to Run. Pop is open from
// any state and has no condition on its way out, only the end of its clip of length 0.5.
constexpr const char* kGraph = R"({
  "parameters": [ { "name": "state", "type": "int" }, { "name": "speed", "type": "float", "default": 1 },
                  { "name": "flag", "type": "bool" }, { "name": "hit", "type": "trigger" } ],
  "entry": "Idle",
  "states": [ { "name": "Idle", "loop": true }, { "name": "Run", "loop": true }, { "name": "Fast", "loop": true },
              { "name": "Flagged" }, { "name": "Pop", "clip": { "length": 0.5 } } ],
  "transitions": [
    { "from": "any", "to": "Pop", "conditions": [ { "parameter": "hit", "mode": "If" } ] },
    { "from": "Idle", "to": "Run", "conditions": [ { "parameter": "state", "mode": "Equals", "value": 2 } ] },
    { "from": "Idle", "to": "Flagged", "conditions": [ { "parameter": "flag", "mode": "If" } ] },
    { "from": "Flagged", "to": "Idle", "conditions": [ { "parameter": "flag", "mode": "IfNot" } ] },
    { "from": "Run", "to": "Idle", "conditions": [ { "parameter": "state", "mode": "NotEqual", "value": 2 } ] },
    { "from": "Run", "to": "Fast", "conditions": [ { "parameter": "speed", "mode": "Greater", "value": 1.5 } ] },
    { "from": "Fast", "to": "Run", "conditions": [ { "parameter": "speed", "mode": "Less", "value": 1.5 } ] },
    { "from": "Pop", "to": "Idle", "exitTime": 1 } ] })";

TEST_F(AnimatorTest, TransitionsFollowConditionsAndTriggersAreConsumed) {
    Animator& a = Make(kGraph);
    ASSERT_TRUE(a.isInitialized());
    EXPECT_TRUE(In(a, "Idle"));

    struct Step {
        const char* parameter;
        float value;
        const char* expected;
    };
    // Values persist from row to row. Greater is strict, so speed 1.5 stays in Run. State 0 does
    // nothing in Fast, which does not test it. Speed 1 then leads to Run, and although state is
    // already 0, Idle comes only with the next row, because a step takes one transition here.
    const Step steps[] = {
        {"state", 1, "Idle"}, {"state", 2, "Run"},  {"speed", 1.5f, "Run"}, {"speed", 2, "Fast"}, {"state", 0, "Fast"},
        {"speed", 1, "Run"},  {"state", 0, "Idle"}, {"flag", 1, "Flagged"}, {"flag", 0, "Idle"},
    };
    for (const Step& s : steps) {
        // Comparing the const char* itself would compare addresses, so the name is copied into a
        // string first.
        const std::string p = s.parameter;
        bool set = false;
        if (p == "state") set = a.SetInteger("state", int(s.value));
        if (p == "speed") set = a.SetFloat("speed", s.value);
        if (p == "flag") set = a.SetBool("flag", s.value != 0);
        EXPECT_TRUE(set);
        a.Advance(0.1f);
        EXPECT_TRUE(In(a, s.expected)) << p << " = " << s.value << " should be in " << s.expected;
    }

    // A trigger fires its transition once and is spent; the exit time then leads back.
    EXPECT_TRUE(a.SetTrigger("hit"));
    a.Advance(0.1f);
    EXPECT_TRUE(In(a, "Pop"));
    // A trigger can be read like a bool, and false here shows that the transition has spent it.
    EXPECT_FALSE(a.GetBool(Animator::StringToHash("hit")));
    // Pop started at 0 in the step that entered it, so 0.25 of its 0.5 length gives a normalized
    // time of 0.5. The next 0.3 brings it to 0.55, past the exit time.
    a.Advance(0.25f);
    EXPECT_TRUE(In(a, "Pop"));
    EXPECT_FLOAT_EQ(a.GetCurrentStateInfo().normalizedTime, 0.5f);
    a.Advance(0.3f);
    EXPECT_TRUE(In(a, "Idle"));

    // A set trigger reset before the update does nothing; wrong types and unknown names are refused.
    a.SetTrigger("hit");
    a.ResetTrigger("hit");
    a.Advance(0.1f);
    EXPECT_TRUE(In(a, "Idle"));
    // The parameter's declared type counts: speed is a float, so an integer write is refused and
    // not converted.
    EXPECT_FALSE(a.SetInteger("speed", 3));
    EXPECT_FALSE(a.SetFloat("nothing", 3));
    // Play jumps at once, without a step and without regard to transitions: speed is still 1 here,
    // which would not have led into Fast.
    EXPECT_TRUE(a.Play("Fast"));
    EXPECT_TRUE(In(a, "Fast"));
    EXPECT_FALSE(a.Play("Nowhere"));
}

TEST_F(AnimatorTest, EventsFireOncePerPassAcrossLoopsAndLargeSteps) {
    GameObject* o = nullptr;
    Animator& a = Make(R"({ "states": [ { "name": "Loop", "clip": { "length": 1, "loop": true, "events": [
        { "time": 0, "method": "Start" }, { "time": 0.5, "method": "Mid", "argument": "x" } ] } } ] })",
                       &o);
    // Quarters are exact in binary, so the times 0.5 and 1 are hit exactly and the test really
    // covers events that lie on the edge of a step. Each must fire in the step that reaches it and
    // not again in the next.
    a.Advance(0.25f);  // the start of the first pass
    a.Advance(0.25f);  // exactly on the middle
    a.Advance(0.25f);
    a.Advance(0.25f);  // exactly on the wrap
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Start()", "Mid(x)", "Start()"}));

    g_calls.clear();
    // The time runs from 1 to 4. The start event at 1 was sent by the step before, so the list
    // begins with the middle at 1.5 and ends with the start at 4.
    a.Advance(3.0f);  // three whole passes in one step
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Mid(x)", "Start()", "Mid(x)", "Start()", "Mid(x)", "Start()"}));

    // A handler that switches the object off ends the step: no event of the same step follows it.
    g_calls.clear();
    o->GetComponent<Receiver>()->onMessage = [&](std::string_view m) {
        if (m == "Mid") o->SetActive(false);
    };
    // Two passes would send four events, but the first one switches the object off and the other
    // three are dropped.
    a.Advance(2.0f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Mid(x)"}));
    EXPECT_FALSE(a.isInitialized());

    // A clip that does not loop fires its last event once and then holds.
    g_calls.clear();
    Animator& once = Make(R"({ "states": [ { "name": "Once", "clip": { "length": 1,
        "events": [ { "time": 1, "method": "End" } ] } } ] })");
    // The step runs far past the end and still sends the event at 1. The second step sends
    // nothing, yet the normalized time goes on counting: 5 + 1 = 6.
    once.Advance(5.0f);
    once.Advance(1.0f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"End()"}));
    EXPECT_FLOAT_EQ(once.GetCurrentStateInfo().normalizedTime, 6.0f);
}

TEST_F(AnimatorTest, SwitchingOffReturnsToEntryStateAndDefaults) {
    GameObject* o = nullptr;
    Animator& a = Make(kGraph, &o);
    a.SetInteger("state", 2);
    a.SetFloat("speed", 3);
    a.Advance(0.1f);
    // Two steps are needed: the first goes from Idle to Run, the second from Run to Fast.
    a.Advance(0.1f);
    ASSERT_TRUE(In(a, "Fast"));
    EXPECT_EQ(system.AnimatorCount(), 1u);

    o->SetActive(false);
    EXPECT_FALSE(a.isInitialized());
    EXPECT_EQ(system.AnimatorCount(), 0u);
    // An animator that is off can still be asked for its state and values; it answers with the
    // entry state and the defaults, 0 for state, which declares none, and 1 for speed.
    EXPECT_TRUE(In(a, "Idle"));
    EXPECT_EQ(a.GetInteger(Animator::StringToHash("state")), 0);
    EXPECT_FLOAT_EQ(a.GetFloat(Animator::StringToHash("speed")), 1);
    EXPECT_FALSE(a.SetInteger("state", 2)) << "an animator that is off takes no values";
    // Stepping an animator that is off must change nothing, even when it is called directly.
    a.Advance(1);
    EXPECT_TRUE(In(a, "Idle"));

    o->SetActive(true);
    EXPECT_TRUE(a.isInitialized());
    EXPECT_EQ(system.AnimatorCount(), 1u);
    EXPECT_TRUE(In(a, "Idle"));
    EXPECT_FLOAT_EQ(a.GetCurrentStateInfo().normalizedTime, 0);
    EXPECT_FLOAT_EQ(a.GetFloat(Animator::StringToHash("speed")), 1);

    // Disabling the component alone does the same.
    a.SetInteger("state", 2);
    a.Advance(0.1f);
    a.SetEnabled(false);
    a.SetEnabled(true);
    EXPECT_TRUE(In(a, "Idle"));
    EXPECT_EQ(a.GetInteger(Animator::StringToHash("state")), 0);
}

TEST_F(AnimatorTest, BehavioursEnterAndExitInOrder) {
    Animator& a = Make(R"({
      "parameters": [ { "name": "go", "type": "bool" }, { "name": "fade", "type": "bool" } ],
      "states": [ { "name": "A", "behaviours": [ { "name": "Recorder", "label": "A" } ] },
                  { "name": "B", "behaviours": [ { "name": "Recorder", "label": "B", "clear": "go" } ] },
                  { "name": "C", "behaviours": [ { "name": "Recorder", "label": "C" } ] } ],
      "transitions": [
        { "from": "A", "to": "B", "conditions": [ { "parameter": "go", "mode": "If" } ] },
        { "from": "B", "to": "A", "conditions": [ { "parameter": "go", "mode": "If" } ] },
        { "from": "B", "to": "C", "duration": 0.5, "conditions": [ { "parameter": "fade", "mode": "If" } ] } ] })");
    // The entry state's behaviour is told of its entry when the object is switched on, before the
    // first step. Without an "entry" key the first state listed is the one entered.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"enter:A"}));

    // An instant transition enters its destination, then leaves its source; B's entry clears "go" so the
    // transition back does not fire.
    a.SetBool("go", true);
    a.Advance(0.1f);
    // The second step gives the way back its chance: had "go" stayed true, "enter:A" and "exit:B"
    // would follow in the log.
    a.Advance(0.1f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"enter:A", "enter:B", "exit:A"}));
    EXPECT_TRUE(In(a, "B"));

    // A cross-fade enters at its start and leaves at its end.
    g_calls.clear();
    a.SetBool("fade", true);
    // This step only starts the fade, at 0 of 0.5. The next brings it to 0.3, still under way, and
    // the last to 0.6, which ends it and sends the exit.
    a.Advance(0.1f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"enter:C"}));
    EXPECT_TRUE(In(a, "B")) << "the source stays current while it fades out";
    a.Advance(0.3f);
    EXPECT_EQ(g_calls.size(), 1u);
    a.Advance(0.3f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"enter:C", "exit:B"}));
    EXPECT_TRUE(In(a, "C"));
}

TEST_F(AnimatorTest, UnscaledAnimatorsMoveAtTimeScaleZero) {
    const char* graph = R"({ "states": [ { "name": "S", "clip": { "length": 1, "loop": true } } ] })";
    Animator& scaled = Make(graph);
    Animator& unscaled = Make(graph);
    unscaled.SetUnscaledTime(true);
    Time::SetScale(0);
    Time::BeginFrame(0.025f, 0);
    // Running the phase makes the animators take their time from the clock, which passing a time
    // to Advance would bypass. The clip has length 1, so normalized time equals seconds.
    system.RunPhase(FramePhase::Animate);
    EXPECT_FLOAT_EQ(scaled.GetCurrentStateInfo().normalizedTime, 0);
    EXPECT_FLOAT_EQ(unscaled.GetCurrentStateInfo().normalizedTime, 0.025f);
    Time::SetScale(2);
    Time::BeginFrame(0.025f, 0);
    system.RunPhase(FramePhase::Animate);
    // Both stand at 0.05 by different ways: the scaled one made a single step of 0.025 * 2, the
    // unscaled one two steps of 0.025.
    EXPECT_FLOAT_EQ(scaled.GetCurrentStateInfo().normalizedTime, 0.05f);
    EXPECT_FLOAT_EQ(unscaled.GetCurrentStateInfo().normalizedTime, 0.05f);
}

TEST_F(AnimatorTest, ClipsPoseChildrenAndCrossFadesBlend) {
    GameObject& o = world.CreateObject("Dino");
    o.SetActive(false);
    GameObject& body = world.CreateObject("Body", &o);
    GameObject& eye = world.CreateObject("Eye", &body);
    Tint& tint = body.AddComponent<Tint>();
    Animator& a = o.AddComponent<Animator>();
    // Track paths start below the animator's own object, so the eye is "Body/Eye". The tracks
    // cover an interpolated position, an on/off switch that holds its value until the next key,
    // and a colour.
    a.SetController(Controller(R"({
      "parameters": [ { "name": "go", "type": "trigger" }, { "name": "rate", "type": "float", "default": 1 } ],
      "states": [
        { "name": "A", "speedParameter": "rate", "clip": { "length": 1, "tracks": [
          { "path": "Body", "property": "position", "keys": [[0, [0, 0, 0]], [1, [10, 0, 0]]] },
          { "path": "Body/Eye", "property": "active", "keys": [[0, true], [0.5, false]] },
          { "path": "Body", "property": "color", "keys": [[0, "#000000"], [1, "#ffffff"]] } ] } },
        { "name": "B", "clip": { "length": 1, "tracks": [
          { "path": "Body", "property": "position", "interpolation": "smooth",
            "keys": [[0, [20, 0, 0]], [1, [20, 10, 0]]] } ] } } ],
      "transitions": [ { "from": "A", "to": "B", "duration": 0.5,
                         "conditions": [ { "parameter": "go", "mode": "If" } ] } ] })"));
    o.SetActive(true);

    a.Advance(0.25f);
    EXPECT_FLOAT_EQ(body.transform().localPosition().x, 2.5f);
    EXPECT_TRUE(eye.activeSelf());
    EXPECT_NEAR(tint.material.GetColor(Material::PropertyId("_Color")).r, 0.25f, 1e-5f);
    a.SetFloat("rate", 2);
    a.Advance(0.25f);  // twice as fast: half a second of clip, to 0.75 s
    EXPECT_FLOAT_EQ(body.transform().localPosition().x, 7.5f);
    EXPECT_FALSE(eye.activeSelf());

    a.SetFloat("rate", 1);
    a.SetTrigger("go");
    a.Advance(0.125f);  // A at 0.875 s; the fade begins
    a.Advance(0.125f);  // A holds its end (x 10); B at 0.125 s, a quarter faded in
    // The smooth curve 3u² - 2u³ at u = 0.125 is about 0.043, so B alone would stand at y 0.43. A
    // quarter of that, about 0.107, is expected, with x at 12.5.
    const float u = 0.125f, bY = 10 * (3 * u * u - 2 * u * u * u);
    const Vector3 p = body.transform().localPosition();
    EXPECT_NEAR(p.x, 10 + (20 - 10) * 0.25f, 1e-4f);
    EXPECT_NEAR(p.y, bY * 0.25f, 1e-4f);
    // The fade stood at 0.125 and passes its 0.5 here, so B alone sets the pose.
    a.Advance(0.5f);
    EXPECT_TRUE(In(a, "B"));
    EXPECT_NEAR(body.transform().localPosition().x, 20, 1e-4f);
}

TEST_F(AnimatorTest, BadControllerFilesNameTheFileAndThePlace) {
    std::vector<std::string> errors;
    Log::SetSink([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(text);
    });
    // Starts as true, so the false expected below must have been written by the load.
    bool ok = true;
    // Four separate mistakes in one file: an unknown behaviour, an unknown key, a target state
    // that does not exist, and a bool test on an int. The load has to go on after the first and
    // report them all.
    AnimatorController::FromJson(nlohmann::json::parse(R"({
      "parameters": [ { "name": "state", "type": "int" } ],
      "states": [ { "name": "A", "behaviours": [ { "name": "NoSuchBehaviour" } ] }, { "name": "B", "sped": 2 } ],
      "transitions": [ { "from": "A", "to": "C" },
                       { "from": "A", "to": "B", "conditions": [ { "parameter": "state", "mode": "If" } ] } ] })"),
                                 "Animator/bad.json", &ok);
    // The sink writes to a local vector, so it is removed before the assert below, which could
    // leave the test early.
    Log::SetSink(nullptr);
    EXPECT_FALSE(ok);
    const std::vector<std::string> expected{"states[0].behaviours[0].name", "states[1].sped", "transitions[0].to",
                                            "transitions[1].conditions[0].mode"};
    // An assert and not an expectation, because the loop indexes errors by the length of the
    // expected list.
    ASSERT_EQ(errors.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NE(errors[i].find("Animator/bad.json"), std::string::npos) << errors[i];
        EXPECT_NE(errors[i].find(expected[i]), std::string::npos) << errors[i];
    }
}

TEST_F(AnimatorTest, ControllersLoadByPathShareOneGraphAndPlayTheirLayers) {
    // Remembers the root before it is changed below and restores it on every way out, including a
    // failed assert, so that later tests find their files.
    struct RootGuard {
        std::string previous = Resources::Root();
        ~RootGuard() { Resources::SetRoot(previous); }
    } guard;
    Resources::SetRoot(VARROLIN_TEST_FIXTURES "/animation");
    ComponentRegistry registry;
    RegisterAnimationComponents(registry);
    const nlohmann::json entry = {{"controller", "Animator/test_dino"}, {"speed", 2}};
    std::vector<Animator*> animators;
    for (int i = 0; i < 2; ++i) {
        GameObject& o = world.CreateObject("Dino", nullptr, true);
        world.CreateObject("Eyes", &o, true);
        world.CreateObject("Shell", &o, true);
        o.AddComponent<Receiver>();
        auto component = registry.Create("Animator");
        ASSERT_TRUE(component);
        const Fields fields(entry, "scene.json", "Dino.Animator");
        component->LoadFields(fields);
        // No key of the entry may be left over: a key that the animator did not read would be
        // listed here.
        EXPECT_TRUE(fields.UnreadKeys().empty());
        // Ownership moves to the object, so the pointer is taken from the returned reference and
        // not from the emptied unique_ptr.
        animators.push_back(static_cast<Animator*>(&o.AddComponent(std::move(component))));
        // Waking comes last, when the children, the receiver and the loaded fields are in place.
        world.Wake(o);
    }
    ASSERT_TRUE(animators[0]->controller());
    EXPECT_EQ(animators[0]->controller(), animators[1]->controller()) << "one graph, two playbacks";

    Animator& a = *animators[0];
    GameObject& dino = a.gameObject();
    a.Advance(0.45f);  // 0.9 s of clip at speed 2: the eyes are shut and the blink was sent
    EXPECT_FALSE(dino.Find("Eyes")->activeSelf());
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Blink()"}));
    // Only the first animator was stepped; sharing the graph must not share the playback.
    EXPECT_TRUE(In(*animators[1], "Idle"));

    // The second layer runs its own states over the same parameters.
    EXPECT_TRUE(In(a, "None", 1));
    a.SetTrigger("clone");
    a.Advance(0.05f);
    EXPECT_TRUE(In(a, "Clone", 1));
    a.Advance(0.125f);  // a quarter second of clip, half-way
    EXPECT_FLOAT_EQ(dino.Find("Shell")->transform().localScale().x, 1.5f);
    EXPECT_TRUE(In(a, "Idle", 0));
    // At speed 2 this adds 0.4 to the 0.25 already played, past the clip's end at 0.5, and the
    // layer returns to its resting state.
    a.Advance(0.2f);
    EXPECT_TRUE(In(a, "None", 1));
}

// A model on a child builds its parts when that child wakes, after the animator above it was switched on;
// the clips still reach the parts, and a path that stays missing is only warned about.
TEST_F(AnimatorTest, PartsMadeAfterSwitchOnAreAnimatedFromTheFirstStep) {
    GameObject& o = world.CreateObject("Body");
    o.SetActive(false);
    GameObject& view = world.CreateObject("View", &o);
    Animator& a = o.AddComponent<Animator>();
    a.SetController(Controller(R"({ "states": [ { "name": "Wag", "clip": { "length": 1, "tracks": [
          { "path": "View/Tail", "property": "rotation", "keys": [[0, [0, 0, 0]], [1, [0, 40, 0]]] },
          { "path": "View/Wing", "property": "position", "keys": [[0, [0, 0, 0]], [1, [0, 4, 0]]] } ] } } ] })"));
    o.SetActive(true);
    // Made only after the switch-on, so a lookup of the track's path done once at that moment
    // would have missed it.
    GameObject& tail = world.CreateObject("Tail", &view);  // as a model's part would be
    const int errors = Log::ErrorCount();
    a.Advance(0.5f);
    // Half-way between the keys 0 and 40 is 20. The wing is never made, and the unchanged error
    // count below shows that its missing path is not logged as an error.
    EXPECT_NEAR(tail.transform().localEulerAngles().y, 20, 1e-3f);
    EXPECT_EQ(Log::ErrorCount(), errors);
}

}  // namespace
}  // namespace Engine
