/*
 * Steps a PhysicsWorld through a FrameLoop and checks contacts, layers, forces, constraints,
 * queries and the loading of settings and components. ContactLog components append a line for each
 * callback to one shared vector, and Sorted hands that vector back in order and empties it, so
 * each comparison covers the callbacks since the previous one. Contacts are found and delivered
 * during Frame, so a test places its objects, runs a frame and then reads the log. Raycasts and
 * overlap queries need no frame in between. Gravity is zero unless a test sets it.
 */
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RegisterPhysicsComponents.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

constexpr float kDt = 1.0f / 60;

/// Writes "object:Event:other" for every contact callback it receives.
class ContactLog : public Component {
public:
    explicit ContactLog(std::vector<std::string>& log) : m_log(log) {}
    void OnTriggerEnter(Collider& other) override { Note("TriggerEnter", other); }
    void OnTriggerExit(Collider& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(const Collision& c) override {
        Note("CollisionEnter", *c.collider);
        lastCollision = c;
    }
    void OnCollisionExit(const Collision& c) override { Note("CollisionExit", *c.collider); }
    // Optional hook for trigger and collision enters; exits do not call it.
    std::function<void(Collider& other)> onEnter;
    // A copy of the latest enter. Its collider pointer is good only while that collider exists.
    Collision lastCollision;

private:
    // The line is logged before the hook runs, so a hook that switches off or destroys an object
    // cannot lose it.
    void Note(const char* what, Collider& other) {
        m_log.push_back(gameObject().name() + ":" + what + ":" + other.gameObject().name());
        if (onEnter && std::string_view(what).ends_with("Enter")) onEnter(other);
    }
    std::vector<std::string>& m_log;
};

// The loop is built on the world, so the world must stay declared before it.
struct Physics : ::testing::Test {
    World world;
    PhysicsWorld physics;
    FrameLoop loop{world};
    std::vector<std::string> log;

    void SetUp() override {
        Time::Reset();
        loop.AddSystem(FramePhase::Physics, physics);
        // Without gravity, bodies stay where a test puts them and only the contacts it arranges
        // take place.
        physics.SetGravity({0, 0, 0});
    }
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) loop.RunFrame(kDt, 0, {}, false);
    }
    // The world position is set after parenting, so the position given is where the object ends up
    // even under a moved parent.
    GameObject& Make(const char* name, Vector3 position, GameObject* parent = nullptr) {
        GameObject& o = world.CreateObject(name, parent);
        o.transform().SetPosition(position);
        return o;
    }
    // Each shape gets its own ContactLog, so both sides of a contact write to the log. The trigger
    // flag is set before the first step sees the collider.
    template <typename T>
    T& Shape(const char* name, Vector3 position, bool trigger = false, GameObject* parent = nullptr) {
        GameObject& o = Make(name, position, parent);
        T& c = o.AddComponent<T>();
        c.SetIsTrigger(trigger);
        o.AddComponent<ContactLog>(log);
        return c;
    }
    // Sorting makes the comparison independent of delivery order, which the tests do not fix.
    // Clearing lets the next check start from nothing.
    std::vector<std::string> Sorted() {
        std::vector<std::string> s = log;
        std::sort(s.begin(), s.end());
        log.clear();
        return s;
    }
    using Lines = std::vector<std::string>;
};

