/*
 * Loads the shipped scenes frame by frame with the game's components registered and follows three
 * paths: a new player into the tutorial, a returning player into the hub, and from the hub into a
 * run. The fixture registers the components, installs the scene loader and collects logged errors;
 * each test then loads the first scene and waits for conditions within a limit of frames. The
 * component table, asset root, log sink and game singletons are process-wide, so TearDown has to
 * undo the changes that would reach later tests.
 */
#include "app/GameComponents.h"

#include <gtest/gtest.h>

#include "SourceTree.h"

#include <string>
#include <vector>

#include "../frame/FrameWorld.h"
#include "data/DataManager.h"
#include "data/config/DataBalance.h"
#include "data/config/GameGlobalConfig.h"
#include "data/store/SecurityPrefs.h"
#include "data/types/SceneType.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/RegisterAnimationComponents.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RegisterAssetsComponents.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/physics/RegisterPhysicsComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/widgets/RegisterWidgetComponents.h"
#include "frame/managers/MainManager.h"
#include "frame/messages/NotificationCenter.h"
#include "frame/scenes/SceneManager.h"
#include "frame/startup/TimeManager.h"
#include "frame/state/StateManager.h"
#include "frame/time/CustomTimeManager.h"
#include "run/camera/CameraManager.h"
#include "run/states/RunStateManager.h"

namespace CustomGame {
namespace {

/// The shipped scenes, loaded from their files with the game's component table, from the first scene to
/// the first run's GamePlay.
struct ShippedScenes : ::testing::Test {
    Testing::FrameWorld w;
    // Read when the fixture is constructed, before SetUp changes the root.
    std::string oldRoot = Engine::Resources::Root();
    // Names that SetUp put into the global table after its snapshot; TearDown removes exactly
    // these.
    std::vector<std::string> added;

    void SetUp() override {
        Engine::Resources::SetRoot(Testing::ShippedAssetsRoot());
        // The engine's own components, as the runtime registers them: the run's templates use them.
        auto& registry = Engine::ComponentRegistry::Global();
        // One component name stands for its whole group in each check, since another test in this
        // process may have registered the group already.
        if (!registry.Contains("Model")) Engine::RegisterAssetsComponents(registry);
        if (!registry.Contains("Rigidbody")) Engine::RegisterPhysicsComponents(registry);
        if (!registry.Contains("MeshRenderer")) Engine::RegisterRenderComponents(registry);
        if (!registry.Contains("Animator")) Engine::RegisterAnimationComponents(registry);
        // The snapshot divides the table: what was registered above stays after the test, what is
        // registered below is removed again.
        const auto before = Engine::ComponentRegistry::Global().Names();
        // The engine's own, as the runtime registers them: the screens' templates name widgets and animators,
        // the run scenes' camera rig names cameras and particles.
        if (!Engine::ComponentRegistry::Global().Contains("Canvas"))
            Engine::RegisterWidgetComponents(Engine::ComponentRegistry::Global());
        if (!Engine::ComponentRegistry::Global().Contains("Animator"))
            Engine::RegisterAnimationComponents(Engine::ComponentRegistry::Global());
        if (!Engine::ComponentRegistry::Global().Contains("Camera"))
            Engine::RegisterRenderComponents(Engine::ComponentRegistry::Global());
        // Not guarded by a check as the engine's groups are, so it counts on TearDown having
        // removed the game's components after the previous test.
        RegisterGameComponents(Engine::ComponentRegistry::Global());
        for (const auto& name : Engine::ComponentRegistry::Global().Names())
            if (std::find(before.begin(), before.end(), name) == before.end()) added.push_back(name);
        Engine::InstallSceneLoader(w.world);
        CustomTimeManager::SetFpsRate(0);
        // The sink captures this fixture, so it must be taken out before the fixture is destroyed.
        // Only messages of level Error are kept, less those Pending lets through.
        Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view text) {
            if (level == Engine::LogLevel::Error && !Pending(text)) errors.emplace_back(text);
        });
    }
    /// A component of the course's code that the run's templates name before it is registered.
    static bool Pending(std::string_view text) {
        // A message is excused only while its component is still absent from the table. Once
        // RockAnimatorController is registered, the same message counts as an error.
        for (const char* name : {"RockAnimatorController"})
            if (text.find("unknown component \"" + std::string(name) + "\"") != std::string_view::npos &&
                !Engine::ComponentRegistry::Global().Contains(name))
                return true;
        return false;
    }
    std::vector<std::string> errors;
    void TearDown() override {
        // Comes first, so that nothing logged during the rest of the cleanup reaches this fixture.
        Engine::Log::SetSink(nullptr);
        for (const auto& name : added) Engine::ComponentRegistry::Global().Remove(name);
        // Releases both instances, so the next test does not go on with the ones used here.
        DataBalance::ReleaseInstance();
        GameGlobalConfig::ReleaseInstance();
        Engine::Resources::SetRoot(oldRoot);
    }
    /// Frames until the condition holds; false after limit frames.
    template <typename F>
    bool Until(F condition, int limit) {
        // The condition is checked before each frame and once more after the last, so a limit of
        // 10 runs at most 10 frames with up to 11 checks. A condition that already holds costs no
        // frame.
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            w.Frame();
        }
        return condition();
    }
};

