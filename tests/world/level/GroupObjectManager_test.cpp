// Placing and taking off a mix's groups on real pools: mirrored halves, and a group that gives back only the
// objects it still holds.
#include "world/level/GroupObjectManager.h"

#include <gtest/gtest.h>

#include "../../frame/FrameWorld.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Transform.h"
#include "frame/pools/PoolManager.h"
#include "frame/pools/PrefabElement.h"

namespace CustomGame {
namespace {

struct Groups : ::testing::Test {
    Testing::FrameWorld w;
    std::string oldRoot = Engine::Resources::Root();
    PoolManager* pools = nullptr;
    GroupParameters group;

    void SetUp() override {
        Engine::Resources::SetRoot(std::string(VARROLIN_TEST_FIXTURES) + "/assets");
        w.world.CreateObject("PoolRoot");
        pools = &w.world.CreateObject("Pools").AddComponent<PoolManager>();
        PrefabPoolParameter p;
        p.Id = "rock";
        p.BelongType = ObjectType::Obstacle;
        p.ContainPrefab = "Prefab/Pool/Rock";
        p.ContainNumber = 3;
        pools->Config.AllPrefabPoolParameters = {p};
        w.Frame();
        while (!pools->AddNextPrefabPool()) {
        }
        group.ObjectsType = ObjectType::Obstacle;
        group.ContainObjects = {"rock", "rock"};
        group.ContainObjectPositions = {{-3, 0, 2}, {5, 0, -1}};
    }
    void TearDown() override { Engine::Resources::SetRoot(oldRoot); }
    PrefabPool& Pool() { return *pools->GetSpawnPool(ObjectType::Obstacle)->GetPrefabPool("rock"); }
};

TEST_F(Groups, MirroredHalvesPlaceByMirroredXAndTakeOffByConfiguredX) {
    GroupObjectManager g(group, {100, 0, 0}, -1, 1, -1);
    g.ShowHalf(true);  // mirrored: (3, 0, -2) and (-5, 0, 1); only the second is in front
    ASSERT_EQ(g.ElementAt(0), nullptr);
    ASSERT_NE(g.ElementAt(1), nullptr);
    EXPECT_EQ(g.ElementAt(1)->CacheTransform()->position(), Engine::Vector3(95, 0, 1));
    g.ShowHalf(false);
    ASSERT_NE(g.ElementAt(0), nullptr);
    EXPECT_EQ(g.ElementAt(0)->CacheTransform()->position(), Engine::Vector3(103, 0, -2));
    EXPECT_EQ(Pool().state().ActivityNumber, 2);
    g.RemoveHalf(true);  // configured x -3: the first object
    EXPECT_EQ(Pool().state().ActivityNumber, 1);
    g.RemoveHalf(false);
    EXPECT_EQ(Pool().state().ActivityNumber, 0);
    EXPECT_EQ(g.ElementAt(0), nullptr);
    EXPECT_EQ(g.ElementAt(1), nullptr);
}

TEST_F(Groups, GivesBackOnlyWhatItStillHolds) {
    GroupObjectManager g(group, {0, 0, 0}, 1, 1, 1);
    g.ShowObjects();
    PrefabElement* first = g.ElementAt(0);
    ASSERT_NE(first, nullptr);
    // The object goes back by other means (a theme swap) and is lent again, ahead of the player.
    SpawnPool& spawn = *pools->GetSpawnPool(ObjectType::Obstacle);
    spawn.Unload(*first);
    PrefabElement* again = spawn.Load("rock");
    ASSERT_EQ(again, first);
    g.RemoveObjects();
    EXPECT_TRUE(first->State) << "the group took back an object now placed by someone else";
    EXPECT_EQ(Pool().state().ActivityNumber, 1);
}

}  // namespace
}  // namespace CustomGame