TEST_F(Physics, TriggersReachBothSidesAndTheBodyAfterTheStep) {
    // A body whose solid part is on a child; a trigger; a fixed wall, all apart.
    GameObject& body = Make("Body", {0, 0, 0});
    // The body has no collider of its own, so its lines in the log come from contacts of its child
    // Part.
    auto& rb = body.AddComponent<Rigidbody>();
    rb.SetIsKinematic(true);
    body.AddComponent<ContactLog>(log);
    Shape<SphereCollider>("Part", {0, 0, 0}, false, &body).SetRadius(1);
    // A unit box centred 1.2 away has its near face at 0.7, inside the Part's radius of 1. Coin
    // and Coin2 sit on opposite sides, so both touch the Part without touching each other.
    auto& coin = Shape<BoxCollider>("Coin", {50, 0, -1.2f}, true);
    Shape<BoxCollider>("Wall", {0, 0, 50});
    Frame();
    EXPECT_TRUE(log.empty());

    // Two contacts begin in one step: every handler runs after both are collected.
    auto& second = Shape<BoxCollider>("Coin2", {50, 0, 1.2f}, true);
    std::vector<std::size_t> countsSeen;
    // The ContactLog was the last component added to the body, so it is at the back of the list.
    dynamic_cast<ContactLog*>(body.components().back().get())->onEnter = [&](Collider&) {
        countsSeen.push_back(physics.ContactCount());
    };
    body.transform().SetPosition({50, 0, 0});
    EXPECT_TRUE(log.empty());  // nothing before the step
    Frame();
    // Three lines for each coin: the coin, the Part that touches it and the body that owns the
    // Part. The coins name the Part, not the body, as the other side.
    EXPECT_EQ(Sorted(), (Lines{"Body:TriggerEnter:Coin", "Body:TriggerEnter:Coin2", "Coin2:TriggerEnter:Part",
                               "Coin:TriggerEnter:Part", "Part:TriggerEnter:Coin", "Part:TriggerEnter:Coin2"}));
    // Both handlers see a count of 2. Had contacts been delivered as they were found, the first
    // handler could have seen 1.
    EXPECT_EQ(countsSeen, (std::vector<std::size_t>{2, 2}));
    Frame();
    EXPECT_TRUE(log.empty());  // staying inside reports nothing

    // The body then leaves both coins, but only the active one reports an exit.
    second.gameObject().SetActive(false);  // switched off: leaves without an exit
    body.transform().SetPosition({0, 0, 0});
    Frame();
    EXPECT_EQ(Sorted(), (Lines{"Body:TriggerExit:Coin", "Coin:TriggerExit:Part", "Part:TriggerExit:Coin"}));

    // A trigger meets a fixed collider too.
    coin.transform().SetPosition({0, 0, 50});
    // Neither the coin nor the wall has a Rigidbody, yet the trigger is still reported to both.
    Frame();
    EXPECT_EQ(Sorted(), (Lines{"Coin:TriggerEnter:Wall", "Wall:TriggerEnter:Coin"}));
}

TEST_F(Physics, BothSidesHearOfAContactThatSwitchesOneOff) {
    // Each side switches itself off when it meets the other (a crab that dies of the contact, a pick-up that
    // hides): the side delivered second still hears of it.
    for (bool solid : {false, true}) {
        SCOPED_TRACE(solid);
        // They start 200 apart, so the first frame adds both without a contact and the second one
        // begins it.
        auto& crab = Shape<SphereCollider>("Crab", {0, 0, 100}, !solid);
        auto& dino = Shape<SphereCollider>("Dino", {0, 0, -100});
        // The solid round needs a Rigidbody on one side for the collision; the trigger round runs
        // without one.
        if (solid) dino.gameObject().AddComponent<Rigidbody>().SetIsKinematic(true);
        for (Collider* c : {static_cast<Collider*>(&crab), static_cast<Collider*>(&dino)})
            c->gameObject().GetComponent<ContactLog>()->onEnter = [c](Collider&) { c->gameObject().SetActive(false); };
        Frame();
        // Centres 0.5 apart with radii of 0.5 each, so the spheres overlap.
        crab.transform().SetPosition({0, 0, 0.5f});
        dino.transform().SetPosition({0, 0, 0});
        Frame();
        const char* kind = solid ? "CollisionEnter" : "TriggerEnter";
        // Both lines must be there although the first handler has already switched its own object
        // off.
        EXPECT_EQ(Sorted(), (Lines{std::string("Crab:") + kind + ":Dino", std::string("Dino:") + kind + ":Crab"}));
        EXPECT_FALSE(crab.gameObject().activeSelf());
        EXPECT_FALSE(dino.gameObject().activeSelf());
    }
}

