// The hub's staged build: one island, one slot, the party island and the hand-over each take a frame; the
// first build starts whether the end of the first loading came before or after the hub scene; a player who has
// not played the tutorial is sent to it without a hub being built, and the frame update copes with that. The
// selection marker moves onto the selected dinosaur a frame after the selection, and nothing runs without focus.
#include <gtest/gtest.h>

#include <cmath>

#include "../run/RunTestWorld.h"
#include "HubModels.h"
#include "data/CharacterData.h"
#include "data/GameData.h"
#include "engine/scene/GameObject.h"
#include "frame/messages/EventHandler.h"
#include "frame/messages/NotificationCenter.h"
#include "frame/messages/NotificationUtil.h"
#include "frame/state/StateManager.h"
#include "hub/EduCharacterContainer.h"
#include "hub/EduManager.h"
#include "hub/EduTags.h"

namespace CustomGame {
namespace {

struct Counter {
    int posts = 0;
    void On(void*, RecyclableEventArgs*) { ++posts; }
};

class HubBuild : public ::testing::Test {
protected:
    /// An island with slots for characters that are not found (no models to load).
    Engine::GameObject& MakeIsland(const char* name, int slots) {
        Engine::GameObject& island = w.w.world.CreateObject(name);
        for (const char* child : {"Ground", "Open", "Machine", "Coin"}) w.w.world.CreateObject(child, &island);
        Engine::GameObject& parent = w.w.world.CreateObject("CharacterParent", &island);
        for (int i = 0; i < slots; ++i) {
            Engine::GameObject& slot = w.w.world.CreateObject("Slot", &parent);
            slot.AddComponent<EduCharacterTag>().CharacterId = 10 * (i + 1);
            slot.AddComponent<Edu3DObjectTag>();
            w.w.world.CreateObject("CameraTarget", &slot);
        }
        return island;
    }

    /// A manager over islands of 3, 0 and 2 slots and a party island.
    EduManager& MakeManager() {
        Engine::GameObject& holder = w.w.world.CreateObject("EduManager", nullptr, true);
        EduManager& manager = holder.AddComponent<EduManager>();
        const std::pair<ThemeType, int> islands[] = {
            {ThemeType::ThemeSeaSide, 3}, {ThemeType::ThemeCandy, 0}, {ThemeType::ThemeNight, 2}};
        for (const auto& [type, slots] : islands) {
            Engine::GameObject& island = MakeIsland("Island", slots);
            manager.Config.IslandConfigList.push_back({type, &island, &island.Find("CharacterParent")->transform()});
        }
        Engine::GameObject& party = w.w.world.CreateObject("Party");
        for (const char* child : {"Ground", "Race", "Finish", "Effects"}) w.w.world.CreateObject(child, &party);
        manager.Config.PartyBaseObject = &party;
        w.w.world.Wake(holder);
        return manager;
    }

    /// Frames until the build hands over, at most 40.
    int FramesToBuild(const EduManager& manager) {
        int frames = 0;
        while (!manager.NeedUpdate && frames < 40) {
            w.w.Frame();
            ++frames;
        }
        return frames;
    }

    EduStateManager& Edu() { return *StateManager::Instance().EduState; }
    GameData& Game() { return *DataManager::Instance().GameData(); }

