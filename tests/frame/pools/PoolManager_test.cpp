/*
 * Exercises the object pools end to end: building them from configuration, lending and giving back
 * instances, growing, swapping the prefab, and the shelter that returns whatever is still
 * registered with it. The fixture points the resource root at the test fixtures, and Build must
 * run first in a test, since it fills the configuration and creates the pools that the tests then
 * look up by type and id. Most checks compare the lent and idle counts after each operation. The
 * last test repeats a frame's typical work and expects no allocation once everything is warm.
 */
#include "frame/pools/PoolManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../FrameWorld.h"
#include "AllocationCounter.h"
#include "data/types/ObjectType.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "frame/messages/NotificationCenter.h"
#include "frame/messages/NotificationUtil.h"
#include "frame/text/SpeedString.h"

namespace CustomGame {
namespace {

/// Counts what the pool tells an element's package.
struct Calls {
    int used = 0, reset = 0, updated = 0;
};
// Adds to a Calls object owned by the test, so one object can gather the totals of every package
// in a pool. It has to outlive the pool's use of the packages, which keep a plain pointer to it.
class CountingPackage : public PrefabPackage {
public:
    CountingPackage(PrefabElement& e, Calls& calls) : PrefabPackage(e), m_calls(&calls) {}
    void UpdatePackage(PrefabElement& e) override {
        m_element = &e;
        ++m_calls->updated;
    }
    void UsePackage() override { ++m_calls->used; }
    void ResetPackage() override { ++m_calls->reset; }

private:
    Calls* m_calls;
};

// The last argument decides what a load does when no instance is idle: a fixed pool answers null,
// a growing one adds an instance.
PrefabPoolParameter Param(std::string id, ObjectType type, std::string prefab, int number, bool grows = false) {
    PrefabPoolParameter p;
    p.Id = std::move(id);
    p.BelongType = type;
    p.ContainPrefab = std::move(prefab);
    p.ContainNumber = number;
    p.AutoEnsureNumber = grows;
    return p;
}

struct Pools : ::testing::Test {
    Testing::FrameWorld w;
    // Read while the fixture is constructed, before SetUp changes the root, so that TearDown can
    // put it back.
    std::string oldRoot = Engine::Resources::Root();
    PoolManager* pools = nullptr;
    Engine::GameObject* poolRoot = nullptr;

    void SetUp() override {
        Engine::Resources::SetRoot(std::string(VARROLIN_TEST_FIXTURES) + "/assets");
        poolRoot = &w.world.CreateObject("PoolRoot");
        pools = &w.world.CreateObject("Pools").AddComponent<PoolManager>();
    }
    void TearDown() override { Engine::Resources::SetRoot(oldRoot); }

    /// Builds the configured pools as the run's loading does, one per call.
    void Build(std::vector<PrefabPoolParameter> config) {
        // The configuration has to be in place before the frame below runs the manager's start.
        pools->Config.AllPrefabPoolParameters = std::move(config);
        w.Frame();  // the pool manager's start
        int calls = 1;
        while (!pools->AddNextPrefabPool()) ++calls;
        // Each pool takes one call that answers false, and a final call answers true: one
        // configured pool makes two calls.
        EXPECT_EQ(calls, int(pools->Config.AllPrefabPoolParameters.size()) + 1);
    }
    // Type and id must both be configured, because GetSpawnPool answers null for a type without
    // pools and the result is dereferenced here.
    PrefabPool& Pool(ObjectType type, const std::string& id) { return *pools->GetSpawnPool(type)->GetPrefabPool(id); }
    // Also checks that the total is the sum of lent and idle, so an instance can neither get lost
    // nor be counted twice.
    static void Count(PrefabPool& pool, int lent, int idle) {
        EXPECT_EQ(pool.state().ActivityNumber, lent);
        EXPECT_EQ(pool.state().DeactivityNumber, idle);
        EXPECT_EQ(pool.state().ContainNumber, lent + idle);
    }
};

TEST_F(Pools, AFixedPoolLendsTheLowestIdleInstanceAndAnswersNoneWhenFull) {
    Build({Param("rock", ObjectType::Obstacle, "Prefab/Pool/Rock", 3)});
    EXPECT_EQ(pools->GetSpawnPool(ObjectType::Item), nullptr);
    SpawnPool& spawn = *pools->GetSpawnPool(ObjectType::Obstacle);
    PrefabPool& pool = Pool(ObjectType::Obstacle, "rock");
    Count(pool, 0, 3);
    ASSERT_EQ(pool.Count(), 3u);
    Engine::GameObject* first = pool.Element(0).CacheObj();
    EXPECT_EQ(first->name(), "rock");
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->parent()->name(), "Obstacle");  // the spawn pool's container
    EXPECT_NE(first->Find("Stone"), nullptr);        // built from the template

