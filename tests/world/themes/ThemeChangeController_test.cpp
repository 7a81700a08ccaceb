/*
 * Drives the UFO show by hand and checks how an island change reaches the pools. The show tests
 * send the messages that start a show and pass the controller the texts that mark its steps, then
 * read the posted messages, the run state and whether the UFO is still in use. The element tests
 * skip the show and call the theme classes directly, on pools of their own. One follows prefabs
 * changed element by element or at once, the other the colour of effects created after the change.
 */
#include "world/themes/ThemeChangeController.h"

#include <gtest/gtest.h>

#include "../../run/RunTestWorld.h"
#include "data/GameData.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Particles.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/scene/GameObject.h"
#include "frame/messages/NotificationUtil.h"
#include "frame/pools/PoolManager.h"
#include "run/states/RunStateManager.h"
#include "world/themes/ThemeManager.h"

namespace CustomGame {
namespace {

// The notification centre is shared by the whole process and its counts keep growing, so tests
// note a count first and compare the difference.
int Posted(MessageType message) {
    return NotificationCenter::GetInstance().PostCount(int(message));
}

// One frame passes before a test sends its first message, so the controller is already part of a
// running world.
struct UfoShow : ::testing::Test {
    Testing::RunWorld run;
    ThemeChangeController* show = nullptr;
    void SetUp() override {
        show = &run.w.world.CreateObject("UfoShow").AddComponent<ThemeChangeController>();
        run.w.Frame();
    }
};

TEST_F(UfoShow, TheOpeningShowEndsInTheMissionStepAndAnIslandChangeEndsBackInPlay) {
    const int starts = Posted(MessageType::FinishShowStartAnimator), ends = Posted(MessageType::UFOEndChangeTheme);
    NotificationUtil::NoArgsMessage(MessageType::ShowStartAnimator);
    // The same text ends both kinds of show. Which message follows depends on the show that is
    // running: here FinishShowStartAnimator, after an island change UFOEndChangeTheme.
    show->OnMessage("FinishChangeTheme", "");
    EXPECT_EQ(Posted(MessageType::FinishShowStartAnimator), starts + 1);
    EXPECT_EQ(Posted(MessageType::UFOEndChangeTheme), ends);

    RunStateManager& states = run.Run();
    // Play has to come before StartChangeTheme: only from there does the show take over the run
    // state and, at its end, return it to Play and finish the UFO.
    states.Game->Play();
    states.Item->UseItem(ItemType::Ufo);
    NotificationUtil::NoArgsMessage(MessageType::StartChangeTheme);
    EXPECT_EQ(states.Game->State, RunGameStateType::ThemeChange);
    // The island switches in the middle of the show, on its own text, while the run state is still
    // ThemeChange.
    const int switches = Posted(MessageType::ChangeTheme);
    show->OnMessage("ChangeTheme", "");
    EXPECT_EQ(Posted(MessageType::ChangeTheme), switches + 1);
    show->OnMessage("FinishChangeTheme", "");
    EXPECT_EQ(Posted(MessageType::UFOEndChangeTheme), ends + 1);
    EXPECT_EQ(Posted(MessageType::FinishShowStartAnimator), starts + 1);
    EXPECT_EQ(states.Game->State, RunGameStateType::Play);
    EXPECT_FALSE(states.Item->IsUse(ItemType::Ufo));
}

TEST_F(UfoShow, AUfoTakenOutsidePlayLeavesTheRunStateAndTheUfoAlone) {
    show->OnMessage("FinishChangeTheme", "");  // the opening show is over
    RunStateManager& states = run.Run();
    states.Game->Pause();
    states.Item->UseItem(ItemType::Ufo);
    NotificationUtil::NoArgsMessage(MessageType::StartChangeTheme);
    EXPECT_EQ(states.Game->State, RunGameStateType::Pause);
    show->OnMessage("FinishChangeTheme", "");
    EXPECT_EQ(states.Game->State, RunGameStateType::Pause);
    // The UFO stays in use because a show begun outside Play does not finish it.
    EXPECT_TRUE(states.Item->IsUse(ItemType::Ufo));
}

TEST(ThemeElements, AnUnknownNameDoesNothingAndAMidRunChangeTakesOneElementAFrame) {
    Testing::RunWorld run;
    run.w.world.CreateObject("PoolRoot");
    PoolManager& pools = run.w.world.CreateObject("Pools").AddComponent<PoolManager>();
    run.w.Frame();
    Engine::Resources::SetRoot(std::string(VARROLIN_TEST_FIXTURES) + "/assets");
    PrefabPoolParameter p;
    p.Id = "tree_0";
    p.BelongType = ObjectType::Decorate;
    p.ContainPrefab = "Prefab/Pool/Rock";
    p.ContainNumber = 2;
    pools.AddPrefabPool(p);
    PrefabPool& trees = *pools.GetSpawnPool(ObjectType::Decorate)->GetPrefabPool("tree_0");

    ThemeConfig config;
    ThemeElementConfig tree;
    tree.Name = "tree_0";
    tree.Type = ObjectType::Decorate;
    // The same prefab stands in all nine entries, so the expected result does not depend on which
    // island is current.
    tree.Prefab.assign(9, "Prefab/Pool/IceRock");
    ThemeElementConfig other = tree;
    other.Name = "lantern";
    // The unknown name comes first on purpose: it must use up its own step without stopping the
    // tree behind it.
    config.ChangeObjectList = {other, tree};
    ThemeManager themes(config);
    DataManager::Instance().GameData()->HasFinishTutorial = false;
    themes.Awake();
    themes.Init();  // the tutorial keeps the scene's templates
    EXPECT_EQ(trees.PrefabObject, "Prefab/Pool/Rock");
    ASSERT_EQ(themes.Elements().size(), 2u);
    EXPECT_NE(dynamic_cast<DefaultThemeElement*>(themes.Elements()[0].get()), nullptr);

    themes.StartChangeTheme();
    // The first step goes to "lantern" and leaves the trees alone, the second changes them, and
    // the third returns false because nothing is left.
    EXPECT_TRUE(themes.UpdateTheme());
    EXPECT_EQ(trees.PrefabObject, "Prefab/Pool/Rock");
    EXPECT_TRUE(themes.UpdateTheme());
    EXPECT_EQ(trees.PrefabObject, "Prefab/Pool/IceRock");
    EXPECT_FALSE(themes.UpdateTheme());

    // The old template is put back by hand; otherwise the last check would pass on what the
    // stepwise change left behind.
    trees.UpdatePrefab("Prefab/Pool/Rock");
    DataManager::Instance().GameData()->HasFinishTutorial = true;
    themes.Reset();
    themes.Init();  // after the tutorial every element takes the island at once
    EXPECT_EQ(trees.PrefabObject, "Prefab/Pool/IceRock");
}

TEST(ThemeElements, AnEffectPoolThatGrowsAfterAnIslandChangeGivesTheNewEffectTheIslandsColour) {
    Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Global();
    // The registry is global and another test may have filled it already, so the components are
    // registered only when they are missing.
    if (!registry.Contains("ParticleSystem")) Engine::RegisterRenderComponents(registry);
    Testing::RunWorld run;
    run.w.world.CreateObject("PoolRoot");
    PoolManager& pools = run.w.world.CreateObject("Pools").AddComponent<PoolManager>();
    run.w.Frame();
    PrefabPoolParameter p;
    p.Id = "rockDeadEffectS";
    p.BelongType = ObjectType::Effect;
    p.ContainPrefab = "Prefab/Effect/rockDeadEffectS";
    // One object and permission to grow: the three loads below return nothing, so the pool has to
    // create two more after the colour was set.
    p.ContainNumber = 1;
    p.AutoEnsureNumber = true;
    pools.AddPrefabPool(p);
    PrefabPool& effects = *pools.GetSpawnPool(ObjectType::Effect)->GetPrefabPool("rockDeadEffectS");

    ThemeElementConfig config;
    config.Name = "rockDeadEffectS";
    config.Type = ObjectType::Effect;
    // Red rises and blue falls with the index, so entry 3 is 0.3 and 0.7. No two entries are
    // alike, and a colour taken from the wrong island would show.
    for (int t = 0; t < 9; ++t) config.Color.push_back({0.1f * float(t), 0.5f, 1 - 0.1f * float(t), 1});
    RockDeadEffectThemeElement element(config);
    // The colour is applied while the pool holds a single effect, so the later ones can only get
    // it as they are created or lent.
    element.UpdateTheme(ThemeType::ThemeDesert);
    const Engine::Color desert = config.Color[std::size_t(ThemeType::ThemeDesert)];
    for (int i = 0; i < 3; ++i) {
        PrefabElement* e = effects.Load();  // the second and third are new
        ASSERT_NE(e, nullptr);
        const auto* particles = e->CacheObj()->Find("rockDeadEffect")->GetComponent<Engine::ParticleSystem>();
        EXPECT_EQ(particles->startColor, desert) << i;
    }
    EXPECT_EQ(effects.Count(), 3u);
}

}  // namespace
}  // namespace CustomGame