TEST_F(ShippedScenes, ANewPlayerGoesFromTheFirstSceneToTheTutorialsGamePlay) {
    // The centre is shared by the whole process and its counts may include earlier tests, so the
    // test looks for an increase over this value and not for a fixed number.
    const auto gamePlay = NotificationCenter::GetInstance().PostCount(int(MessageType::GamePlay));
    w.world.LoadScene("AppLoaddingScene");
    // Waits for the instance to exist before the next step asks for it.
    ASSERT_TRUE(Until([&] { return w.world.HasScene() && TimeManager::HasInstance(); }, 10));
    ASSERT_TRUE(Until([&] { return TimeManager::Instance().FirstInitFinish; },
                      200));  // the texture cache takes one picture a frame
    // The target scene type is set by the time the first init finishes; the scene itself may take
    // up to 10 more frames to become active.
    EXPECT_EQ(StateManager::Instance().CurSceneType, SceneType::TutorialScene);
    ASSERT_TRUE(Until([&] { return w.world.ActiveScene().name() == "TutorialScene"; }, 10));
    EXPECT_EQ(w.world.Find("Logo"), nullptr);  // the first scene's own objects went with it
    ASSERT_TRUE(
        Until([&] { return NotificationCenter::GetInstance().PostCount(int(MessageType::GamePlay)) > gamePlay; }, 200));
    EXPECT_TRUE(MainManager::Instance().NeedUpdate);
    EXPECT_NE(DataManager::Instance().GameData(), nullptr);  // the player's data was built on the way
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ShippedScenes, APlayerWhoFinishedTheTutorialReachesTheHub) {
    // Must be set before the first scene loads, because it decides between the tutorial and the
    // hub.
    SecurityPrefs::SetInt("HasFinishTutorial", 1);
    w.world.LoadScene("AppLoaddingScene");
    // HasScene is asked first, so the active scene's name is read only when there is one.
    ASSERT_TRUE(Until([&] { return w.world.HasScene() && w.world.ActiveScene().name() == "EduScene"; }, 200));
    EXPECT_NE(w.world.Find("EduRoot"), nullptr);
    EXPECT_NE(w.world.Find("SceneManager"), nullptr);  // the persistent singletons stay
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ShippedScenes, ARunOpensWithTheUfoShowOnItsIslandsCameraAndWaitsOnTheMissionScreen) {
    Engine::AnimationSystem animation;  // the show's timing is its clips'
    // Advances the clips in the Animate phase of each frame; the end of the show, awaited below,
    // depends on them.
    w.loop.AddSystem(Engine::FramePhase::Animate, animation);
    SecurityPrefs::SetInt("HasFinishTutorial", 1);
    INotificationCenter& centre = NotificationCenter::GetInstance();
    w.world.LoadScene("AppLoaddingScene");
    ASSERT_TRUE(Until([&] { return w.world.HasScene() && w.world.ActiveScene().name() == "EduScene"; }, 200));
    // Both counts are taken before the run is requested, so a message posted in its very first
    // frames still shows as an increase.
    const auto shows = centre.PostCount(int(MessageType::ShowStartAnimator));
    const auto ends = centre.PostCount(int(MessageType::FinishShowStartAnimator));
    SceneManager::Instance().ToRunGame();
    ASSERT_TRUE(Until([&] { return centre.PostCount(int(MessageType::ShowStartAnimator)) > shows; }, 120));
    // Bound only after the show has started, when the run's state is in place.
    const RunStateManager& run = *StateManager::Instance().RunState;
    auto* camera = MainManager::Instance().GetManager<CameraManager>(BaseManagerType::Camera);
    // An ASSERT and not an EXPECT, as the pointer is dereferenced right after.
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->RenderCamera()->gameObject().activeSelf());
    // The rig's camera object carries the name of its island's enum value, so this shows that the
    // camera belongs to the run's current theme.
    EXPECT_EQ(camera->RenderCamera()->gameObject().name(), EnumName(run.Theme->CurThemeType));
    ASSERT_TRUE(Until([&] { return centre.PostCount(int(MessageType::FinishShowStartAnimator)) > ends; }, 300));
    // Once the show is over the run does not start by itself: the game is paused and its frame
    // rate scale stays at 0.
    EXPECT_EQ(run.Game->State, RunGameStateType::Pause);
    EXPECT_EQ(CustomTimeManager::GetFpsRate(), 0);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace CustomGame
