// The party island follows the party's step: the racers stand on the start line while a party is prepared,
// bet on and raced, and on the podium in finishing order around it; the race animation is told the winner
// while it runs; the run effect marks a race that was bet on, the prepare effect a party that is due.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../run/RunTestWorld.h"
#include "HubModels.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "frame/state/StateManager.h"
#include "hub/PartyData.h"
#include "hub/PartyIsland.h"

namespace CustomGame {
namespace {

class PartyStage : public ::testing::Test {
protected:
    PartyStage() {
        bool ok = false;
        auto graph = Engine::AnimatorController::FromJson(
            nlohmann::json::parse(
                R"({"parameters": [{"name": "state", "type": "int"}], "entry": "A", "states": [{"name": "A"}]})"),
            "race.json", &ok);
        EXPECT_TRUE(ok);
        root = &w.w.world.CreateObject("PartyIsland");
        w.w.world.CreateObject("Ground", root);
        race = &w.w.world.CreateObject("Race", root);
        race->AddComponent<Engine::Animator>().SetController(graph);
        Engine::GameObject& finish = w.w.world.CreateObject("Finish", root);
        for (int i = 0; i < 3; ++i) {
            start[i] = &w.w.world.CreateObject("Start", race);
            podium[i] = &w.w.world.CreateObject("Place", &finish);
        }
        Engine::GameObject& effects = w.w.world.CreateObject("Effects", root);
        prepareEffect = &w.w.world.CreateObject("Prepare", &effects);
        runEffect = &w.w.world.CreateObject("Run", &effects);
        prepareEffect->SetActive(false);
        runEffect->SetActive(false);
    }

    /// Sets the party's step and runs the island's frame.
    void Step(PartyState s) {
        StateManager::Instance().EduState->PartyState = s;
        island->Update();
    }
    int RaceState() const {
        return race->GetComponent<Engine::Animator>()->GetInteger(Engine::Animator::StringToHash("state"));
    }
    /// Where the model of racer slot i stands: 0..2 a start place, 10..12 a podium place, -1 elsewhere.
    int PlaceOf(int slot) const {
        const Engine::GameObject* model = island->Racer(slot).Model();
        const Engine::GameObject* at = model ? model->parent() : nullptr;
        for (int i = 0; i < 3; ++i) {
            if (at == start[i]) return i;
            if (at == podium[i]) return 10 + i;
        }
        return -1;
    }
    PartyData& Party() { return *DataManager::Instance().PartyData(); }

    Testing::RunWorld w;
    Testing::HubModels models;
    Engine::GameObject* root = nullptr;
    Engine::GameObject* race = nullptr;
    Engine::GameObject* start[3] = {};
    Engine::GameObject* podium[3] = {};
    Engine::GameObject *prepareEffect = nullptr, *runEffect = nullptr;
    std::unique_ptr<PartyIsland> island;
};

TEST_F(PartyStage, RacersEffectsAndTheRaceFollowTheParty) {
    island = std::make_unique<PartyIsland>(*root);
    ASSERT_TRUE(Party().CanRunParty());
    Step(PartyState::Closed);
    EXPECT_TRUE(prepareEffect->activeSelf()) << "a party is due";
    EXPECT_EQ(RaceState(), -1);
    Step(PartyState::Preview);
    EXPECT_FALSE(prepareEffect->activeSelf());
    EXPECT_EQ(PlaceOf(0), -1) << "no party drawn yet: no racers";

    Party().ChangeToNextParty({10, 20, 30}, true);
    Party().WinOrder = 2;
    Step(PartyState::Prepare);
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(PlaceOf(slot), slot) << "on the start line by slot";
    Step(PartyState::Guess);
    Step(PartyState::Run);
    EXPECT_EQ(RaceState(), 2);
    EXPECT_FALSE(runEffect->activeSelf());
    Step(PartyState::Score);
    EXPECT_EQ(RaceState(), 2);
    EXPECT_TRUE(runEffect->activeSelf()) << "a race that was bet on has ended";
    Step(PartyState::Result);
    EXPECT_EQ(RaceState(), -1);
    EXPECT_TRUE(runEffect->activeSelf());
    // Winner 2 first, then slots 1 and 0.
    EXPECT_EQ(PlaceOf(2), 10);
    EXPECT_EQ(PlaceOf(1), 11);
    EXPECT_EQ(PlaceOf(0), 12);
    Step(PartyState::Closed);
    EXPECT_FALSE(runEffect->activeSelf());
    EXPECT_FALSE(prepareEffect->activeSelf()) << "the next party is not due yet";

    // A race without a bet goes from the run to the result: no run effect.
    Step(PartyState::Run);
    Step(PartyState::Result);
    EXPECT_FALSE(runEffect->activeSelf());
    EXPECT_TRUE(models.errors.empty()) << models.errors.front();
}

TEST_F(PartyStage, TheFirstPreviewAfterABuildPutsLastPartysRacersOnThePodium) {
    Party().ChangeToNextParty({10, 20, 30}, false);
    Party().WinOrder = 0;
    StateManager::Instance().EduState->PartyState = PartyState::Preview;
    island = std::make_unique<PartyIsland>(*root);
    island->Update();
    EXPECT_EQ(PlaceOf(0), 10);
    EXPECT_EQ(PlaceOf(2), 11);
    EXPECT_EQ(PlaceOf(1), 12);
}

}  // namespace
}  // namespace CustomGame
