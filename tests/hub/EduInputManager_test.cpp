// A tap on the hub by the view it is made in and by what it hits: an island, its coin heap, its machine, a
// dinosaur or the party island selects, collects or moves on the guided selection; the ground steps back;
// every tagged object clicks, and the ground in the overview and untagged things are silent.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "../run/RunTestWorld.h"
#include "data/CharacterData.h"
#include "data/GameData.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Ray.h"
#include "engine/scene/GameObject.h"
#include "frame/messages/EventArgs.h"
#include "frame/messages/EventHandler.h"
#include "frame/messages/NotificationCenter.h"
#include "frame/state/StateManager.h"
#include "frame/util/NameTable.h"
#include "hub/EduInputManager.h"
#include "hub/EduTags.h"
#include "hub/PartyData.h"

namespace CustomGame {
namespace {

using S = EduState;
using T = Edu3DObjectType;

/// The hub message a tap posted, with its id.
struct Posted {
    MessageType message;
    int id;
    bool operator==(const Posted&) const = default;
    friend std::ostream& operator<<(std::ostream& os, const Posted& p) {
        return os << MessageTypeName(p.message) << "(" << p.id << ")";
    }
};

struct Listener {
    std::optional<Posted> last;
    int clicks = 0;
    int backs = 0;
    void Theme(void*, RecyclableEventArgs* a) { Note(MessageType::Edu3DSelectTheme, a); }
    void Dino(void*, RecyclableEventArgs* a) { Note(MessageType::Edu3DSelectCharacter, a); }
    void Coin(void*, RecyclableEventArgs* a) { Note(MessageType::Edu3DSelectThemeCollectCoin, a); }
    void Back(void*, RecyclableEventArgs*) { ++backs; }
    void Sound(void*, RecyclableEventArgs*) { ++clicks; }
    void Note(MessageType m, RecyclableEventArgs* a) {
        last = Posted{m, static_cast<Edu3DSelectEventArgs*>(a)->SelectId};
    }
};

class HubTaps : public ::testing::Test {
protected:
    static constexpr int kDino = 350;
    static constexpr int kIsland = 3;
    static constexpr int kStartIsland = 6;

    void SetUp() override {
        w.w.loop.AddSystem(Engine::FramePhase::Physics, physics);
        INotificationCenter& centre = NotificationCenter::GetInstance();
        centre.AddEventHandler(MessageType::Edu3DSelectTheme, EventHandler::Bind<&Listener::Theme>(&heard));
        centre.AddEventHandler(MessageType::Edu3DSelectCharacter, EventHandler::Bind<&Listener::Dino>(&heard));
        centre.AddEventHandler(MessageType::Edu3DSelectThemeCollectCoin, EventHandler::Bind<&Listener::Coin>(&heard));
        centre.AddEventHandler(MessageType::EduGameLevelMinus, EventHandler::Bind<&Listener::Back>(&heard));
        centre.AddEventHandler(MessageType::SoundChange, EventHandler::Bind<&Listener::Sound>(&heard));
        GameData& game = *DataManager::Instance().GameData();
        game.StartThemeId = kStartIsland;
        game.StartCharacterId = kDino;
        ASSERT_EQ(static_cast<int>(DataManager::Instance().CharacterData()->GetCharacterTheme(kDino)), kStartIsland);
        ASSERT_TRUE(DataManager::Instance().PartyData()->CanRunParty());
    }

    /// A unit box at x on the ground line, with a tap tag or a scene tag.
    Engine::GameObject& Box(float x, std::string tag = {}) {
        Engine::GameObject& o = w.w.world.CreateObject("Box");
        o.transform().SetPosition({x, 0, 0});
        o.AddComponent<Engine::BoxCollider>();
        if (!tag.empty()) o.SetTag(std::move(tag));
        return o;
    }
    Engine::GameObject& Tagged(float x, T type, int id) {
        Engine::GameObject& o = Box(x);
        Edu3DObjectTag& tag = o.AddComponent<Edu3DObjectTag>();
        tag.Type = type;
        tag.Id = id;
        return o;
    }