TEST_F(Physics, SolidContactsReportTheOtherSideAndNormal) {
    auto& ground = Shape<BoxCollider>("Ground", {0, -5, 0});
    // 10 high and centred at y = -5, so its top face lies at y = 0 and a ball of radius 0.5 rests
    // at 0.5.
    ground.SetSize({100, 10, 100});
    auto& ball = Shape<SphereCollider>("Ball", {0, 3, 0});
    auto& rb = ball.gameObject().AddComponent<Rigidbody>();
    physics.SetGravity({0, -98.1f, 0});
    // One second is ample to fall 2.5 units and settle. The ball lands at about sqrt(2 * 98.1 *
    // 2.5) = 22 units a second, well beyond the 10 checked below, and resting adds no further
    // enters.
    Frame(60);
    EXPECT_EQ(Sorted(), (Lines{"Ball:CollisionEnter:Ground", "Ground:CollisionEnter:Ball"}));
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.1f);  // resting on the ground
    auto* ballLog = ball.gameObject().GetComponent<ContactLog>();
    EXPECT_EQ(ballLog->lastCollision.collider, &ground);
    // The ground has a collider but no Rigidbody, so this is null.
    EXPECT_EQ(ballLog->lastCollision.rigidbody, nullptr);
    EXPECT_NEAR(ballLog->lastCollision.normal.y, 1.0f, 1e-3f);     // from the ground towards the ball
    EXPECT_LT(ballLog->lastCollision.relativeVelocity.y, -10.0f);  // it was falling

    // In 10 frames the ball rises about 32 units (200 / 6 less some 1.4 for gravity), far enough
    // to end the contact.
    rb.SetVelocity({0, 200, 0});
    Frame(10);
    EXPECT_EQ(Sorted(), (Lines{"Ball:CollisionExit:Ground", "Ground:CollisionExit:Ball"}));
}

TEST_F(Physics, LayerMatrixDecidesWhoMeets) {
    physics.SetLayerName(8, "Head");
    physics.SetLayerName(10, "Pickup");
    EXPECT_EQ(physics.NameToLayer("Pickup"), 10);
    EXPECT_EQ(physics.NameToLayer("Nope"), -1);
    // Set before the first step, so the overlapping pair never begins a contact.
    physics.SetLayersMeet(8, 10, false);
    auto& head = Shape<SphereCollider>("Head", {0, 0, 0});
    head.gameObject().AddComponent<Rigidbody>().SetIsKinematic(true);
    head.gameObject().SetLayer(8);
    auto& coin = Shape<SphereCollider>("Coin", {0, 0, 0}, true);
    coin.gameObject().SetLayer(10);
    Frame();
    EXPECT_TRUE(log.empty());

    coin.gameObject().SetLayer(0);  // a layer change takes effect at the next step
    Frame();
    EXPECT_EQ(Sorted(), (Lines{"Coin:TriggerEnter:Head", "Head:TriggerEnter:Coin"}));
    coin.gameObject().SetLayer(10);
    // The coin's layer and the matrix change together, so the pair is allowed both before and
    // after the step. It stays one contact, with neither an exit nor a new enter.
    physics.SetLayersMeet(8, 10, true);
    Frame();
    EXPECT_TRUE(log.empty()) << "re-filtering keeps a pair that still touches";
    // The layers are named in the opposite order on purpose: the matrix is symmetric. Forbidding
    // the pair ends the contact with exits though the spheres still overlap.
    physics.SetLayersMeet(10, 8, false);
    Frame();
    EXPECT_EQ(Sorted(), (Lines{"Coin:TriggerExit:Head", "Head:TriggerExit:Coin"}));
}