    std::vector<PrefabElement*> lent;
    for (int i = 0; i < 3; ++i) lent.push_back(spawn.Load("rock", {float(i), 0, 0}, Engine::Quaternion{1, 0, 0, 0}));
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(lent[std::size_t(i)], nullptr);
        EXPECT_EQ(lent[std::size_t(i)]->Id, i);
        EXPECT_TRUE(lent[std::size_t(i)]->CacheObj()->activeSelf());
    }
    EXPECT_EQ(lent[2]->CacheTransform()->position().x, 2.0f);
    Count(pool, 3, 0);
    // An exhausted fixed pool reports the failed load with a warning as well as the null, and its
    // counts stay at 3 and 0.
    const int warnings = Engine::Log::WarningCount();
    EXPECT_EQ(spawn.Load("rock"), nullptr);
    EXPECT_GT(Engine::Log::WarningCount(), warnings);
    Count(pool, 3, 0);

    spawn.Unload(*lent[1]);
    spawn.Unload(*lent[1]);  // a second give-back changes nothing
    Count(pool, 2, 1);
    EXPECT_FALSE(lent[1]->CacheObj()->activeSelf());
    // Instance 1 is the only idle one, so the next load has to hand out the same element again.
    EXPECT_EQ(spawn.Load("rock"), lent[1]);

    // The reset takes back all three lent instances without an Unload for each.
    pools->Reset();
    Count(pool, 0, 3);
}

TEST_F(Pools, AGrowingPoolAddsAnInstanceWhenAllAreLent) {
    Build({Param("tree", ObjectType::Decorate, "Prefab/Pool/Plain", 2, true)});
    PrefabPool& pool = Pool(ObjectType::Decorate, "tree");
    ASSERT_NE(pool.Load(), nullptr);
    ASSERT_NE(pool.Load(), nullptr);
    // Both configured instances are lent, so this load has to add one. It takes the next id, 2,
    // and is lent at once, which leaves nothing idle.
    PrefabElement* third = pool.Load();
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->Id, 2);
    EXPECT_TRUE(third->State);
    Count(pool, 3, 0);
}

TEST_F(Pools, ReskinningReplacesEveryInstanceAndGivesBackOrKeepsTheLentOnes) {
    PrefabPoolParameter p = Param("rock", ObjectType::Obstacle, "Prefab/Pool/Rock", 5);
    // With this flag set the idle instances are expected under PoolRoot, while the fixed pool
    // test, which leaves it at its default, finds them under the spawn pool's container.
    p.ShowShadow = true;
    Build({p});
    PrefabPool& pool = Pool(ObjectType::Obstacle, "rock");
    EXPECT_EQ(pool.Element(0).CacheObj()->parent(), poolRoot);  // idle instances hang under PoolRoot
    Calls calls;
    // The packages are replaced before the first load, so that both loads below are counted.
    for (std::size_t i = 0; i < pool.Count(); ++i)
        pool.Element(i).Package = std::make_unique<CountingPackage>(pool.Element(i), calls);
    PrefabElement* a = pool.Load({5, 0, 0}, Engine::Quaternion{1, 0, 0, 0});
    PrefabElement* b = pool.Load();
    EXPECT_EQ(calls.used, 2);

    // Swaps the object behind all five elements, lent or idle. The two lent ones stay lent, and a
    // keeps its place at x = 5, so whoever holds an element does not notice the change of prefab.
    pool.UpdatePrefabWithOutHide("Prefab/Pool/IceRock");
    EXPECT_EQ(calls.updated, 5);
    EXPECT_TRUE(a->State);
    EXPECT_TRUE(a->CacheObj()->activeSelf());
    EXPECT_NE(a->CacheObj()->Find("Ice"), nullptr);
    EXPECT_EQ(a->CacheTransform()->position().x, 5.0f);
    EXPECT_FALSE(pool.Element(4).CacheObj()->activeSelf());
    Count(pool, 2, 3);

    // Watches the object b holds now. The element itself survives the swap and gets another
    // object, so a pointer to the element could not show that the old object is gone.
    Engine::Handle<Engine::GameObject> old(b->CacheObj());
    // This variant also gives the lent instances back: the updates go from 5 to 10, but only a and
    // b are reset.
    pool.UpdatePrefab("Prefab/Pool/Rock");
    EXPECT_EQ(calls.updated, 10);
    EXPECT_EQ(calls.reset, 2);
    EXPECT_FALSE(a->State);
    EXPECT_FALSE(b->CacheObj()->activeSelf());
    EXPECT_NE(b->CacheObj()->Find("Stone"), nullptr);
    Count(pool, 0, 5);
    w.Frame();
    EXPECT_FALSE(old);  // the old instance is destroyed at the frame's end
}

