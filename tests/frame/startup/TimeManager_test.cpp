#include "frame/startup/TimeManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../data/DataTestWorld.h"
#include "../FrameWorld.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/config/DataBalance.h"
#include "data/localization/LocalizationManager.h"
#include "data/store/SecurityPrefs.h"
#include "data/types/SceneType.h"
#include "engine/assets/Resources.h"
#include "frame/scenes/SceneManager.h"
#include "frame/state/StateManager.h"
#include "frame/time/CustomTimeManager.h"

namespace CustomGame {
namespace {

std::vector<std::string> g_calls;
int g_repeatCalls = 0;
int g_repeatAnswersTrueAt = 0;

void Once() {
    g_calls.push_back("once");
}
bool Repeat() {
    g_calls.push_back("repeat");
    return ++g_repeatCalls >= g_repeatAnswersTrueAt;
}

TEST(StartUpSequence, RepeatedStepsTakeOneStepPerCallAndTheNextFollowsInTheStepAfter) {
    constexpr StartUpStep steps[] = {{"a", Once}, {"nothing"}, {"r", nullptr, Repeat}, {"b", Once}};
    for (int answersAt : {1, 3}) {
        g_calls.clear();
        g_repeatCalls = 0;
        g_repeatAnswersTrueAt = answersAt;
        StartUpSequence sequence(steps);
        std::vector<std::vector<std::string>> perStep;
        bool done = false;
        while (!done) {
            g_calls.clear();
            done = sequence.Step();
            perStep.push_back(g_calls);
        }
        // once, nothing, the repeat's calls, once: the step after the repeat that answered true is separate.
        EXPECT_EQ(perStep.size(), std::size_t(3 + answersAt));
        EXPECT_EQ(perStep.front(), std::vector<std::string>{"once"});
        EXPECT_TRUE(perStep[1].empty());
        for (int i = 0; i < answersAt; ++i) EXPECT_EQ(perStep[std::size_t(2 + i)], std::vector<std::string>{"repeat"});
        EXPECT_EQ(perStep.back(), std::vector<std::string>{"once"});
        g_calls.clear();
        EXPECT_TRUE(sequence.Step());  // a finished sequence runs nothing more
        EXPECT_TRUE(g_calls.empty());
    }
}

struct StartUp : ::testing::Test {
    Testing::FrameWorld w;
    std::string oldRoot = Engine::Resources::Root();

    void SetUp() override {
        Engine::Resources::SetRoot(Testing::ShippedAssetsRoot());
        CustomTimeManager::SetFpsRate(0);
    }
    void TearDown() override {
        DataBalance::ReleaseInstance();
        GameGlobalConfig::ReleaseInstance();
        Engine::Resources::SetRoot(oldRoot);
    }

    /// The application-loading scene's singletons, TimeManager last as in the scene file.
    TimeManager& MakeAppObjects() {
        Engine::GameObject& app = w.world.CreateObject("App");
        LocalizationConfig config;
        config.TextBankPathArray = {"Localization/English Text Bank", "Localization/Chinese Text Bank"};
        app.AddComponent<LocalizationManager>(config);
        app.AddComponent<DataManager>().Config.ConfigArray = Testing::ShippedConfigArray();
        app.AddComponent<StateManager>();
        auto& scenes = app.AddComponent<SceneManager>();
        scenes.SceneConfigList = {{SceneType::EduScene, "EduScene"},
                                  {SceneType::RunScene, "RunScene"},
                                  {SceneType::TutorialScene, "TutorialScene"}};
        return app.AddComponent<TimeManager>();
    }
};

TEST_F(StartUp, BuildsTheTextBankAtStartThenOneStepAtEachFrameEndAndEndsWithTheFirstSwitch) {
    TimeManager& time = MakeAppObjects();
    // Ten steps run once, the data objects' step repeats (ten slots, then the call that answers true), and so
    // do the texture cache's and the screen layers' (none listed here: the first call answers true).
    const int steps = 10 + 11 + 7 + 1;  // the texture cache with no pictures: six empty stages, then true
    w.Frame();                          // the start callback runs the first step, the frame's end the second
    EXPECT_NO_THROW(LocalizationManager::Instance().CurTextBank());
    // Step k (k from 0) runs at the end of frame k: the last at the end of frame steps - 1.
    w.Frames(steps - 3);
    EXPECT_FALSE(time.FirstInitFinish);
    EXPECT_EQ(CustomTimeManager::GetFpsRate(), 0.0f);  // no switch has happened yet
    w.Frame();
    EXPECT_TRUE(time.FirstInitFinish);
    EXPECT_TRUE(StateManager::Instance().IsInit());
    EXPECT_EQ(CustomTimeManager::GetFpsRate(), 1.0f);
    // A new player starts in the tutorial, which loads at once.
    EXPECT_EQ(StateManager::Instance().CurSceneType, SceneType::TutorialScene);
    EXPECT_FALSE(StateManager::Instance().HasInGame);
    EXPECT_EQ(w.world.ActiveScene().name(), "TutorialScene");
    const GameData& game = *DataManager::Instance().GameData();
    EXPECT_EQ(game.StartCharacterId, DataBalance::Instance().Config.FirstStartCharacter);
    EXPECT_EQ(game.StartThemeId, int(DataBalance::Instance().Config.FirstStartThemeType));
    EXPECT_EQ(StateManager::Instance().TeachState->State, TeachStateType::StartGameTeach);
    // The persistent singletons survive the switch; the routine does not run twice.
    w.Frames(3);
    EXPECT_TRUE(TimeManager::HasInstance());
    EXPECT_EQ(StateManager::Instance().CurSceneType, SceneType::TutorialScene);
}

TEST_F(StartUp, APlayerWhoFinishedTheTutorialGoesToTheHubInTheBackground) {
    SecurityPrefs::SetInt("HasFinishTutorial", 1);
    SecurityPrefs::SetInt("HasTeach", 1);
    MakeAppObjects();
    w.Frames(10 + 11 + 7 + 1 - 1);
    EXPECT_EQ(StateManager::Instance().CurSceneType, SceneType::EduScene);
    EXPECT_EQ(StateManager::Instance().TeachState->State, TeachStateType::FinishTech);
    // The application-loading scene goes on drawing while the hub builds.
    EXPECT_TRUE(w.world.IsLoading());
    EXPECT_NE(w.world.ActiveScene().name(), "EduScene");
    w.Frames(3);
    EXPECT_FALSE(w.world.IsLoading());
    EXPECT_EQ(w.world.ActiveScene().name(), "EduScene");
}

}  // namespace
}  // namespace CustomGame