TEST_F(Physics, LayerConfigurationFromAFile) {
    // The process id keeps test runs at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("varrolin_physics_test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Config");
    const std::string root = Resources::Root();
    Resources::SetRoot(dir.string());
    auto write = [&](const char* text) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the resources are cleared and the file is loaded again.
        std::ofstream(dir / "Config/Physics.json") << text;
        Resources::Clear();
    };

    // A layer's number is its place in the list: Head is 8, Body 9 and Join 10. Empty names still
    // take up a number.
    write(R"({"gravity": [0, -20, 0], "layers": ["Default", "", "", "", "", "", "", "", "Head", "Body", "Join"],
              "meets": {"Head": ["Join"], "Body": ["Body"]}})");
    const int errors = Log::ErrorCount();
    EXPECT_TRUE(physics.LoadConfig());
    EXPECT_EQ(Log::ErrorCount(), errors);
    EXPECT_EQ(physics.gravity(), Vector3(0, -20, 0));
    EXPECT_EQ(physics.LayerName(9), "Body");
    struct Case {
        int a, b;
        bool meet;
    };
    // Once meets is given, only the listed pairs meet, in both directions: Head lists Join, so 8
    // with 10 and 10 with 8 are true. Default is not listed, so it does not even meet itself.
    for (const Case& c : {Case{8, 10, true}, Case{10, 8, true}, Case{9, 9, true}, Case{8, 9, false}, Case{8, 8, false},
                          Case{0, 0, false}, Case{0, 8, false}})
        EXPECT_EQ(physics.LayersMeet(c.a, c.b), c.meet) << c.a << " " << c.b;

    write(R"({"meets": {"Head": ["Jion"]}, "gravty": 1})");
    EXPECT_FALSE(physics.LoadConfig());
    EXPECT_EQ(Log::ErrorCount(), errors + 2);  // the misspelt layer and the unknown key
    // A missing file is a failure as well, not a silent fallback to defaults.
    EXPECT_FALSE(physics.LoadConfig("Config/Missing"));
    Resources::SetRoot(root);
    std::filesystem::remove_all(dir);
}

TEST_F(Physics, AHandlerSwitchingTheOtherOffDropsItsDelivery) {
    enum class How { Disable, Deactivate, Destroy };
    for (How how : {How::Disable, How::Deactivate, How::Destroy}) {
        // Lines from the previous round are dropped, since the size of the log is checked below.
        log.clear();
        auto& a = Shape<SphereCollider>("A", {0, 0, 0}, true);
        auto& b = Shape<SphereCollider>("B", {0, 0, 0});
        b.gameObject().AddComponent<Rigidbody>().SetIsKinematic(true);
        // Handles rather than references, because in the Destroy round one of the two objects is
        // gone before the checks.
        const Handle<GameObject> ha(&a.gameObject()), hb(&b.gameObject());
        // Whichever side is told first switches the other off, so the other is never told.
        for (Collider* c : {static_cast<Collider*>(&a), static_cast<Collider*>(&b)})
            c->gameObject().GetComponent<ContactLog>()->onEnter = [&, how](Collider& other) {
                // The lambda copies how but reaches the world by reference. It acts on the other
                // object, unlike the test above where each side switches itself off.
                if (how == How::Disable) other.SetEnabled(false);
                if (how == How::Deactivate) other.gameObject().SetActive(false);
                if (how == How::Destroy) world.Destroy(&other.gameObject());
            };
        Frame();
        // Which side is told first is left open; only the count is checked.
        ASSERT_EQ(log.size(), 1u) << int(how);
        // The contact is dropped within the same frame, without waiting for another step.
        EXPECT_EQ(physics.ContactCount(), 0u);
        Frame(2);  // a destroyed object is gone; nothing dangles
        EXPECT_EQ(log.size(), 1u);
        // After Destroy one of the handles is empty, so the pair is no longer complete. After the
        // other two ways both objects still exist.
        EXPECT_EQ(bool(ha) && bool(hb), how != How::Destroy);
        // Removes whatever is left, so the next round's spheres at the same place meet only each
        // other.
        world.Destroy(ha.Get());
        world.Destroy(hb.Get());
        Frame();
    }
}

