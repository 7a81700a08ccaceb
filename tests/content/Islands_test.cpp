// The shipped islands: every run island's pieces load cleanly, its sea is water and its look fogs out near
// 250 m; every hub island has the child layout the hub reads, a slot for each of its dinosaurs (every
// character on exactly one island), and its unlock, machine and coin animators answer the values the hub
// sets; the party island's race brings the chosen winner home first.
#include <gtest/gtest.h>

#include "ShippedAssets.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Model.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/World.h"
#include "hub/RegisterHubComponents.h"

namespace Engine {
namespace {

// Each name is a folder key, used unchanged in the prefab, model and material paths of the run
// islands and again under Prefab/Edu/Island, so a new entry needs assets in all four places.
const std::vector<std::string> kRunIslands = {"Ice",     "Night",   "China",   "Desert", "Snow",
                                              "Tiffany", "SeaSide", "Volcano", "Candy"};
constexpr int kCharacterCount = 60;
// A strict limit for one piece. With fourteen in view the ground stays below 14 x 1500 = 21000
// triangles.
constexpr std::size_t kGroundTriangles = 1500;  // a ground piece; some fourteen are in view

class Islands : public Testing::ShippedAssets {
protected:
    // The hub's registration goes to the base fixture, which applies it in SetUp and takes the
    // same names out again in TearDown, so prefabs that name hub components can be built here.
    Islands() : ShippedAssets(CustomGame::RegisterHubComponents) {}
    // Both calls are needed: Destroy alone leaves the object pending, and the next prefab should
    // start in a world without the last one.
    void Drop(GameObject* root) {
        m_world.Destroy(root);
        m_world.DestroyPending();
    }
    // Steps the animator by hand at a fixed 0.05 s, so results don't depend on real time. Only
    // whole steps are taken: 0.1f gives two and 0.2f gives four.
    static void Run(Animator& animator, float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) animator.Advance(0.05f);
    }
};

TEST_F(Islands, EveryRunIslandLoadsCleanlyWithASeaAndAFogNearTwoHundredFiftyMetres) {
    for (const std::string& key : kRunIslands) {
        SCOPED_TRACE(key);
        const std::string folder = "Prefab/Theme/" + key + "/";
        for (const char* piece : {"ground_center", "tree_0", "tree_1", "tree_2", "tree_3", "weather", "cloud", "far"}) {
            GameObject* object = Instantiate(folder + piece);
            ASSERT_TRUE(object) << piece;
            Drop(object);
        }
        // The model is loaded directly because the triangle count belongs to the mesh, not to the
        // prefab instantiated above.
        ModelPtr ground = Assets::LoadModel("Model/Theme/" + key + "/ground");
        ASSERT_TRUE(ground);
        EXPECT_LT(ground->TriangleCount(), kGroundTriangles);
        MaterialPtr sea = Assets::LoadMaterial("Material/Theme/" + key + "/water");
        ASSERT_TRUE(sea);
        EXPECT_EQ(sea->shading, ShadingMode::Water);

        GameObject* look = Instantiate(folder + "look");
        ASSERT_TRUE(look);
        const RenderSettings* settings = look->GetComponent<RenderSettings>();
        ASSERT_TRUE(settings);
        EXPECT_TRUE(settings->fog);
        // Accepts 2400 to 2600 units. At ten units to the metre that is 240 to 260 m.
        EXPECT_NEAR(settings->fogEnd, 2500, 100);
        Drop(look);
        // Problems() also empties the log, so each island answers only for its own warnings and
        // the trace names the right one.
        EXPECT_EQ(Problems(), "");
    }
}

TEST_F(Islands, HubIslandsHaveTheirLayoutAndASlotForEveryCharacter) {
    // Counts the slots per character id over all islands. It is filled by the loop and by the
    // sunken island, and judged only at the end.
    std::map<int, int> islandsOf;
    for (const std::string& k : kRunIslands) {
        {
            SCOPED_TRACE(k);
            GameObject* island = Instantiate("Prefab/Edu/Island/" + k);
            ASSERT_TRUE(island);
            EXPECT_TRUE(island->GetComponent<Animator>()) << "the unlock animator";
            // Must stop the test when it fails, since child(2) below needs at least three
            // children.
            ASSERT_GE(island->children().size(), 3u);
            // The machine is taken by position and then checked by name, so reordering the
            // island's children fails here even if all of them are still present.
            GameObject* machine = island->child(2);
            EXPECT_EQ(machine->name(), "Machine");
            EXPECT_TRUE(machine->GetComponent<Animator>());
            for (const char* level : {"Level1", "Level2", "Level3"}) EXPECT_TRUE(machine->Find(level)) << level;
            GameObject* coin = island->Find("Coin");
            ASSERT_TRUE(coin);
            EXPECT_TRUE(coin->GetComponent<Animator>());
            GameObject* slots = island->Find("CharacterParent");
            ASSERT_TRUE(slots);
            EXPECT_GE(slots->children().size(), 1u);
            for (std::size_t i = 0; i < slots->children().size(); ++i) {
                GameObject* slot = slots->child(i);
                ASSERT_EQ(slot->children().size(), 1u) << "the camera's target";
                // The id is whatever follows the four letters of "Slot": "Slot460" gives 460. A
                // name without digits there makes stoi throw, which fails the test.
                ++islandsOf[std::stoi(slot->name().substr(4))];
            }
            Drop(island);
        }
    }
    // This island is not in kRunIslands and has no machine or coin checks, but its slots go into
    // the same count. A character placed both here and on one of the nine would reach 2.
    GameObject* sunken = Instantiate("Prefab/Edu/Island/Subside");
    ASSERT_TRUE(sunken);
    EXPECT_TRUE(sunken->Find("CharacterParent/Slot460")) << "the old friend waits inside";
    for (std::size_t i = 0; i < sunken->Find("CharacterParent")->children().size(); ++i)
        ++islandsOf[std::stoi(sunken->Find("CharacterParent")->child(i)->name().substr(4))];
    Drop(sunken);
    // The size proves that 60 different ids exist, and the loop below that none repeats. Neither
    // is enough alone: 61 slots with one id used twice would still give a size of 60.
    EXPECT_EQ(int(islandsOf.size()), kCharacterCount);
    for (const auto& [id, count] : islandsOf) EXPECT_EQ(count, 1) << id;
    EXPECT_EQ(Problems(), "");
}

TEST_F(Islands, UnlockMachineAndCoinAnimatorsAnswerTheHubsValues) {
    GameObject* island = Instantiate("Prefab/Edu/Island/SeaSide");
    ASSERT_TRUE(island);
    Animator& unlock = *island->GetComponent<Animator>();
    ASSERT_TRUE(unlock.SetInteger("state", 0));
    // A new state value shows in the objects only once the animator has advanced, so every
    // SetInteger here is followed by a Run before anything is checked.
    Run(unlock, 0.1f);
    EXPECT_TRUE(island->Find("Locked")->activeSelf());
    EXPECT_FALSE(island->Find("Open")->activeSelf());
    ASSERT_TRUE(unlock.SetInteger("state", 1));
    Run(unlock, 1.6f);
    EXPECT_TRUE(unlock.GetCurrentStateInfo().IsName("Open")) << "the show ends open and stays";
    // A further second shows that Open is held, and that the state does not loop or fall back to
    // Locked.
    Run(unlock, 1.0f);
    EXPECT_TRUE(unlock.GetCurrentStateInfo().IsName("Open"));
    EXPECT_FALSE(island->Find("Locked")->activeSelf());
    EXPECT_TRUE(island->Find("Open")->activeSelf());
    EXPECT_TRUE(island->Find("Machine")->activeSelf());

    Animator& machine = *island->Find("Machine")->GetComponent<Animator>();
    // Joins the names of all active levels, so comparing with one name also proves the others
    // hidden. Two levels left on together would read "Level1Level2".
    auto shown = [&] {
        std::string s;
        for (const char* level : {"Level1", "Level2", "Level3"})
            if (island->Find(std::string("Machine/") + level)->activeSelf()) s += level;
        return s;
    };
    // Values 10 and 20 go straight to level 1 and 2 and get only 0.2 s. Values 2 and 3 play the
    // rise to that level and get 1.5 s to finish.
    ASSERT_TRUE(machine.SetInteger("state", 10));
    Run(machine, 0.2f);
    EXPECT_EQ(shown(), "Level1");
    ASSERT_TRUE(machine.SetInteger("state", 2));  // a rise of one level plays, then rests
    Run(machine, 1.5f);
    EXPECT_EQ(shown(), "Level2");
    // The visible mesh alone could already be right during the rise. The state name proves that
    // the animator has come to rest.
    EXPECT_TRUE(machine.GetCurrentStateInfo().IsName("Level2"));
    ASSERT_TRUE(machine.SetInteger("state", 3));
    Run(machine, 1.5f);
    EXPECT_EQ(shown(), "Level3");
    ASSERT_TRUE(machine.SetInteger("state", 20));  // any other change jumps
    Run(machine, 0.2f);
    EXPECT_EQ(shown(), "Level2");

    Animator& coins = *island->Find("Coin")->GetComponent<Animator>();
    // No value has been set yet, so this checks that the heap is hidden by default.
    Run(coins, 0.1f);
    EXPECT_FALSE(island->Find("Coin/Heap")->activeSelf());
    ASSERT_TRUE(coins.SetInteger("state", 1));
    Run(coins, 0.2f);
    EXPECT_TRUE(island->Find("Coin/Heap")->activeSelf());
    ASSERT_TRUE(coins.SetInteger("state", 0));
    Run(coins, 0.2f);
    EXPECT_FALSE(island->Find("Coin/Heap")->activeSelf());
    Drop(island);
    EXPECT_EQ(Problems(), "");
}

TEST_F(Islands, PartyRaceBringsTheChosenWinnerHomeFirst) {
    GameObject* party = Instantiate("Prefab/Edu/PartyIsland");
    ASSERT_TRUE(party);
    // The children are read by index below, up to child(3), so fewer than four must end the test
    // here.
    ASSERT_GE(party->children().size(), 4u);
    ASSERT_EQ(party->child(1)->children().size(), 3u) << "run places";
    ASSERT_EQ(party->child(2)->children().size(), 3u) << "podium places";
    ASSERT_EQ(party->child(3)->children().size(), 2u) << "prepare and run effects";
    Animator& race = *party->child(1)->GetComponent<Animator>();
    for (int winner = 0; winner < 3; ++winner) {
        SCOPED_TRACE(winner);
        // Going through -1 before each race keeps the previous winner's state from carrying over
        // into the next one.
        ASSERT_TRUE(race.SetInteger("state", -1));
        Run(race, 0.2f);
        // The value is also the child index of the runner that must win, which is why the same
        // number is used to read its position.
        ASSERT_TRUE(race.SetInteger("state", winner));
        // Someone else leads early, and the leader changes again before the winner comes through.
        auto leader = [&] {
            // The strict comparison keeps the lower index on a tie: x values of 3, 5 and 5 give
            // runner 1.
            int best = 0;
            for (int i = 1; i < 3; ++i)
                if (party->child(1)->child(i)->transform().localPosition().x >
                    party->child(1)->child(best)->transform().localPosition().x)
                    best = i;
            return best;
        };
        Run(race, 1.0f);
        const int early = leader();
        EXPECT_NE(early, winner);
        Run(race, 1.0f);
        EXPECT_NE(leader(), winner);
        // With three runners this makes both losers lead once. For winner 0 with runner 1 ahead
        // after one second, runner 2 must be ahead after two.
        EXPECT_NE(leader(), early);
        Run(race, 1.0f);
        const float lead = party->child(1)->child(winner)->transform().localPosition().x;
        for (int other = 0; other < 3; ++other) {
            if (other != winner) {
                // The winner must be more than one unit ahead of each rival, so a near tie does
                // not pass.
                EXPECT_LT(party->child(1)->child(other)->transform().localPosition().x, lead - 1);
            }
        }
    }
    Drop(party);
    EXPECT_EQ(Problems(), "");
}

}  // namespace
}  // namespace Engine
