/*
 * Drives a CameraManager through posted messages and frame updates against a rig of plain game
 * objects, then reads back its state, the transforms and the active island camera. The fixture's
 * run world comes first, since the manager picks its camera by the theme held in the run states.
 * The rig must stand before the manager is constructed, because the constructor looks up the parts
 * and throws when one is absent. Awake and Init follow, and only then do the tests post messages
 * and call Update.
 */
#include "run/camera/CameraManager.h"

#include <gtest/gtest.h>

#include "../RunTestWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/scene/GameObject.h"
#include "frame/messages/NotificationUtil.h"
#include "run/states/RunStateManager.h"

namespace CustomGame {
namespace {

// Figures chosen so that results can be worked out by hand: near and far lie 40 apart in height
// and depth over 4 steps, so each step moves the camera by 10 on both axes.
CameraConfig TestConfig() {
    CameraConfig c;
    c.ParentStartPositionX = 0;
    // The most the parent moves in one update: an aim of 7 has covered 2 after the first.
    c.ParentFrameChangePositionX = 2;
    c.NearLocalPosition = {0, 10, -10};
    c.FarLocalPosition = {0, 50, -50};
    c.MaxChangeStep = 4;
    c.UnitChangeFrames = 5;
    c.LocalZOffsetTimeRate = 1;
    c.LocalZOffsetRate = 1;
    c.ShakeTime = 0.2f;
    c.ShakeStrong = 2;
    c.ShakeWeaken = 1;
    c.OriPosition = {5, 0, 0};
    return c;
}

// The order of the members matters: world is a reference into run, so run has to be declared, and
// thus built, before it.
struct RunCamera : ::testing::Test {
    Testing::RunWorld run;
    Engine::World& world = run.w.world;
    Engine::GameObject* cameras[9] = {};