TEST_F(Physics, AForceActsForOneStep) {
    // Each push is chosen to give a speed of 1. Force: 120 / 2 / 60. Acceleration: 60 / 60,
    // whatever the mass. Impulse: 2 / 2. VelocityChange: 1 as it stands.
    struct Case {
        ForceMode mode;
        Vector3 push;
        float velocityAfter;  // x, after the first step
    };
    // mass 2, dt 1/60
    for (const Case& c :
         {Case{ForceMode::Force, {120, 0, 0}, 1.0f}, Case{ForceMode::Acceleration, {60, 0, 0}, 1.0f},
          Case{ForceMode::Impulse, {2, 0, 0}, 1.0f}, Case{ForceMode::VelocityChange, {1, 0, 0}, 1.0f}}) {
        GameObject& o = Make("Box", {0, 0, 0});
        o.AddComponent<BoxCollider>();
        auto& rb = o.AddComponent<Rigidbody>();
        rb.SetMass(2);
        // The push goes through the centre, so only the linear velocity matters here.
        rb.SetAngularDrag(0);
        Frame();
        rb.AddForce(c.push, c.mode);
        Frame();
        EXPECT_NEAR(rb.velocity().x, c.velocityAfter, 1e-4f) << int(c.mode);
        // The speed must stay at 1. A force that went on acting would add another 1 on each of
        // these three frames.
        Frame(3);
        EXPECT_NEAR(rb.velocity().x, c.velocityAfter, 1e-4f) << int(c.mode);
        world.Destroy(&o);
    }

    // While the game is paused nothing moves, and a force waits for the next real step.
    GameObject& o = Make("Paused", {0, 0, 0});
    o.AddComponent<SphereCollider>();
    auto& rb = o.AddComponent<Rigidbody>();
    physics.SetGravity({0, -10, 0});
    Frame();
    const Vector3 before = o.transform().position();
    // A scale of zero stops the game's time although frames still run.
    Time::SetScale(0);
    rb.AddForce({60, 0, 0});
    Frame(3);
    EXPECT_EQ(o.transform().position(), before);
    Time::SetScale(1);
    Frame();
    // The force acted exactly once: with mass 1, 60 / 60 = 1. Three paused frames neither used it
    // up nor multiplied it.
    EXPECT_NEAR(rb.velocity().x, 1.0f, 1e-4f);
    EXPECT_LT(o.transform().position().y, before.y);

    // A sleeping body stays put under gravity until something wakes it.
    rb.Sleep();
    EXPECT_TRUE(rb.IsSleeping());
    const Vector3 asleep = o.transform().position();
    Frame(3);
    EXPECT_EQ(o.transform().position(), asleep);
    // Adding a force wakes the body at once, before any step is run.
    rb.AddForce({0, 0, 60});
    EXPECT_FALSE(rb.IsSleeping());
    Frame();
    EXPECT_NEAR(rb.velocity().z, 1.0f, 1e-4f);
}

