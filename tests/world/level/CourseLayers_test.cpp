// The course layers on a small configuration: which mix the obstacle layer places next (save groups and
// the easter egg counted in normal mixes, the stages, the tutorial's rhythm), and how the head's position
// advances one layer at a time, the obstacle layer over five steps.
#include <gtest/gtest.h>

#include <set>

#include "../../run/RunTestWorld.h"
#include "data/GameData.h"
#include "frame/messages/NotificationUtil.h"
#include "run/states/RunStateManager.h"
#include "world/level/LevelConfigManager.h"
#include "world/level/LevelLayerState.h"
#include "world/level/LevelManager.h"

namespace CustomGame {
namespace {

MixGroupsRadomGroup Group(std::string id, std::vector<std::string> mixes, int minOrder = 0) {
    MixGroupsRadomGroup g;
    g.Id = std::move(id);
    g.RamGroupKeyList = std::move(mixes);
    g.MinOrder = minOrder;
    return g;
}

/// Every layer alike: two mixes on show 10 apart from x 0, recycled 5 past the oldest centre. A first
/// stage of ten normal mixes draws "a" (the group "B" is never open: its rank is out of reach), then the
/// stage that draws "c" never ends. Save groups place "s2", "s3" or "s4" by rank, or "save"; the easter
/// egg places "egg".
LevelConfig SmallCourse() {
    LevelConfig c;
    for (const char* id : {"0", "a", "b", "c", "egg", "save", "s2", "s3", "s4"}) {
        c.MixGroupsParametesList.emplace_back();
        c.MixGroupsParametesList.back().Id = id;
    }
    c.MixGroupsRadomGroupList = {Group("A", {"a"}),       Group("B", {"b"}, 100), Group("C", {"c"}),
                                 Group("1000", {"save"}), Group("2000", {"s2"}),  Group("3000", {"s3"}),
                                 Group("4000", {"s4"}),   Group("20000", {"egg"})};
    c.LevelLayerElementConfigList = {{"first", {"A", "B"}}, {"second", {"C"}}};
    c.LevelLayerElementGroupConfigList = {{"G1", {"first"}, {3}}, {"G2", {"second"}, {2}}};
    for (int type = 0; type < int(LevelLayerType::LevelLayerTypeCount); ++type) {
        LevelLayerGlobalConfig layer;
        layer.Type = LevelLayerType(type);
        layer.ShowGroupsNum = 2;
        layer.GroupsDistanceVec = {10, 0, 0};
        layer.ShowNextOffset = 5;
        layer.GlobalCfgElements = {{0, 10, "G1", 3}, {0, -1, "G2", 2}};
        c.LayerCfgsList.push_back(layer);
    }
    return c;
}

struct CourseLayers : ::testing::Test {
    Testing::RunWorld run;
    LevelConfigManager* configs = nullptr;

    void SetUp() override {
        configs = &run.w.world.CreateObject("LevelConfigManager").AddComponent<LevelConfigManager>();
        configs->Config = SmallCourse();
        ASSERT_TRUE(configs->Build());
        Play(true, RunGameStateType::Play, false);
    }
    void Play(bool tutorialDone, RunGameStateType state, bool unfound) {
        DataManager::Instance().GameData()->HasFinishTutorial = tutorialDone;
        run.Run().Game->State = state;
        run.Run().Character->UpdateCharacterCacheState(unfound);
    }
    LevelLayerGlobalConfig& Obstacle() { return configs->Config.LayerCfgsList.back(); }
    /// The ids of the next `count` mixes, entry n - 1 for the n-th normal mix.
    static std::vector<std::string> Next(LevelLayerState& state, int count) {
        std::vector<std::string> ids;
        for (int i = 0; i < count; ++i) {
            state.UpdateToNextLayerElement();
            ids.push_back(state.CurMixGroupParameters ? state.CurMixGroupParameters->Id : "none");
        }
        return ids;
    }
    /// The mix a normal place of the n-th mix shows: the first stage ends after ten.
    static std::string Normal(int n) { return n <= 10 ? "a" : "c"; }
};

TEST_F(CourseLayers, AfterTheTutorialOneSaveGroupFallsInEveryBlockAndTheEasterEggOnce) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        LevelLayerState state(Obstacle(), *configs);
        const int egg = state.EasterEggAt();
        ASSERT_GE(egg, 10);
        ASSERT_LE(egg, 19);
        const std::vector<std::string> ids = Next(state, 40);
        std::vector<int> saves;
        for (int n = 1; n <= 40; ++n) {
            const std::string& id = ids[std::size_t(n - 1)];
            if (n == egg) {
                EXPECT_EQ(id, "egg");
            } else if (id == "s2") {
                saves.push_back(n);
            } else {
                EXPECT_EQ(id, Normal(n)) << n;
            }
        }
        // The shipped block is 8 normal mixes, a save group at its 4th to 8th; one that falls on the easter
        // egg is skipped.
        std::set<int> blocks;
        for (int n : saves) {
            EXPECT_GE((n - 1) % 8 + 1, 4) << n;
            EXPECT_TRUE(blocks.insert((n - 1) / 8).second) << "two in the block of " << n;
        }
        for (int block = 0; block < 5; ++block)
            if (!blocks.contains(block)) {
                EXPECT_EQ((egg - 1) / 8, block) << "no save group in block " << block;
            }
    }
}

