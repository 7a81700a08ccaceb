// An island of the hub tells its animators what changed: the unlock show when it opens, a one-level rise or a
// jump of its machine, nothing below level 2, and a change an animator not yet running is sent again.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../run/RunTestWorld.h"
#include "data/ThemeData.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "hub/NormalIsland.h"

namespace CustomGame {
namespace {

constexpr ThemeType kIsland = ThemeType::ThemeNight;  // locked on a new save

class HubIsland : public ::testing::Test {
protected:
    HubIsland() {
        bool ok = false;
        m_graph = Engine::AnimatorController::FromJson(
            nlohmann::json::parse(
                R"({"parameters": [{"name": "state", "type": "int"}], "entry": "A", "states": [{"name": "A"}]})"),
            "island.json", &ok);
        EXPECT_TRUE(ok);
        root = &Animated("Island", nullptr);
        w.w.world.CreateObject("Ground", root);
        w.w.world.CreateObject("Open", root);
        machine = &Animated("Machine", root);
        Animated("Coin", root);
        Engine::GameObject& slots = w.w.world.CreateObject("CharacterParent", root);
        config = {kIsland, root, &slots.transform()};
    }

    Engine::GameObject& Animated(const char* name, Engine::GameObject* parent) {
        Engine::GameObject& o = w.w.world.CreateObject(name, parent);
        o.AddComponent<Engine::Animator>().SetController(m_graph);
        return o;
    }
    static int State(const Engine::GameObject& o) {
        return o.GetComponent<Engine::Animator>()->GetInteger(Engine::Animator::StringToHash("state"));
    }
    ThemeData& Themes() { return *DataManager::Instance().ThemeData(); }

    Testing::RunWorld w;
    Engine::GameObject* root = nullptr;
    Engine::GameObject* machine = nullptr;
    IslandConfig config;

private:
    std::shared_ptr<const Engine::AnimatorController> m_graph;
};

TEST_F(HubIsland, OpeningThenEachLevelTellsTheAnimatorsOnce) {
    ASSERT_EQ(Themes().GetCurLevel(kIsland), 0);
    NormalIsland island(config);
    EXPECT_EQ(State(*root), 0) << "locked";
    EXPECT_EQ(State(*machine), 10);
    island.Update();
    EXPECT_EQ(State(*root), 0);

    Themes().UnlockTheme(kIsland);
    island.Update();
    EXPECT_EQ(State(*root), 1) << "the unlock show";
    EXPECT_EQ(State(*machine), 10) << "level 1 plays nothing";
    Themes().LevelUpTheme(kIsland);
    island.Update();
    EXPECT_EQ(State(*machine), 2) << "a rise of one level";
    Themes().LevelUpTheme(kIsland);
    island.Update();
    EXPECT_EQ(State(*machine), 3);

    // A hub built with the machine at level 3 opens it there: 30 is the jump to level 3.
    NormalIsland rebuilt(config);
    EXPECT_EQ(State(*root), 2) << "open";
    EXPECT_EQ(State(*machine), 30);
    rebuilt.Update();
    EXPECT_EQ(State(*machine), 30);
}

TEST_F(HubIsland, AJumpOfLevelsAndAChangeAStoppedAnimatorMissedArriveLater) {
    Themes().UnlockTheme(kIsland);
    NormalIsland island(config);
    // Two levels bought before the island looked: a jump.
    Themes().LevelUpTheme(kIsland);
    Themes().LevelUpTheme(kIsland);
    island.Update();
    EXPECT_EQ(State(*machine), 30);

    // While the machine's animator is stopped the change waits, and is sent once it runs again.
    Themes().Reset();
    NormalIsland locked(config);
    root->SetActive(false);
    Themes().UnlockTheme(kIsland);
    locked.Update();
    Themes().LevelUpTheme(kIsland);
    locked.Update();
    root->SetActive(true);
    EXPECT_EQ(State(*root), 0);
    EXPECT_EQ(State(*machine), 0);
    locked.Update();
    EXPECT_EQ(State(*root), 1);
    EXPECT_EQ(State(*machine), 2);
}

}  // namespace
}  // namespace CustomGame
