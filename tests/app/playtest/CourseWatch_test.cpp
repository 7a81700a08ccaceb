/*
 * Drives a watcher that counts faults while a course is being played: pooled objects that appear
 * or vanish in the camera's view, and pools that need more elements than they hold. The first test
 * builds a running world with a camera and two pools, changes a pool, runs a frame, lets the
 * watcher look, and checks the running total. That order matters, since the watcher sees a change
 * only after the frame that follows it. The second test passes log lines straight to the static
 * check that decides which of them count as errors.
 */
#include "app/playtest/CourseWatch.h"

#include <gtest/gtest.h>

#include "../../run/RunTestWorld.h"
#include "data/types/ObjectType.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RegisterAssetsComponents.h"
#include "engine/assets/RenderBinding.h"
#include "engine/render/Camera.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/render/RenderWorld.h"
#include "frame/pools/PoolManager.h"
#include "frame/pools/SpawnPool.h"
#include "run/states/RunStateManager.h"

namespace CustomGame::Playtest {
namespace {

// The number is what the pool holds at the start; with grows set it may go past that, which the
// dry-pool step below relies on.
PrefabPoolParameter Param(std::string id, ObjectType type, int number, bool grows) {
    PrefabPoolParameter p;
    p.Id = std::move(id);
    p.BelongType = type;
    p.ContainPrefab = "Prefab/Pool/Seen";
    p.ContainNumber = number;
    p.AutoEnsureNumber = grows;
    return p;
}

TEST(CourseWatch, CourseObjectsMayNotComeOrGoInViewNorPoolsRunDryWhileThePlayGoesOn) {
    Testing::RunWorld run;
    Engine::Resources::SetRoot(std::string(VARROLIN_TEST_FIXTURES) + "/assets");
    auto& registry = Engine::ComponentRegistry::Global();
    // The registry is shared by the whole process, so another test may already have filled it;
    // each set is added only when one of its names is absent.
    if (!registry.Contains("Model")) Engine::RegisterAssetsComponents(registry);
    if (!registry.Contains("MeshRenderer")) Engine::RegisterRenderComponents(registry);
    Engine::InstallRenderBinding();  // models draw through mesh renderers, as in the game
    Engine::RenderWorld render;
    run.w.loop.AddSystem(Engine::FramePhase::Animate, render);
    Engine::GameObject& eye = run.w.world.CreateObject("Eye");
    eye.transform().SetPosition({0, 0, -30});  // looks along +z at the origin
    eye.AddComponent<Engine::Camera>();
    run.w.world.CreateObject("PoolRoot");
    auto& pools = run.w.world.CreateObject("Pools").AddComponent<PoolManager>();
    pools.Config.AllPrefabPoolParameters = {Param("rock", ObjectType::Obstacle, 3, false),
                                            Param("tree", ObjectType::Decorate, 1, true)};
    run.w.Frame();
    // One call does one step of the building and returns true when none is left. The pools fetched
    // below are dereferenced at once, so this must finish first.
    while (!pools.AddNextPrefabPool()) {
    }
    SpawnPool& rocks = *pools.GetSpawnPool(ObjectType::Obstacle);
    SpawnPool& trees = *pools.GetSpawnPool(ObjectType::Decorate);
    const Engine::Quaternion still{1, 0, 0, 0};

    CourseWatch watch;
    const auto frame = [&] {
        run.w.Frame();
        watch.AfterFrame();
    };
    run.Run().Game->Play();
    // The first frame in play only gives the watcher something to compare with, so the loads that
    // follow are judged from the next frame on.
    frame();
    PrefabElement* far = rocks.Load("rock", {0, 0, 5000}, still);  // beyond the far plane
    frame();
    EXPECT_EQ(watch.faults(), 0);
    PrefabElement* near = rocks.Load("rock", {0, 0, 0}, still);
    frame();
    EXPECT_EQ(watch.faults(), 1);  // appeared in view
    rocks.Unload(*near);
    frame();
    EXPECT_EQ(watch.faults(), 2);  // vanished in view
    rocks.Unload(*far);
    frame();
    EXPECT_EQ(watch.faults(), 2);

    // The tree pool starts with one element, so the second load finds it empty. Both trees are far
    // out of view, so the total rises by one for the dry pool alone, from 2 to 3.
    trees.Load("tree", {0, 0, 5000}, still);
    trees.Load("tree", {0, 0, 5000}, still);  // the second one grows the pool
    frame();
    EXPECT_EQ(watch.faults(), 3);

    // Outside play (an island change, a replay's rebuild) nothing is watched, nor on the first frame back.
    run.Run().Game->State = RunGameStateType::ThemeChange;
    near = rocks.Load("rock", {0, 0, 0}, still);
    frame();
    run.Run().Game->State = RunGameStateType::Play;
    // The rock goes after play is back but before its first frame, so the watcher never had it in
    // a frame of play and the total stays at 3.
    rocks.Unload(*near);
    frame();
    EXPECT_EQ(watch.faults(), 3);
    EXPECT_EQ(watch.Summary(), "appeared: rock 1; ran dry: tree 1; vanished: rock 1");  // no head, no distances
}

TEST(CourseWatch, TheGamesLinesForADryPoolOrAFullBehaviourTableCountAsErrors) {
    using L = Engine::LogLevel;
    // The text decides and not the level: two of the Info lines count, while a Warning about a
    // missing decoration does not.
    EXPECT_TRUE(CourseWatch::CountsAsError(L::Warning, "pool exception neworder cross : rockS"));
    EXPECT_TRUE(CourseWatch::CountsAsError(L::Info, "ai across -1/300"));
    EXPECT_TRUE(CourseWatch::CountsAsError(L::Info, "error ai cross : crab"));
    EXPECT_FALSE(CourseWatch::CountsAsError(L::Warning, "the opening show has no decorate_ufo in the Decorate pool"));
    EXPECT_FALSE(CourseWatch::CountsAsError(L::Info, "300"));
}

}  // namespace
}  // namespace CustomGame::Playtest
