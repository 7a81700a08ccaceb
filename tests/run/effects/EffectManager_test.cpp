/*
 * Checks that effects requested by message are borrowed from a pool, age in game time and are
 * given back. The manager is a plain member here, so the fixture calls Awake and Init itself and
 * Tick calls Update after each frame. Two counts are compared throughout: the manager's own slots
 * in use and the pool elements that are active. An effect dropped from the slots but never
 * returned would make them differ.
 */
#include "run/effects/EffectManager.h"

#include <gtest/gtest.h>

#include "../../frame/FrameWorld.h"
#include "data/types/ObjectType.h"
#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "frame/messages/NotificationUtil.h"
#include "frame/pools/PoolManager.h"
#include "frame/time/CustomTimeManager.h"

namespace CustomGame {
namespace {

struct Effects : ::testing::Test {
    Testing::FrameWorld w;
    // Taken before SetUp changes the root, which is shared beyond this fixture, so that TearDown
    // can put it back.
    std::string oldRoot = Engine::Resources::Root();
    EffectManager effects;
    PrefabPool* dust = nullptr;

    void SetUp() override {
        Engine::Resources::SetRoot(std::string(VARROLIN_TEST_FIXTURES) + "/assets");
        w.world.CreateObject("PoolRoot");
        auto& pools = w.world.CreateObject("Pools").AddComponent<PoolManager>();
        PrefabPoolParameter p;
        p.Id = "dust";
        p.BelongType = ObjectType::Effect;
        p.ContainPrefab = "Prefab/Pool/Dust";
        p.AutoEnsureNumber = true;
        p.ContainNumber = 2;
        pools.Config.AllPrefabPoolParameters = {p};
        w.Frame();
        // Each call does one step of the pool building and returns true when all is done; the dust
        // pool is looked up only after that.
        while (!pools.AddNextPrefabPool()) {
        }
        dust = pools.GetSpawnPool(ObjectType::Effect)->GetPrefabPool("dust");
        CustomTimeManager::SetFpsRate(1);
        effects.Awake();
        effects.Init();
    }
    void TearDown() override {
        CustomTimeManager::SetFpsRate(0);
        Engine::Resources::SetRoot(oldRoot);
    }
    // Counts from the pool's side, without asking the manager, so it also sees elements the
    // manager has lost track of.
    int Lent() const {
        int n = 0;
        for (std::size_t i = 0; i < dust->Count(); ++i) n += dust->Element(i).CacheObj()->activeSelf() ? 1 : 0;
        return n;
    }
    void Add(float keepTime, Engine::Transform* parent = nullptr) {
        NotificationUtil::EffectAdd("dust", keepTime, {0, 0, 0}, Engine::Quaternion{1, 0, 0, 0}, parent);
    }
    void Tick(int frames) {
        for (int i = 0; i < frames; ++i) {
            w.Frame();
            effects.Update();
        }
    }
};

TEST_F(Effects, AnEffectAgesInGameTimeAndGoesBackUnderItsPoolAtItsFirstScale) {
    Engine::GameObject& head = w.world.CreateObject("Head");
    Add(0.5f, &head.transform());
    Add(0);
    // Both slots are taken as soon as the messages are posted, even for a keep time of 0; that one
    // goes at the first Update.
    ASSERT_EQ(effects.InUseCount(), 2);
    PrefabElement& first = dust->Element(0);
    Engine::Transform* poolParent = nullptr;
    EXPECT_EQ(first.CacheTransform()->parent(), &head.transform());
    // A changed scale makes the reset visible: the element must return at 1, not 3, or its next
    // user would inherit the size.
    first.CacheTransform()->SetLocalScale({3, 3, 3});
    Tick(1);
    EXPECT_EQ(effects.InUseCount(), 1);  // the one of no time at the next count-down
    CustomTimeManager::SetFpsRate(0);
    // The 40 frames at rate 1 further down are enough to end this effect, so 60 would be too if
    // paused frames counted.
    Tick(60);
    EXPECT_EQ(effects.InUseCount(), 1);  // paused: no ageing
    CustomTimeManager::SetFpsRate(1);
    Tick(40);
    EXPECT_EQ(effects.InUseCount(), 0);
    EXPECT_EQ(Lent(), 0);
    // The second element was added without a parent and is back by now, so its parent shows where
    // the pool keeps returned elements. The first must have left Head for the same place.
    poolParent = dust->Element(1).CacheTransform()->parent();
    EXPECT_EQ(first.CacheTransform()->parent(), poolParent);
    EXPECT_EQ(first.CacheTransform()->localScale(), (Engine::Vector3{1, 1, 1}));
}

TEST_F(Effects, AReplayReturnsTheEffectsStillShowingAndAFullTableGivesANewOneStraightBack) {
    // No frame runs in this test, so none of these can expire and free a slot before the extra one
    // is added.
    for (int i = 0; i < EffectManager::kSlotCount; ++i) Add(10);
    EXPECT_EQ(effects.InUseCount(), EffectManager::kSlotCount);
    EXPECT_EQ(Lent(), EffectManager::kSlotCount);
    Add(10);  // no slot: nobody would ever give it back
    EXPECT_EQ(Lent(), EffectManager::kSlotCount);
    effects.Reset();
    effects.Init();
    EXPECT_EQ(effects.InUseCount(), 0);
    EXPECT_EQ(Lent(), 0);
}

}  // namespace
}  // namespace CustomGame