TEST_F(Pools, TheShelterGivesBackWhatIsStillRegisteredOnce) {
    Build({Param("rock", ObjectType::Obstacle, "Prefab/Pool/Rock", 3)});
    PrefabPool& pool = Pool(ObjectType::Obstacle, "rock");
    PrefabElement* a = pool.Load();
    PrefabElement* b = pool.Load();
    PrefabElement* c = pool.Load();
    pools->Shelter.AddTramp(*a, ObjectType::Obstacle);
    pools->Shelter.AddTramp(*b, ObjectType::Obstacle);
    pools->Shelter.AddTramp(*c, ObjectType::Obstacle);
    // Once taken off the register, c is no longer the shelter's to return: the reset gives back a
    // and b, so three lent become one lent and two idle.
    pools->Shelter.RemoveTramp(*c);
    pools->Shelter.Reset();
    EXPECT_EQ(pools->Shelter.Count(), 0u);
    EXPECT_FALSE(a->State);
    EXPECT_FALSE(b->State);
    EXPECT_TRUE(c->State);
    Count(pool, 1, 2);
}

TEST_F(Pools, AnEffectFromAFullPoolIsSkippedAndNothingIsPosted) {
    Build({Param("dust", ObjectType::Effect, "Prefab/Pool/Dust", 1)});
    INotificationCenter& centre = NotificationCenter::GetInstance();
    const auto before = centre.PostCount(int(MessageType::EffectAdd));
    NotificationUtil::EffectAdd("dust", 1.0f, {0, 0, 0}, Engine::Quaternion{1, 0, 0, 0});
    // This effect takes the pool's single instance and nothing gives it back, so the second
    // request finds the pool full.
    EXPECT_EQ(centre.PostCount(int(MessageType::EffectAdd)), before + 1);
    NotificationUtil::EffectAdd("dust", 1.0f, {0, 0, 0}, Engine::Quaternion{1, 0, 0, 0});  // the pool is full
    EXPECT_EQ(centre.PostCount(int(MessageType::EffectAdd)), before + 1);
    // The argument pool still holds one object, so the skipped effect left no second one behind.
    EXPECT_EQ(centre.pool().Size(), 1u);
}

}  // namespace
}  // namespace CustomGame

namespace CustomGame {
namespace {

// What a run does every frame must not allocate once warm: lending and giving back pooled objects, posting
// the per-frame messages with pooled arguments, and composing a label's text.
TEST_F(Pools, AWarmPoolAMessagePostAndTheTextBufferAllocateNothing) {
    Build({Param("rock", ObjectType::Obstacle, "Prefab/Pool/Rock", 4)});
    SpawnPool& spawn = *pools->GetSpawnPool(ObjectType::Obstacle);
    struct Listener {
        float x = 0;
        // The handler receives only the base type; the cast relies on this message always being
        // posted with these arguments.
        void On(void*, RecyclableEventArgs* e) {
            x = static_cast<CheckLevelLayerUpdateEventArgs*>(e)->CurCharacterControllerPositionX;
        }
    } listener;
    NotificationCenter::GetInstance().AddEventHandler(MessageType::CheckLevelLayerUpdate,
                                                      EventHandler::Bind<&Listener::On>(&listener));
    SpeedString text(16), seconds(5);  // a float fills its own buffer's capacity with decimals
    // Gives back both instances it takes, so at most two of the four are ever lent and the pool is
    // never exhausted, however often this runs.
    auto frame = [&](int i) {
        PrefabElement* a = spawn.Load("rock", {float(i), 0, 0}, Engine::Quaternion{1, 0, 0, 0});
        PrefabElement* b = spawn.Load("rock");
        NotificationUtil::CheckLevelLayerUpdate(float(i));
        NotificationUtil::UpdateCharacterStateCache({float(i), 0, 0}, Engine::Quaternion{1, 0, 0, 0});
        text.Clear();
        text.Append("x");
        text.Append(i);
        seconds.Clear();
        seconds.Append(0.5f * float(i));
        spawn.Unload(*b);
        spawn.Unload(*a);
    };
    // The first rounds may still allocate, for example for pooled arguments, so they run before
    // the counter is read.
    for (int i = 0; i < 10; ++i) frame(i);  // warm
    const auto before = AllocationCounter::Count();
    for (int i = 0; i < 100; ++i) frame(i);
    EXPECT_EQ(AllocationCounter::Count() - before, 0);
    // The last round posts 99, which shows that the posts did reach the handler during the
    // measured rounds.
    EXPECT_EQ(listener.x, 99.0f);
    // The handler holds the address of a local variable, so the centre is reset while that
    // variable still exists.
    NotificationCenter::GetInstance().Reset();
}

}  // namespace
}  // namespace CustomGame
