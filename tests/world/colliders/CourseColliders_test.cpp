// The course objects' side of a contact: which tag does what, once-only triggers and flights, and the pick-ups'
// game-state rules, with real colliders, the state holder's run states and a head mover.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../CourseRunBench.h"
#include "data/config/GameGlobalConfig.h"
#include "data/record/RecordData.h"
#include "data/types/ObjectType.h"
#include "data/types/RecordDataType.h"
#include "engine/assets/Resources.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "frame/messages/EventArgs.h"
#include "frame/messages/EventHandler.h"
#include "frame/messages/NotificationCenter.h"
#include "frame/pools/PoolManager.h"
#include "run/states/RunStateManager.h"
#include "world/colliders/BulletColliders.h"
#include "world/colliders/CrabCollider.h"
#include "world/colliders/HazardColliders.h"
#include "world/colliders/ItemCollider.h"
#include "world/colliders/NearTriggerCollider.h"
#include "world/colliders/ObjectIdColliders.h"
#include "world/colliders/PickUpColliders.h"

namespace CustomGame {
namespace {

/// What the contacts posted.
struct Heard {
    // Kept in posting order and compared as a whole list, so an extra, missing or reordered effect
    // fails a test.
    std::vector<std::string> effects;
    std::vector<BullFlyState> bullStates;
    std::vector<MessageType> messages;
    void OnEffect(void*, RecyclableEventArgs* a) { effects.push_back(static_cast<EffectAddEventArgs*>(a)->EffectName); }
    void OnBull(void*, RecyclableEventArgs* a) {
        // Two messages carry a fly state in different argument types. Each handler must stay
        // registered for the message whose arguments it casts to, because the static cast checks
        // nothing at run time.
        bullStates.push_back(static_cast<BullColliderCharacterEventArgs*>(a)->FlyState);
    }
    void OnBullFly(void*, RecyclableEventArgs* a) { bullStates.push_back(static_cast<BullFlyEventArgs*>(a)->FlyState); }
    void OnAny(void*, RecyclableEventArgs* a) { messages.push_back(a->MessageType); }
    // Notes a constant and leaves its arguments untouched, so it relies on nothing the theme
    // change carries.
    void OnThemeChange(void*, RecyclableEventArgs*) { messages.push_back(MessageType::StartChangeTheme); }
};

// The references reach into the bench, so the bench must stay declared before them. Tests call the
// collider methods directly instead of waiting for a physics step to find an overlap.
struct Contacts : ::testing::Test {
    Testing::CourseRunBench bench;
    Testing::FrameWorld& w = bench.run.w;
    RunStateManager& run = bench.run.Run();
    Heard heard;
    // Read while the fixture is constructed, before SetUp points the resources elsewhere, so
    // TearDown can put the earlier root back.
    std::string oldRoot = Engine::Resources::Root();

