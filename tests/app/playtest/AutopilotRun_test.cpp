// The autopilot on the shipped run scene: from the hub into a run, where it plays by touch alone.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "app/playtest/PlaytestDriver.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/EngineRuntime.h"
#include "engine/scene/World.h"
#include "engine/storage/SqlitePrefs.h"
#include "frame/scenes/SceneManager.h"

namespace CustomGame::Playtest {
namespace {

struct AutopilotRun : ::testing::Test {
    std::string dir = "/tmp/varrolin-autopilot-run-" + std::to_string(::getpid());
    std::string oldRoot = Engine::Resources::Root();
    void SetUp() override {
        std::string root = VARROLIN_TEST_FIXTURES;
        root.resize(root.rfind("/tests/fixtures"));
        Engine::Resources::SetRoot(root + "/assets");
        Engine::Time::Reset();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Engine::SqlitePrefs prefs(dir);
        prefs.SetInt("HasFinishTutorial", 1);
        prefs.SetInt("HasFinishEduSelectTutorial", 1);
        prefs.Commit();
    }
    void TearDown() override {
        Engine::Resources::SetRoot(oldRoot);
        Engine::Log::ResetCounts();
        std::filesystem::remove_all(dir);
    }
};

TEST_F(AutopilotRun, PlaysARunByTouchAloneDodgingWhatKillsAndTakingCoins) {
    std::ostringstream out;
    Driver driver({.seed = 3, .saveDir = dir}, out);
    std::string error;
    ASSERT_TRUE(driver.Open(error)) << error;
    ASSERT_EQ(driver.Run("until scene == EduScene 1200\nuntil layer.AppLoadingLayer == 0 1200\n"), 0) << out.str();
    // The hub's play button is the way in; the switch it makes is made here, once the hub has loaded.
    for (int i = 0; i < 600 && driver.engine().world().IsLoading(); ++i) ASSERT_EQ(driver.Run("frames 1\n"), 0);
    SceneManager::Instance().ToRunGame();
    // A minute of play from the mission screen's start: a queue left standing, well past where the course
    // first turns hard, and coins on the way.
    const int code = driver.Run(R"(
until scene == RunScene 600
until run.rate == 0 1800
back
until run.state == Play 600
autopilot on resume
frames 3600
expect run.state != ReliveAnswer
expect run.state != BeforeScore
expect queue.length >= 1
expect record.CurDistance > 350
expect record.CurCoinNum > 10
autopilot off
)");
    EXPECT_EQ(code, 0) << out.str();
}

}  // namespace
}  // namespace CustomGame::Playtest