    Testing::RunWorld w;
};

TEST_F(HubBuild, EachIslandSlotAndThePartyTakeAFrameOfTheirOwn) {
    Game().HasFinishTutorial = true;
    Game().HasFinishEduSelectTuturial = true;
    Edu().IsGameFirstIn = false;
    Counter played;
    NotificationCenter::GetInstance().AddEventHandler(MessageType::EduGamePlay,
                                                      EventHandler::Bind<&Counter::On>(&played));
    EduManager& manager = MakeManager();
    // The start frame's step, island 0 and its 3 slots, island 1, island 2 and its 2 slots, party, hand-over.
    EXPECT_EQ(FramesToBuild(manager), 11);
    EXPECT_EQ(manager.Islands().size(), 3u);
    EXPECT_NE(manager.Party(), nullptr);
    EXPECT_EQ(played.posts, 1);
    EXPECT_TRUE(StateManager::Instance().FinishLoding);
    EXPECT_EQ(Edu().State, EduState::LevelPrepare);
}

TEST_F(HubBuild, TheFirstBuildStartsWhetherTheFirstLoadingEndedBeforeOrAfter) {
    Game().HasFinishTutorial = true;
    for (const bool before : {true, false}) {
        SCOPED_TRACE(before ? "ended before the hub scene" : "ends after");
        Edu() = EduStateManager{};
        ASSERT_TRUE(Edu().IsGameFirstIn);
        if (before) {
            Edu().FirstLoadingShown = true;
            NotificationUtil::NoArgsMessage(MessageType::EduGameStartLoading);  // nobody listens yet
        }
        EduManager& manager = MakeManager();
        w.w.Frames(3);
        if (!before) {
            EXPECT_FALSE(manager.NeedUpdate) << "waits for the end of the first loading";
            EXPECT_TRUE(manager.Islands().empty());
            Edu().FirstLoadingShown = true;
            NotificationUtil::NoArgsMessage(MessageType::EduGameStartLoading);
            NotificationUtil::NoArgsMessage(MessageType::EduGameStartLoading);  // a second one builds nothing more
        }
        EXPECT_LE(FramesToBuild(manager), 12);
        EXPECT_TRUE(manager.NeedUpdate);
        EXPECT_EQ(manager.Islands().size(), 3u);
        EXPECT_EQ(Edu().State, EduState::TutorialLevel0) << "the guided selection is still to come";
        w.w.world.Destroy(&manager.gameObject());
        w.w.Frame();
    }
}

TEST_F(HubBuild, BeforeTheTutorialNoHubIsBuiltAndTheUpdateCopes) {
    Game().HasFinishTutorial = false;
    Edu().IsGameFirstIn = false;
    Counter tutorial;
    NotificationCenter::GetInstance().AddEventHandler(MessageType::EduGameTutorial,
                                                      EventHandler::Bind<&Counter::On>(&tutorial));
    EduManager& manager = MakeManager();
    EXPECT_EQ(FramesToBuild(manager), 2);
    EXPECT_EQ(tutorial.posts, 1);
    EXPECT_TRUE(StateManager::Instance().FinishLoding);
    EXPECT_TRUE(manager.Islands().empty());
    EXPECT_EQ(manager.Party(), nullptr);
    w.w.Frames(3);  // islands, party, logo, input and camera: none of them half there
    EXPECT_EQ(tutorial.posts, 1);
}

TEST_F(HubBuild, TheMarkerFollowsTheSelectedDinosaurAFrameLaterAndStaysOffWithoutOne) {
    Game().HasFinishTutorial = true;
    Game().HasFinishEduSelectTuturial = true;
    Edu().IsGameFirstIn = false;
    CharacterData& characters = *DataManager::Instance().CharacterData();
    characters.FindCharacter(10);
    characters.FindCharacter(20);
    ASSERT_FALSE(characters.IsCharacterFinded(30));
    Game().SelectCharacterId = 10;
    Testing::HubModels models;
    EduManager& manager = MakeManager();
    Engine::GameObject& effect = w.w.world.CreateObject("SelectEffect");
    Engine::GameObject& circle = w.w.world.CreateObject("SelectCircle");
    manager.SelectEffect = &effect;
    manager.SelectCircle = &circle;
    FramesToBuild(manager);
    EXPECT_FALSE(effect.activeSelf());
    auto placedOn = [&](int id) {
        const EduCharacterContainer* container = manager.GetCharacterContainer(id);
        return container && effect.activeSelf() && circle.activeSelf() &&
               effect.parent() == &container->SelectEffect->gameObject() &&
               circle.parent() == &container->SelectCircle->gameObject() &&
               std::abs(circle.transform().localPosition().y - 0.1f) < 1e-5f;
    };
    w.w.Frames(2);
    EXPECT_TRUE(placedOn(10)) << "the dinosaur selected when the hub opens is marked";

    Game().SelectCharacterId = 20;
    w.w.Frame();
    EXPECT_FALSE(effect.activeSelf()) << "hidden for the frame in which it moves";
    w.w.Frame();
    EXPECT_TRUE(placedOn(20));

    Game().SelectCharacterId = 30;  // not found: no slot shows it
    w.w.Frames(3);
    EXPECT_FALSE(effect.activeSelf());
    EXPECT_FALSE(circle.activeSelf());

    // Without focus nothing of the hub's frame runs, the marker included.
    manager.OnApplicationFocus(false);
    Game().SelectCharacterId = 10;
    w.w.Frames(3);
    EXPECT_FALSE(effect.activeSelf());
    manager.OnApplicationFocus(true);
    w.w.Frames(2);
    EXPECT_TRUE(placedOn(10));
    EXPECT_TRUE(models.errors.empty()) << models.errors.front();
}

}  // namespace
}  // namespace CustomGame
