/*
 * Tests scene switching together with the state manager, the notification centre and the time
 * rate. The fixture places both managers on one object and lists the scenes by type; the tests
 * then call FirstInit, which takes a new player to the tutorial, and switch to the run. A switch
 * shows at once in the state and the handlers, while the active scene is checked after the next
 * frame.
 */
#include "frame/scenes/SceneManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "../FrameWorld.h"
#include "data/types/SceneType.h"
#include "engine/core/Log.h"
#include "frame/state/StateManager.h"
#include "frame/time/CustomTimeManager.h"

namespace CustomGame {
namespace {

constexpr MessageType kPressed = MessageType::ToRunGame;

// Logs its id before it switches, so the log shows the order of the handlers even though the
// switch empties the centre in the middle of a post.
struct Switcher {
    std::vector<int>* log;
    int id;
    bool switches = false;
    void On(void*, RecyclableEventArgs*) {
        log->push_back(id);
        if (switches) SceneManager::Instance().ToRunGame();
    }
};

struct Scenes : ::testing::Test {
    Testing::FrameWorld w;
    SceneManager* scenes = nullptr;
    void SetUp() override {
        Engine::GameObject& app = w.world.CreateObject("App");
        app.AddComponent<StateManager>().FirstInit();
        scenes = &app.AddComponent<SceneManager>();
        scenes->SceneConfigList = {{SceneType::EduScene, "EduScene"},
                                   {SceneType::RunScene, "RunScene"},
                                   {SceneType::TutorialScene, "TutorialScene"}};
        w.Frame();
    }
};

TEST_F(Scenes, ASwitchFromInsideAHandlerLetsThePostFinishWithTheHandlersItStartedWith) {
    scenes->FirstInit();  // a new player: to the tutorial
    w.Frames(2);
    EXPECT_FALSE(StateManager::Instance().HasInGame);  // the tutorial is not a run
    CustomTimeManager::SetFpsRate(0);                  // the old scene was paused

    INotificationCenter& centre = NotificationCenter::GetInstance();
    std::vector<int> log;
    Switcher first{&log, 1, true}, second{&log, 2};
    centre.AddEventHandler(kPressed, EventHandler::Bind<&Switcher::On>(&first));
    centre.AddEventHandler(kPressed, EventHandler::Bind<&Switcher::On>(&second));
    // The first handler switches the scene and thereby clears the handler list, yet the second
    // must still be called, since a post works through the handlers it started with.
    centre.PostNotification(kPressed);
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
    EXPECT_EQ(centre.HandlerCount(int(kPressed)), 0u);  // the centre was emptied for the new scene
    centre.PostNotification(kPressed);
    EXPECT_EQ(log.size(), 2u);

    EXPECT_TRUE(StateManager::Instance().HasInGame);
    EXPECT_EQ(StateManager::Instance().CurSceneType, SceneType::RunScene);
    EXPECT_EQ(CustomTimeManager::GetFpsRate(), 1.0f);
    w.Frame();
    EXPECT_EQ(w.world.ActiveScene().name(), "RunScene");  // the run loads at once, at the frame's end
    EXPECT_TRUE(SceneManager::HasInstance());
}

TEST_F(Scenes, TheSceneListIsATableByType) {
    // A second entry for a type already listed is reported as one error and ignored; the first
    // entry's name stays.
    scenes->SceneConfigList.push_back({SceneType::RunScene, "OtherRun"});
    const int errors = Engine::Log::ErrorCount();
    scenes->FirstInit();
    EXPECT_EQ(Engine::Log::ErrorCount(), errors + 1);  // the second run entry
    EXPECT_EQ(scenes->ScenConfigDic.at(SceneType::RunScene).Name, "RunScene");

    scenes->ScenConfigDic.erase(SceneType::RunScene);
    // A type without an entry makes the switch throw; it does not fall back to another scene.
    EXPECT_THROW(scenes->ToRunGame(), std::out_of_range);
}

}  // namespace
}  // namespace CustomGame