TEST_F(Physics, KinematicSwitchAndConstraints) {
    physics.SetGravity({0, -100, 0});
    GameObject& o = Make("Dino", {0, 10, 0});
    o.AddComponent<CapsuleCollider>();
    auto& rb = o.AddComponent<Rigidbody>();
    rb.SetMass(300);

    // Posed by the game with every axis frozen: it stays where it is put and a force moves nothing.
    rb.SetConstraints(RigidbodyConstraints::FreezeAll);
    // Gravity of 100 is on, so an unfrozen body would have dropped visibly in five frames.
    Frame(5);
    EXPECT_NEAR(o.transform().position().y, 10, 1e-4f);
    o.transform().SetPosition({5, 10, 0});
    // Applied one unit to the side of the centre, so it would both lift and turn a free body.
    rb.AddForceAtPosition({0, 1e6f, 0}, {6, 10, 0});
    Frame();
    EXPECT_NEAR(glm::distance(o.transform().position(), Vector3(5, 10, 0)), 0, 1e-4f);
    EXPECT_NEAR(glm::length(rb.angularVelocity()), 0, 1e-5f);

    // Thrown: unconstrained, one force off centre pushes it up and turns it.
    rb.SetConstraints(RigidbodyConstraints::None);
    // Over one step with mass 300 this gives x = -350000 / 300 / 60 = -19 and y = 1200000 / 300 /
    // 60 = 67, less 1.7 for gravity. The point is one unit above the centre, so the sideways part
    // makes it turn.
    rb.AddForceAtPosition({-350000, 1200000, 0}, {5, 11, 0});
    Frame();
    EXPECT_GT(rb.velocity().y, 50);
    EXPECT_LT(rb.velocity().x, -10);
    EXPECT_GT(glm::length(rb.angularVelocity()), 0.1f);

    // Frozen on y only: gravity no longer pulls, x still moves.
    rb.SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    // Freezing an axis clears its velocity right away, with no step between.
    EXPECT_EQ(rb.velocity().y, 0);
    const float y = o.transform().position().y;
    Frame(3);
    EXPECT_NEAR(o.transform().position().y, y, 1e-4f);
    EXPECT_LT(rb.velocity().x, -10);

    // Kinematic: follows its transform, no gravity, no forces.
    rb.SetConstraints(RigidbodyConstraints::None);
    rb.SetIsKinematic(true);
    o.transform().SetPosition({-100, -100, -1000});
    // A push on a kinematic body is ignored, not saved up: once dynamic again below, the body
    // falls instead of shooting upwards.
    rb.AddForce({0, 1e6f, 0});
    Frame(3);
    EXPECT_EQ(o.transform().position(), Vector3(-100, -100, -1000));
    RaycastHit hit;
    // The ray starts 100 above the body and reaches 200, so it finds the collider at the place the
    // transform was moved to.
    EXPECT_TRUE(physics.Raycast({{-100, 0, -1000}, {0, -1, 0}}, 200, LayerMatrix::kAllLayers, hit));
    EXPECT_EQ(hit.rigidbody, &rb);

    // Dynamic again: it falls from rest.
    rb.SetIsKinematic(false);
    // From rest, ten frames at 100 give a speed of about 16.7 and a drop of about 1.5, so both
    // limits below are passed.
    Frame(10);
    EXPECT_LT(o.transform().position().y, -101);
    EXPECT_LT(rb.velocity().y, -10);
}

