// The hub camera's target by view, the party's place by party step, and the pan point: it opens on the candy
// island after loading and on the start island when the overview comes back, and drags pan it only there.
#include <gtest/gtest.h>

#include "../run/RunTestWorld.h"
#include "data/GameData.h"
#include "engine/scene/GameObject.h"
#include "frame/state/StateManager.h"
#include "hub/EduCameraManager.h"

namespace CustomGame {
namespace {

using S = EduState;

class HubCamera : public ::testing::Test {
protected:
    HubCamera() {
        // Slot i stands at x = 100 i; machine t at z = 100 t.
        for (int i = 0; i < EduCameraConfig::kSlotCount; ++i) {
            Engine::GameObject& o = w.w.world.CreateObject("Slot");
            o.transform().SetPosition({100.0f * float(i), 0, 0});
            config.ThemeTargetPositionList.push_back(&o.transform());
        }
        for (int t = 0; t < 10; ++t) {
            Engine::GameObject& o = w.w.world.CreateObject("Machine");
            o.transform().SetPosition({0, 0, 100.0f * float(t)});
            config.VendingMachineTargetPositionList.push_back(&o.transform());
        }
        for (int p = 0; p < 7; ++p) {
            config.PartyPositionConfigList.push_back({0, 10.0f * float(p), 0});
            config.PartyDistanceConfigList.push_back(float(p));
            config.PartyTiltConfigList.push_back(float(p));
        }
        Game().StartThemeId = 6;
        Game().SelectThemeId = 3;
    }
    GameData& Game() { return *DataManager::Instance().GameData(); }
    EduStateManager& Edu() { return *StateManager::Instance().EduState; }
    Engine::Vector3 SlotAt(int i) const { return config.ThemeTargetPositionList[std::size_t(i)]->position(); }
    void View(EduCameraManager& camera, S s) {
        Edu().State = s;
        camera.Update();
    }

    Testing::RunWorld w;
    EduCameraConfig config;
};

TEST_F(HubCamera, EachViewLooksAtItsTarget) {
    EduCameraManager camera(config);
    EXPECT_EQ(camera.PanTarget(), SlotAt(9)) << "the pan point starts on the selected island";
    struct Case {
        S view;
        const Engine::Transform* target;
    };
    const Case cases[] = {
        {S::LevelPrepare, config.ThemeTargetPositionList[0]},
        {S::Level0, config.ThemeTargetPositionList[2]},
        {S::Level1, config.ThemeTargetPositionList[9]},
        {S::VendingMachine, config.VendingMachineTargetPositionList[3]},
        {S::Party, config.ThemeTargetPositionList[3]},
        {S::RunStart, config.ThemeTargetPositionList[1]},
        {S::TutorialLevel0, config.ThemeTargetPositionList[2]},
        {S::TutorialLevel1, config.ThemeTargetPositionList[9]},
    };
    for (const Case& c : cases) {
        View(camera, c.view);
        EXPECT_EQ(camera.Target(), c.target) << EnumName(c.view);
    }
    // The party's place moves with the party's step.
    Edu().PartyState = PartyState::Guess;
    View(camera, S::Party);
    EXPECT_EQ(SlotAt(3), (Engine::Vector3{0, 30, 0}));
}

TEST_F(HubCamera, TheOverviewOpensOnTheCandyIslandAfterLoadingAndOnTheStartIslandLaterAndPansOnlyThere) {
    Edu().State = S::LevelPrepare;
    EduCameraManager camera(config);
    View(camera, S::LevelPrepare);
    View(camera, S::Level0);
    EXPECT_EQ(camera.PanTarget(), SlotAt(14));
    EXPECT_EQ(SlotAt(2), SlotAt(14)) << "the pan point is put there at once";

    // A drag pans from where it began; a new drag starts from where the last one left the target.
    camera.UpdateCameraTargetPosition({10, 0, 0});
    camera.UpdateCameraTargetPosition({20, 0, 5});
    EXPECT_EQ(camera.PanTarget(), (SlotAt(14) + Engine::Vector3{20, 0, 5}));
    camera.ResetOriPosition();
    camera.UpdateCameraTargetPosition({1, 0, 0});
    EXPECT_EQ(camera.PanTarget(), (SlotAt(14) + Engine::Vector3{21, 0, 5}));

    View(camera, S::Level1);
    const Engine::Vector3 held = camera.PanTarget();
    camera.UpdateCameraTargetPosition({50, 0, 0});
    EXPECT_EQ(camera.PanTarget(), held) << "drags pan only the overview";
    View(camera, S::Level0);
    EXPECT_EQ(camera.PanTarget(), SlotAt(12)) << "back on the start island";
}

}  // namespace
}  // namespace CustomGame