TEST_F(CourseLayers, ASaveGroupTakesTheRankOfTheGroupItFallsOnOnlyInPlay) {
    struct Case {
        int rank;
        RunGameStateType state;
        const char* placed;  // the save group's mix among the first eight, or null when none shows
    };
    for (const Case& c : {Case{0, RunGameStateType::Play, "s2"}, Case{1, RunGameStateType::Play, "s2"},
                          Case{2, RunGameStateType::Play, "s3"}, Case{3, RunGameStateType::Play, "s4"},
                          Case{4, RunGameStateType::Play, nullptr}, Case{2, RunGameStateType::Prepare, nullptr}}) {
        configs->MixGroupsRadomGroupDic.at("A")->Rank = c.rank;
        Play(true, c.state, false);
        LevelLayerState state(Obstacle(), *configs);
        std::vector<std::string> special;
        for (const std::string& id : Next(state, 8))
            if (id != "a") special.push_back(id);
        EXPECT_EQ(special, c.placed ? std::vector<std::string>{c.placed} : std::vector<std::string>{})
            << "rank " << c.rank;
    }
}

TEST_F(CourseLayers, TheTutorialSavesADinosaurAtTheSixthNormalMixAndEverySecondAfterWithNoEasterEgg) {
    Play(false, RunGameStateType::Play, true);
    LevelLayerState state(Obstacle(), *configs);
    const std::vector<std::string> ids = Next(state, 24);
    for (int n = 1; n <= 24; ++n) EXPECT_EQ(ids[std::size_t(n - 1)], n >= 6 && n % 2 == 0 ? "save" : Normal(n)) << n;

    // With no dinosaur left to find, the save groups fall as in a run.
    Play(false, RunGameStateType::Play, false);
    LevelLayerState plain(Obstacle(), *configs);
    EXPECT_EQ(Next(plain, 8), (std::vector<std::string>{"a", "a", "a", "a", "a", "s2", "a", "s2"}));
}

TEST_F(CourseLayers, ASaveCharacterSectionPlacesTheFixedMixAndCountsNoNormalMix) {
    LevelLayerState state(Obstacle(), *configs);
    Next(state, 3);
    run.Run().Level->StartSaveCharacter();
    EXPECT_EQ(Next(state, 5), std::vector<std::string>(5, "0"));
    EXPECT_EQ(state.NormalMixCount(), 3);
    run.Run().Level->EndSaveCharacter();
    Next(state, 1);
    EXPECT_EQ(state.NormalMixCount(), 4);
}

TEST_F(CourseLayers, TheHeadAdvancesTheLowestReadyLayerOneMessageAtATime) {
    LevelManager level;
    level.Awake();
    level.Init();
    auto oldest = [&](int type) { return level.Layer(LevelLayerType(type))->ShowGroups().front()->CenterPosition.x; };
    constexpr int kObstacle = int(LevelLayerType::MixObstacle);
    for (int type = 0; type <= kObstacle; ++type) ASSERT_EQ(oldest(type), 0) << type;

    // Every layer is ready at 6; each message moves the lowest one that still is.
    for (int type = 0; type < kObstacle; ++type) {
        NotificationUtil::CheckLevelLayerUpdate(6);
        EXPECT_EQ(oldest(type), 10) << type;
        if (type + 1 < kObstacle) {
            EXPECT_EQ(oldest(type + 1), 0) << type;
        }
    }
    // The obstacle layer takes a recycle in five steps; a lower layer that gets ready meanwhile goes first.
    LevelLayerManager& obstacle = *level.Layer(LevelLayerType::MixObstacle);
    NotificationUtil::CheckLevelLayerUpdate(6);
    EXPECT_EQ(obstacle.MixObstacleState(), 1);
    NotificationUtil::CheckLevelLayerUpdate(16);
    EXPECT_EQ(oldest(0), 20);
    EXPECT_EQ(obstacle.MixObstacleState(), 1);
    const MixGroupsObjectManager* recycled = obstacle.ShowGroups().front().get();
    for (int step = 2; step <= 4; ++step) {
        NotificationUtil::CheckLevelLayerUpdate(6);
        EXPECT_EQ(obstacle.MixObstacleState(), step);
        EXPECT_EQ(obstacle.ShowGroups().front().get(), recycled);
    }
    EXPECT_EQ(recycled->CenterPosition.x, 20);  // refilled one step beyond the newest
    NotificationUtil::CheckLevelLayerUpdate(6);
    EXPECT_EQ(obstacle.MixObstacleState(), 0);
    EXPECT_EQ(oldest(kObstacle), 10);
    EXPECT_EQ(obstacle.ShowGroups().back().get(), recycled);

    // Nobody ready: nothing moves; after a reset the layers no longer listen.
    NotificationUtil::CheckLevelLayerUpdate(6);
    EXPECT_EQ(oldest(1), 10);
    level.Reset();
    NotificationUtil::CheckLevelLayerUpdate(100);
    EXPECT_TRUE(level.Layer(LevelLayerType::NearbyView)->ShowGroups().empty());
    level.Init();
    EXPECT_EQ(oldest(0), 0);
    NotificationUtil::CheckLevelLayerUpdate(6);
    EXPECT_EQ(oldest(0), 10);
}

}  // namespace
}  // namespace CustomGame