TEST_F(Physics, RaycastFindsTheNearestOnTheMaskAndShapesScale) {
    Shape<BoxCollider>("Near", {10, 0, 0});
    Shape<BoxCollider>("Far", {30, 0, 0}).gameObject().SetLayer(3);
    Shape<SphereCollider>("Ghost", {5, 0, 0}, true);
    // The direction has length 2 on purpose. Distances still come out in world units: the near
    // face of a unit box at x = 10 is 9.5 away.
    const Ray ray{{0, 0, 0}, {2, 0, 0}};
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast(ray, PhysicsWorld::kNoLimit, LayerMatrix::kAllLayers, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Near");
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-3f);
    // The mask has only bit 3 set, so the nearer box on layer 0 is passed over.
    ASSERT_TRUE(physics.Raycast(ray, PhysicsWorld::kNoLimit, 1u << 3, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Far");
    // The last argument lets triggers be hit; without it the nearer Ghost is ignored.
    ASSERT_TRUE(physics.Raycast(ray, PhysicsWorld::kNoLimit, LayerMatrix::kAllLayers, hit, true));
    EXPECT_EQ(hit.collider->gameObject().name(), "Ghost");
    // The nearest solid face is at 9.5, beyond the limit of 9.
    EXPECT_FALSE(physics.Raycast(ray, 9, LayerMatrix::kAllLayers, hit));

    std::vector<RaycastHit> hits;
    // Hits come back ordered by distance: Ghost, Near, Far.
    EXPECT_EQ(physics.RaycastAll(ray, 100, LayerMatrix::kAllLayers, hits, true), 3u);
    EXPECT_EQ(hits[0].collider->gameObject().name(), "Ghost");
    EXPECT_EQ(hits[2].collider->gameObject().name(), "Far");

    // Each shape under a scaled, moved parent; the ray comes down onto it from y = 100.
    struct Case {
        const char* name;
        std::function<void(GameObject&)> add;
        Vector3 scale;
        float top;  // expected world y of the shape's top
    };
    // A sphere takes the largest scale of the three axes: radius 2 under a scale of 3, 1, 1 has
    // its top at 6, not 2. An upright capsule of height 6 under a y scale of 2 reaches 6 / 2 * 2 =
    // 6.
    const Case cases[] = {
        {"sphere", [](GameObject& o) { o.AddComponent<SphereCollider>().SetRadius(2); }, {3, 1, 1}, 6},
        {"box",
         [](GameObject& o) {
             // Half of the height 4, times the y scale of 0.5, puts the top at 1.
             o.AddComponent<BoxCollider>().SetSize({1, 4, 1});
         },
         {1, 0.5f, 1},
         1},
        {"capsule up", [](GameObject& o) { o.AddComponent<CapsuleCollider>().SetHeight(6); }, {1, 2, 1}, 6},
        {"capsule on x",
         [](GameObject& o) {
             // Lying along x, the capsule's top depends on its radius and not its height: 0.5
             // times the y scale of 2 gives 1.
             auto& c = o.AddComponent<CapsuleCollider>();
             c.SetHeight(6);
             c.SetDirection(0);
         },
         {1, 2, 1},
         1},
        {"offset box",
         [](GameObject& o) {
             // The centre offset is scaled along with the size: (1 + 0.5) * 2 = 3.
             auto& c = o.AddComponent<BoxCollider>();
             c.SetCenter({0, 1, 0});
         },
         {1, 2, 1},
         3},
    };
    float x = 100;
    for (const Case& c : cases) {
        // Each case gets its own column, 50 apart, so a ray straight down can meet only that
        // case's shape.
        x += 50;
        GameObject& parent = Make("Parent", {x, 0, 0});
        parent.transform().SetLocalScale(c.scale);
        // The child sits exactly on its parent, so the parent's scale changes its size without
        // moving it.
        GameObject& child = Make(c.name, {x, 0, 0}, &parent);
        c.add(child);
        ASSERT_TRUE(physics.Raycast({{x, 100, 0}, {0, -1, 0}}, 200, LayerMatrix::kAllLayers, hit)) << c.name;
        EXPECT_EQ(hit.collider->gameObject().name(), c.name);
        EXPECT_NEAR(hit.point.y, c.top, 1e-2f) << c.name;
        // The collider's bounds must agree with the ray about where the top is.
        EXPECT_NEAR(child.GetComponent<Collider>()->ClosestPointOnBounds({x, 100, 0}).y, c.top, 1e-3f) << c.name;
        parent.transform().SetLocalScale(c.scale * 2.0f);  // a scale change follows without a rebuild
        ASSERT_TRUE(physics.Raycast({{x, 100, 0}, {0, -1, 0}}, 200, LayerMatrix::kAllLayers, hit)) << c.name;
        // The shape is scaled about y = 0, so twice the scale gives twice the top.
        EXPECT_NEAR(hit.point.y, c.top * 2, 2e-2f) << c.name;
    }
}

TEST_F(Physics, CompoundPartsAreReportedOneByOne) {
    GameObject& body = Make("Body", {0, 0, 0});
    body.AddComponent<Rigidbody>().SetIsKinematic(true);
    Shape<SphereCollider>("Left", {-10, 0, 0}, false, &body);
    Shape<SphereCollider>("Right", {10, 0, 0}, false, &body);
    Shape<SphereCollider>("Self", {-10, 0, 0}, true, &body);  // a trigger of the body meets no part of it
    // It lies on the Right part, 20 away from Left and Self.
    auto& probe = Shape<SphereCollider>("Probe", {10, 0, 0}, true);
    Frame();
    // Contacts name the part that was touched, and Left, though of the same body, stays out of it.
    EXPECT_EQ(Sorted(), (Lines{"Probe:TriggerEnter:Right", "Right:TriggerEnter:Probe"}));
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({{-10, 10, 0}, {0, -1, 0}}, 20, LayerMatrix::kAllLayers, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Left");
    std::vector<Collider*> found;
    // Without triggers only the solid Right is found. With them the Probe at the same place is
    // found too.
    EXPECT_EQ(physics.OverlapSphere({10, 0, 0}, 1, LayerMatrix::kAllLayers, found), 1u);
    EXPECT_EQ(found[0]->gameObject().name(), "Right");
    EXPECT_EQ(physics.OverlapSphere({10, 0, 0}, 1, LayerMatrix::kAllLayers, found, true), 2u);

    // The body animates its part onto the probe's other side: still touching, no new report.
    body.Find("Right")->transform().SetLocalPosition({10, 0.5f, 0});
    Frame();
    EXPECT_TRUE(log.empty());
    // One move ends the contact with Right and begins two others. Self is a trigger like the
    // Probe, so two triggers report each other as well.
    probe.transform().SetPosition({-10, 0, 0});
    Frame();
    EXPECT_EQ(Sorted(), (Lines{"Left:TriggerEnter:Probe", "Probe:TriggerEnter:Left", "Probe:TriggerEnter:Self",
                               "Probe:TriggerExit:Right", "Right:TriggerExit:Probe", "Self:TriggerEnter:Probe"}));
}

TEST(PhysicsComponents, LoadFromTheirEntries) {
    World world;
    PhysicsWorld physics;
    ComponentRegistry registry;
    RegisterPhysicsComponents(registry);
    // The object stays asleep until Wake at the end, so its components get their fields first.
    GameObject& o = world.CreateObject("O", nullptr, true);
    // Creates the component by its registered name and loads it from the text. Each key in the
    // text must be read by the component, so an entry with an unsupported key fails here.
    auto load = [&](const char* name, const char* text) -> Component& {
        const auto json = nlohmann::json::parse(text);
        Fields fields(json, "test.json", name);
        Component& c = o.AddComponent(registry.Create(name));
        c.LoadFields(fields);
        EXPECT_TRUE(fields.UnreadKeys().empty()) << name;
        return c;
    };
    auto& rb = dynamic_cast<Rigidbody&>(load("Rigidbody", R"({"mass": 300, "drag": 0.5, "angularDrag": 1,
        "useGravity": false, "isKinematic": true, "constraints": ["FreezePositionX", "FreezeRotation"]})"));
    EXPECT_EQ(rb.mass(), 300);
    EXPECT_FALSE(rb.useGravity());
    EXPECT_TRUE(rb.isKinematic());
    // The listed names are combined into one set of flags.
    EXPECT_EQ(rb.constraints(), RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezeRotation);
    auto& capsule = dynamic_cast<CapsuleCollider&>(load(
        "CapsuleCollider", R"({"radius": 2, "height": 9, "direction": "Z", "center": [0, 1, 0], "isTrigger": true})"));
    // Axes are numbered from x = 0, so Z is 2.
    EXPECT_EQ(capsule.direction(), 2);
    EXPECT_EQ(capsule.height(), 9);
    EXPECT_TRUE(capsule.isTrigger());
    EXPECT_EQ(capsule.center(), Vector3(0, 1, 0));
    auto& box = dynamic_cast<BoxCollider&>(load("BoxCollider", R"({"size": [1, 2, 3], "enabled": false})"));
    EXPECT_EQ(box.size(), Vector3(1, 2, 3));
    EXPECT_FALSE(box.enabled());
    EXPECT_EQ(dynamic_cast<SphereCollider&>(load("SphereCollider", R"({"radius": 4})")).radius(), 4);

    const int errors = Log::ErrorCount();
    // An unknown constraint name is logged as one error, and loading still goes on.
    load("Rigidbody", R"({"constraints": "FreezeEverything"})");
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
    world.Wake(o);
}

}  // namespace
}  // namespace Engine