    Engine::GameObject& Child(Engine::GameObject& parent, const char* name) {
        return world.CreateObject(name, &parent);
    }
    /// The rig as the run scene's template lays it out.
    void BuildRig() {
        // Keep the order in which children are made. The manager reports a missing part as "child
        // 0 of CameraController", so it finds that part by index and not by name.
        Engine::GameObject& root = world.CreateObject("CameraController");
        Engine::GameObject& mainParent = Child(Child(root, "Shake"), "CameraParent");
        Engine::GameObject& holder = Child(mainParent, "Holder");
        Engine::GameObject& main = Child(Child(holder, "Pivot"), "Main");
        // The position in this array is the number of the ThemeType the camera serves; the tests
        // compare the active index with int(theme).
        for (int i = 0; i < 9; ++i) cameras[i] = &Child(main, "Island");
        for (auto* c : cameras) c->AddComponent<Engine::Camera>();
        Child(holder, "UfoAnchor");
        // Silent from the start, so that IsPlaying later tells what the manager did.
        Child(mainParent, "SpeedUpEffectLeft").AddComponent<Engine::ParticleSystem>().playOnAwake = false;
        Child(mainParent, "SpeedUpEffectRight").AddComponent<Engine::ParticleSystem>().playOnAwake = false;
        Child(mainParent, "UfoCarrier");
        Child(mainParent, "Shadow");
        world.CreateObject("UICamera").SetTag("UICamera");
        run.w.Frame();
    }
    // Gives an index only when a single camera is active. Several at once give a negative count,
    // such as -2 for two, which matches no theme.
    int ActiveCamera() const {
        int active = -1, count = 0;
        for (int i = 0; i < 9; ++i)
            if (cameras[i]->activeSelf()) active = i, ++count;
        return count == 1 ? active : -count;
    }
};

// Two stages: a scene with no controller at all, then a controller without children, where the
// message must say which part was sought.
TEST_F(RunCamera, ARigWithoutItsPartsIsRefusedNamingWhatIsMissing) {
    EXPECT_THROW(CameraManager{TestConfig()}, std::runtime_error);
    world.CreateObject("CameraController");
    try {
        CameraManager manager(TestConfig());
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("child 0 of CameraController"), std::string::npos) << e.what();
    }
}

TEST_F(RunCamera, StepsFollowTheQueueWithinTheirBoundsAndStreaksShowAboveSixty) {
    BuildRig();
    CameraManager camera(TestConfig());
    camera.Awake();
    camera.Init();
    for (int i = 0; i < 6; ++i) NotificationUtil::NoArgsMessage(MessageType::CameraAway);
    EXPECT_EQ(camera.State().CurStep, 4);
    // Six messages stopped at the limit of 4 and the surplus was not stored, so two steps back
    // lead to 2.
    for (int i = 0; i < 2; ++i) NotificationUtil::NoArgsMessage(MessageType::CameraNear);
    EXPECT_EQ(camera.State().CurStep, 2);
    // Two steps of UnitChangeFrames, 2 * 5.
    EXPECT_EQ(camera.State().CurAimFrameStep, 10);
    auto* left =
        world.Find("CameraController/Shake/CameraParent/SpeedUpEffectLeft")->GetComponent<Engine::ParticleSystem>();
    NotificationUtil::UpdateCameraControllerSpeed(85, 3);
    camera.Update();
    EXPECT_TRUE(left->IsPlaying());
    EXPECT_FLOAT_EQ(left->startSpeed.min, 400);
    // Step 2 of 4 is halfway: 10 + 40 * 2 / 4 = 30 in height and -30 in depth. The 3 is the offset
    // sent with the speed.
    EXPECT_EQ(camera.State().CurLocalPosition, (Engine::Vector3{3, 30, -30}));
    // Exactly 60 stops the streaks, so the limit itself does not count as fast.
    NotificationUtil::UpdateCameraControllerSpeed(60, 0);
    camera.Update();
    EXPECT_FALSE(left->IsPlaying());
}

TEST_F(RunCamera, AnIslandChangeFoldsTheOffsetAndAReplaySwitchesBackToTheStartIslandsCamera) {
    BuildRig();
    ThemeType& theme = run.Run().Theme->CurThemeType;
    // A copy, because theme refers to the live run state and is overwritten below.
    const ThemeType start = theme;
    CameraManager camera(TestConfig());
    EXPECT_EQ(ActiveCamera(), int(start));
    camera.Awake();
    camera.Init();
    EXPECT_EQ(camera.Controller->position(), (Engine::Vector3{5, 0, 0}));
    NotificationUtil::CameraParentMove(7);
    camera.Update();  // eased by 2 of the 7
    // Picks an island that differs from the start, whichever the start is.
    theme = start == ThemeType::ThemeCandy ? ThemeType::ThemeIce : ThemeType::ThemeCandy;
    camera.UpdateTheme();
    EXPECT_EQ(camera.State().CurParentPositionX, 0);
    EXPECT_EQ(camera.State().CurAimParentPositionX, 0);
    // The whole aim of 7 goes into the controller, not just the 2 already eased, and the parent
    // returns to 0.
    EXPECT_FLOAT_EQ(camera.Controller->position().x, 5 + 7);
    EXPECT_EQ(camera.MainParent->localPosition().x, 0);
    EXPECT_EQ(ActiveCamera(), int(theme));
    EXPECT_EQ(camera.RenderCamera(), cameras[int(theme)]->GetComponent<Engine::Camera>());
    // The replay: the run states go back to the start island, then the managers reset and init.
    run.Run().Reset();
    camera.Reset();
    camera.Init();
    EXPECT_EQ(ActiveCamera(), int(run.Run().Theme->CurThemeType));
    // Init must also undo the folded offset, from 12 back to 5.
    EXPECT_EQ(camera.Controller->position(), (Engine::Vector3{5, 0, 0}));
}

}  // namespace
}  // namespace CustomGame