    void SetUp() override {
        std::string root = VARROLIN_TEST_FIXTURES;
        // Cuts the fixtures path back to the project folder: "/p/tests/fixtures" becomes "/p", and
        // the shipped assets are then "/p/assets". The path must contain "/tests/fixtures", or
        // rfind gives npos and resize throws.
        root.resize(root.rfind("/tests/fixtures"));
        Engine::Resources::SetRoot(root + "/assets");
        auto& c = NotificationCenter::GetInstance();
        c.AddEventHandler(MessageType::EffectAdd, EventHandler::Bind<&Heard::OnEffect>(&heard));
        c.AddEventHandler(MessageType::BullColliderCharacter, EventHandler::Bind<&Heard::OnBull>(&heard));
        c.AddEventHandler(MessageType::BullFly, EventHandler::Bind<&Heard::OnBullFly>(&heard));
        // These share one handler, which tells them apart by the type stored in the arguments. A
        // test that expects this list to be empty only speaks for the messages registered here.
        for (MessageType m : {MessageType::BuffAdd, MessageType::ChomperColliderCharacter, MessageType::ChomperDead,
                              MessageType::SharkDead, MessageType::BulletColliderCharacter})
            c.AddEventHandler(m, EventHandler::Bind<&Heard::OnAny>(&heard));
        c.AddEventHandler(MessageType::StartChangeTheme, EventHandler::Bind<&Heard::OnThemeChange>(&heard));
        // The effects that the contacts ask for, from their shipped templates.
        w.world.CreateObject("PoolRoot");
        auto& pools = w.world.CreateObject("Pools").AddComponent<PoolManager>();
        for (const char* name : {"characterEatMeatEffect", "bombEffect", "rockDeadEffectS", "rockDeadEffectM",
                                 "characterDropWaterEffect", "bulletHitEffect", "specialBoxEffect", "goldBoxEffect"}) {
            PrefabPoolParameter p;
            p.Id = name;
            p.BelongType = ObjectType::Effect;
            // The pool id doubles as the template's file name, so "bombEffect" is loaded from
            // "Prefab/Effect/bombEffect".
            p.ContainPrefab = std::string("Prefab/Effect/") + name;
            p.ContainNumber = 4;
            pools.Config.AllPrefabPoolParameters.push_back(p);
        }
        w.Frame();
        // Pools are added step by step, and true ends the loop. Finishing here means every pool is
        // set up before a test makes its first contact.
        while (!pools.AddNextPrefabPool()) {
        }
    }
    int Record(RecordDataType type) { return bench.run.Records().GetIntValue(type); }
    int Coins() { return Record(RecordDataType::CurCoinNum); }
    int Elements() { return Record(RecordDataType::CurCollectSkillElement); }
    bool Ready() { return run.Ability->CurAbilityCollectState == AbilityCollectState::Ready; }
    // The global configuration outlives a fixture, so it is released here. Otherwise the BigTime
    // that one test switches on would reach the next.
    void TearDown() override {
        GameGlobalConfig::ReleaseInstance();
        Engine::Resources::SetRoot(oldRoot);
    }
    // Makes a new object on every call, so two contacts with the same tag come from two different
    // colliders. The tag is also the object's name.
    Engine::Collider& Other(const char* tag, Engine::Vector3 at = {0, 0, 0}) {
        auto& o = w.world.CreateObject(tag);
        o.SetTag(tag);
        o.transform().SetPosition(at);
        return o.AddComponent<Engine::SphereCollider>();
    }
    template <typename T>
    T& Make(Engine::Vector3 at = {0, 0, 0}) {
        auto& o = w.world.CreateObject("Obj");
        o.transform().SetPosition(at);
        return o.AddComponent<T>();
    }
};

// The bull stands at z 0, so the head's z is also the offset between them. An offset of 2 either
// way still counts as head on, while 2.5 throws right and -2.5 throws left.
TEST_F(Contacts, ABullThrowsADinosaurToTheSideItPassesOrBackHeadOn) {
    struct Case {
        float headZ;
        BullFlyState state;
    };
    for (Case c : {Case{0, BullFlyState::FlyBack}, Case{2, BullFlyState::FlyBack}, Case{-2, BullFlyState::FlyBack},
                   Case{2.5f, BullFlyState::FlyRight}, Case{-2.5f, BullFlyState::FlyLeft}}) {
        bench.HeadAt({0, 0, c.headZ});
        heard.bullStates.clear();
        Make<BullCollider>().Collider(Other("Character"));
        ASSERT_EQ(heard.bullStates.size(), 1u);
        EXPECT_EQ(heard.bullStates[0], c.state) << "head z " << c.headZ;
    }
    // The head is still at z -2.5 from the last case, where a character would fly left. FlyBack
    // here therefore shows that the rock dinosaur's throw does not follow the head's side, and the
    // single entry shows that one of the two contacts posts nothing.
    heard.bullStates.clear();
    auto& bull = Make<BullCollider>();
    bull.Collider(Other("DinoRock"));
    bull.Collider(Other("Coin"));
    ASSERT_EQ(heard.bullStates.size(), 1u);
    EXPECT_EQ(heard.bullStates[0], BullFlyState::FlyBack);
}

TEST_F(Contacts, CreaturesTellABiteFromTheirOwnDeath) {
    Make<ChomperCollider>().Collider(Other("Character"));
    Make<ChomperCollider>().Collider(Other("Crab"));
    Make<SharkCollider>().Collider(Other("Crab"));  // not a shark's killer
    Make<SharkCollider>().Collider(Other("ItemBody"));
    // Four contacts leave three messages: the whole list is compared, so the crab touching the
    // shark must add nothing.
    EXPECT_EQ(heard.messages, (std::vector<MessageType>{MessageType::ChomperColliderCharacter, MessageType::ChomperDead,
                                                        MessageType::SharkDead}));
}

TEST_F(Contacts, CoinsInAnyStateMeatOnlyWhilePlayingAndNeitherBySolidContact) {
    run.Game->Pause();
    auto& coin = Make<CoinCollider>({5, 0, 1});
    auto& meat = Make<MeatCollider>({6, 0, 1});
    meat.OnTriggerEnter(Other("Character"));
    EXPECT_EQ(Elements(), 0);
    // Refused meat also stays where it is, so it can still be collected once play resumes, as
    // happens below.
    EXPECT_EQ(meat.transform().localPosition().y, 0);
    Engine::Collision solid;
    solid.collider = &Other("Character");
    coin.OnCollisionEnter(solid);
    EXPECT_EQ(Coins(), 0);
    // Still paused, and the tag is an arbitrary one: the coin checks neither. Collecting it only
    // lowers its y, from (5, 0, 1) to (5, -100, 1).
    coin.OnTriggerEnter(Other("Anything"));
    EXPECT_EQ(Coins(), 1);
    EXPECT_EQ(coin.transform().localPosition(), Engine::Vector3(5, -100, 1));
    run.Game->Play();
    meat.OnTriggerEnter(Other("Character"));
    EXPECT_EQ(Elements(), 1);
    // Coin and meat ask for the same effect. Two entries match the two accepted contacts, so the
    // paused and the solid one asked for none.
    EXPECT_EQ(heard.effects, (std::vector<std::string>{"characterEatMeatEffect", "characterEatMeatEffect"}));
}

TEST_F(Contacts, ABombGivesTheChargeToTheControllerAndExplodesOnlyOnABody) {
    // The collider sits two levels below the item, and it is the top object that must sink to y
    // -100 when the bomb is collected.
    auto& item = w.world.CreateObject("Item");
    auto& mid = w.world.CreateObject("Mid", &item);
    auto& bomb = w.world.CreateObject("Bomb", &mid).AddComponent<SpecialItemCollider>();
    bomb.Type = SpecialItemType::Bomb;
    ASSERT_FALSE(Ready());
    bomb.OnTriggerEnter(Other("CharacterMainController"));
    EXPECT_TRUE(Ready());
    EXPECT_EQ(Elements(), 1);
    EXPECT_EQ(item.transform().localPosition().y, -100);
    EXPECT_EQ(heard.effects, std::vector<std::string>{"characterEatMeatEffect"});
    // Put back to Collect by hand, since a state left at Ready would hide whether the second
    // contact charges again.
    run.Ability->CurAbilityCollectState = AbilityCollectState::Collect;
    bomb.OnTriggerEnter(Other("Character"));
    EXPECT_FALSE(Ready()) << "a body only sets it off";
    EXPECT_EQ(Elements(), 1);
    EXPECT_EQ(heard.effects.back(), "bombEffect");
}

TEST_F(Contacts, ACrabThatFallsCanStillBeKilledOnceAndThenIgnoresEverything) {
    auto& crab = Make<CrabCollider>({0, 0, 3});
    crab.Collider(Other("Character"));
    EXPECT_TRUE(heard.effects.empty()) << "a crab whose behaviour has not started";
    crab.Activity = true;
    // Water posts its effect but leaves Activity on, which is why the meteor can still kill. The
    // kill clears Activity, so the last contact adds no third effect.
    crab.Collider(Other("WaterEdge"));
    EXPECT_TRUE(crab.Activity);
    crab.Collider(Other("Meteor"));
    EXPECT_FALSE(crab.Activity);
    crab.Collider(Other("Character"));
    EXPECT_EQ(heard.effects, (std::vector<std::string>{"characterDropWaterEffect", "rockDeadEffectS"}));
}

TEST_F(Contacts, AProximityTriggerFiresOnceUntilResetAndCanIgnoreTheBigBuff) {
    auto& near = Make<NearTriggerCollider>();
    near.OnTriggerEnter(Other("Character"));
    EXPECT_FALSE(near.FirstTrigger());
    near.Reset();
    // FirstTrigger is true while the trigger is still armed, and a contact that counts turns it
    // false.
    EXPECT_TRUE(near.FirstTrigger());
    near.IgnoreBigBuff = true;
    GameGlobalConfig::Instance().BigTime = true;
    near.OnTriggerEnter(Other("Character"));
    // The ignored contact does not use the trigger up, so it stays armed for a later one.
    EXPECT_TRUE(near.FirstTrigger());
}

TEST_F(Contacts, RocksBreakForBodiesAndABulletEndsItsFlightOnce) {
    auto& rock = Make<RockCollider>({4, 0, 0});
    rock.ColliderEffectName = "rockDeadEffectM";
    rock.Collider(Other("Coin"));
    EXPECT_EQ(rock.transform().position(), Engine::Vector3(4, 0, 0));
    rock.Collider(Other("Bull"));
    // A broken rock goes to a fixed world position and loses its x of 4, unlike a coin, which
    // keeps its x and z.
    EXPECT_EQ(rock.transform().position(), Engine::Vector3(0, -1000, 0));

    auto& o = w.world.CreateObject("Bullet");
    auto& flight = o.AddComponent<BulletAnimatorController>();
    auto& bullet = o.AddComponent<BulletCollider>();
    flight.StartFly();
    bullet.Collider(Other("CharacterController"));
    // Called again after the hit to show that the end happens once: the record stays at 1, with
    // one hit effect and one message.
    flight.EndFly();
    EXPECT_TRUE(flight.HasEnd);
    EXPECT_EQ(Record(RecordDataType::CurClickNewCharacterNum), 1);
    EXPECT_EQ(heard.effects, (std::vector<std::string>{"rockDeadEffectM", "bulletHitEffect"}));
    EXPECT_EQ(heard.messages, std::vector<MessageType>{MessageType::BulletColliderCharacter});
}

TEST_F(Contacts, AUfoBoxTouchedOnceTheRunIsOverRecordsTheUseButChangesNoIsland) {
    run.Game->GameOver = true;
    // Counts the themes beyond the first one in the list, so 0 means that no island has been
    // added.
    auto drawn = [&] { return int(run.Theme->ShowThemeList().size()) - 1; };
    auto& box = Make<ItemCollider>({3, 0, 0});
    box.Collider(Other("CharacterMainController"));
    EXPECT_FALSE(run.Item->IsUse(ItemType::Ufo)) << "an empty box";
    box.Type = ItemType::Ufo;
    box.Collider(Other("CharacterMainController"));
    EXPECT_TRUE(run.Item->IsUse(ItemType::Ufo));
    EXPECT_EQ(drawn(), 0);
    EXPECT_TRUE(heard.messages.empty());
    // The same box is touched again, so the earlier contact has not used it up. With the run on,
    // the buff is posted before the theme change.
    run.Game->GameOver = false;
    box.Collider(Other("CharacterMainController"));
    EXPECT_EQ(drawn(), 1);
    EXPECT_EQ(heard.messages, (std::vector<MessageType>{MessageType::BuffAdd, MessageType::StartChangeTheme}));
    EXPECT_EQ(box.transform().position(), Engine::Vector3(3, 0, 0)) << "the island change takes the box away";
}

}  // namespace
}  // namespace CustomGame