    /// Taps straight down onto x in view s; answers the view afterwards, by name.
    std::string_view Tap(S s, float x) {
        Edu().State = s;
        heard.last.reset();
        Engine::RaycastHit hit;
        input.HitHappen(Engine::Ray{{x, 10, 0}, {0, -1, 0}}, hit);
        return EnumName(Edu().State);
    }

    EduStateManager& Edu() { return *StateManager::Instance().EduState; }
    GameData& Game() { return *DataManager::Instance().GameData(); }

    Testing::RunWorld w;
    Engine::PhysicsWorld physics;
    EduInputManager input;
    Listener heard;
};

TEST_F(HubTaps, EachViewActsOnWhatWasTapped) {
    struct Case {
        S view;
        T type;
        int id;
        S after;
        std::optional<Posted> posted;
    };
    const Posted theme{MessageType::Edu3DSelectTheme, kIsland};
    const Posted startTheme{MessageType::Edu3DSelectTheme, kStartIsland};
    const Posted dino{MessageType::Edu3DSelectCharacter, kDino};
    const Posted coin{MessageType::Edu3DSelectThemeCollectCoin, kIsland};
    constexpr int party = EduInputManager::kPartyIslandId;
    const Case cases[] = {
        // The overview: everything of an island selects the island; a dinosaur selects the one it lives on.
        {S::Level0, T::Character, kDino, S::Level1, startTheme},
        {S::Level0, T::CollectCoin, kIsland, S::Level1, theme},
        {S::Level0, T::Island, kIsland, S::Level1, theme},
        {S::Level0, T::VendingMachine, kIsland, S::Level1, theme},
        {S::Level0, T::Island, party, S::Party, std::nullopt},
        // An island: its coin heap collects where it is, its machine opens the machine view.
        {S::Level1, T::Character, kDino, S::Level2, dino},
        {S::Level1, T::CollectCoin, kIsland, S::Level1, coin},
        {S::Level1, T::Island, kIsland, S::Level1, theme},
        {S::Level1, T::VendingMachine, kIsland, S::VendingMachine, theme},
        {S::Level1, T::Island, party, S::Party, std::nullopt},
        // A dinosaur: the same, but the party island is out of reach.
        {S::Level2, T::Character, kDino, S::Level2, dino},
        {S::Level2, T::CollectCoin, kIsland, S::Level2, coin},
        {S::Level2, T::Island, kIsland, S::Level1, theme},
        {S::Level2, T::VendingMachine, kIsland, S::VendingMachine, theme},
        {S::Level2, T::Island, party, S::Level2, std::nullopt},
        // The machine view selects without telling the lists.
        {S::VendingMachine, T::Character, kDino, S::Level2, std::nullopt},
        {S::VendingMachine, T::Island, kIsland, S::Level1, std::nullopt},
        {S::VendingMachine, T::CollectCoin, kIsland, S::VendingMachine, std::nullopt},
        {S::VendingMachine, T::Island, party, S::VendingMachine, std::nullopt},
        // The guided selection: any island moves on, only the start island is selected; the party island
        // stands for the seaside and moves nothing.
        {S::TutorialLevel0, T::Island, kIsland, S::TutorialLevel1, std::nullopt},
        {S::TutorialLevel0, T::Island, kStartIsland, S::TutorialLevel1, startTheme},
        {S::TutorialLevel0, T::Character, kDino, S::TutorialLevel1, startTheme},
        {S::TutorialLevel0, T::Island, party, S::TutorialLevel0, startTheme},
        {S::TutorialLevel1, T::Island, kIsland, S::TutorialLevel2, dino},
        {S::TutorialLevel1, T::Character, kDino, S::TutorialLevel2, dino},
        {S::TutorialLevel1, T::CollectCoin, kIsland, S::TutorialLevel1, std::nullopt},
        {S::TutorialLevel1, T::Island, party, S::TutorialLevel1, std::nullopt},
        // Views that take no tap.
        {S::LevelPrepare, T::Island, kIsland, S::LevelPrepare, std::nullopt},
        {S::Party, T::Island, kIsland, S::Party, std::nullopt},
        {S::RunStart, T::Island, kIsland, S::RunStart, std::nullopt},
        {S::TutorialLevel2, T::Character, kDino, S::TutorialLevel2, std::nullopt},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << EnumName(c.view) << ", " << EnumName(c.type) << " " << c.id);
        Tagged(x, c.type, c.id);
        Game().SelectThemeId = 0;
        Game().SelectCharacterId = -1;
        Edu().PartyState = PartyState::Closed;
        const int clicks = heard.clicks;
        EXPECT_EQ(Tap(c.view, x), EnumName(c.after));
        EXPECT_EQ(heard.last, c.posted);
        EXPECT_EQ(heard.clicks, clicks + 1) << "every tagged object clicks";
        if (c.after == S::Party && c.view != S::Party) {
            EXPECT_EQ(Edu().PartyState, PartyState::Preview) << "a party is due on a new save";
        }
        const bool picksDino = (c.view == S::VendingMachine && c.after == S::Level2) ||
                               (c.view == S::TutorialLevel1 && c.after == S::TutorialLevel2);
        if (picksDino) {
            EXPECT_EQ(Game().SelectCharacterId, kDino);
        }
        if (c.view == S::VendingMachine && c.after == S::Level1) {
            EXPECT_EQ(Game().SelectThemeId, kIsland);
        }
        x += 10;
    }
}

TEST_F(HubTaps, TheGroundStepsBackFromASelectionAndUntaggedThingsAreSilent) {
    Box(0, "Landform");
    Box(10);
    for (const S view : {S::Level1, S::Level2, S::VendingMachine}) {
        const int backs = heard.backs, clicks = heard.clicks;
        Tap(view, 0);
        EXPECT_EQ(heard.backs, backs + 1);
        EXPECT_EQ(heard.clicks, clicks + 1);
    }
    for (const S view : {S::Level0, S::TutorialLevel0, S::Party}) {
        const int backs = heard.backs, clicks = heard.clicks;
        EXPECT_EQ(Tap(view, 0), EnumName(view));
        EXPECT_EQ(heard.backs, backs);
        EXPECT_EQ(heard.clicks, clicks) << "the ground in this view is not a button";
    }
    const int clicks = heard.clicks;
    EXPECT_EQ(Tap(S::Level1, 10), "Level1");
    EXPECT_EQ(Tap(S::Level1, 50), "Level1");  // nothing there
    EXPECT_EQ(heard.clicks, clicks);
    EXPECT_FALSE(heard.last);
}

TEST_F(HubTaps, ADragIsNoTapAndPansFromWhereItBegan) {
    Tagged(0, T::Island, kIsland);
    struct Offsets {
        std::optional<Engine::Vector3> last;
        int resets = 0;
        void Offset(void*, RecyclableEventArgs* a) {
            last = static_cast<UpdateEduCameraOffsetEventArgs*>(a)->NewOffset;
        }
        void Reset(void*, RecyclableEventArgs*) { ++resets; }
    } camera;
    INotificationCenter& centre = NotificationCenter::GetInstance();
    centre.AddEventHandler(MessageType::EduCameraOffset, EventHandler::Bind<&Offsets::Offset>(&camera));
    centre.AddEventHandler(MessageType::EduCameraResetOri, EventHandler::Bind<&Offsets::Reset>(&camera));
    Edu().State = S::Level0;
    input.OnSwipeStart({100, 100});
    input.OnSwipe({120, 110});
    input.OnSwipe({133, 100});
    ASSERT_TRUE(camera.last);
    EXPECT_NEAR(camera.last->x, 10, 1e-4f);  // 33 pixels from the start, not from the last move
    EXPECT_NEAR(camera.last->z, 0, 1e-4f);
    input.OnSwipeEnd({100.1f, 100});
    EXPECT_EQ(camera.resets, 1);
    EXPECT_EQ(Edu().State, S::Level0) << "0.1 pixel is a drag";
}

}  // namespace
}  // namespace CustomGame
