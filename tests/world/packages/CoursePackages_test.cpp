// The shipped course objects in real pools, each with the package its tag selects and the behaviour the
// package switches: what a placement shows, what a return restores, and whom a message concerns.
#include "world/packages/CoursePackages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../CourseRunBench.h"
#include "data/CharacterData.h"
#include "data/config/DataBalance.h"
#include "data/consts/GlobalIntConst.h"
#include "data/record/RecordData.h"
#include "data/types/RecordDataType.h"
#include "engine/animation/Animator.h"
#include "engine/animation/RegisterAnimationComponents.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RegisterAssetsComponents.h"
#include "engine/assets/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RegisterPhysicsComponents.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "frame/messages/NotificationCenter.h"
#include "frame/messages/NotificationUtil.h"
#include "frame/pools/PoolManager.h"
#include "frame/pools/PrefabElement.h"
#include "frame/time/CustomTimeManager.h"
#include "run/states/RunStateManager.h"
#include "world/RegisterWorldComponents.h"
#include "world/ai/AiManager.h"
#include "world/behaviours/CreatureAi.h"
#include "world/behaviours/ItemAi.h"
#include "world/colliders/ItemCollider.h"

namespace CustomGame {
namespace {

// Real pools filled from the shipped prefabs, with the behaviours driven by hand: a test places an
// object, calls ais.Update() when the behaviours should act, and hands the object back. Time and
// messages go through process-wide state, so TearDown has work to do even after a failed test.
struct Packages : ::testing::Test {
    Testing::CourseRunBench bench;
    // Members are initialised in the order they are declared, so `bench` has to stay above the
    // references taken from it.
    Testing::FrameWorld& w = bench.run.w;
    RunItemState& items = *bench.run.Run().Item;
    std::string oldRoot = Engine::Resources::Root();
    // The component names this fixture registered itself. TearDown removes just these, so names
    // that were in the global registry before stay there for other tests.
    std::vector<std::string> added;
    PoolManager* pools = nullptr;
    AiManager ais;

    void SetUp() override {
        // The root is the shipped assets folder beside the tests, not the fixtures' own assets,
        // because the prefabs under test are the ones the game loads.
        std::string root = VARROLIN_TEST_FIXTURES;
        root.resize(root.rfind("/tests/fixtures"));
        Engine::Resources::SetRoot(root + "/assets");
        auto& registry = Engine::ComponentRegistry::Global();
        const auto before = registry.Names();
        Engine::RegisterAssetsComponents(registry);
        Engine::RegisterAnimationComponents(registry);
        Engine::RegisterRenderComponents(registry);
        Engine::RegisterPhysicsComponents(registry);
        RegisterWorldComponents(registry);
        for (const auto& name : registry.Names())
            if (std::find(before.begin(), before.end(), name) == before.end()) added.push_back(name);

        w.world.CreateObject("PoolRoot");
        pools = &w.world.CreateObject("Pools").AddComponent<PoolManager>();
        struct Row {
            const char* id;
            ObjectType type;
            const char* path;
        };
        // The pool id need not equal the prefab's name: "cage" is filled from cageUnfinded, the
        // cage of a dinosaur not yet found.
        for (Row r : {Row{"itemBox", ObjectType::Item, "Prefab/Item/itemBox"},
                      Row{"specialItem", ObjectType::Item, "Prefab/Item/specialItem"},
                      Row{"bull", ObjectType::Obstacle, "Prefab/Obstacle/bull"},
                      Row{"crab", ObjectType::Obstacle, "Prefab/Obstacle/crab"},
                      Row{"chomper", ObjectType::Obstacle, "Prefab/Obstacle/chomper"},
                      Row{"cage", ObjectType::Item, "Prefab/Item/cageUnfinded"}}) {
            PrefabPoolParameter p;
            p.Id = r.id;
            p.BelongType = r.type;
            p.ContainPrefab = r.path;
            // Two objects per pool let a test hold a pair at once, such as the two bulls, but a
            // loop over more cases has to hand each object back.
            p.ContainNumber = 2;
            pools->Config.AllPrefabPoolParameters.push_back(p);
        }
        w.Frame();
        // The loop body is empty on purpose: each call does a share of the filling, and true means
        // that no pool is left to add.
        while (!pools->AddNextPrefabPool()) {
        }
        ais.Awake();
        ais.Init();
    }
    void TearDown() override {
        // The rate is global and the bull test raises it to 1, so it is put back here, where a
        // failed assertion cannot skip it.
        CustomTimeManager::SetFpsRate(0);
        for (const auto& name : added) Engine::ComponentRegistry::Global().Remove(name);
        Engine::Resources::SetRoot(oldRoot);
    }
    // Load comes before SetPosition, so whatever the package does on placement cannot yet depend
    // on `at`. Behaviour that depends on the position, such as the crab's walk, shows only after
    // the next ais.Update().
    PrefabElement& Place(ObjectType type, const char* id, Engine::Vector3 at) {
        PrefabElement* e = pools->GetSpawnPool(type)->Load(id);
        EXPECT_NE(e, nullptr) << id;
        e->CacheTransform()->SetPosition(at);
        return *e;
    }
    // Takes the object out of the shelter as well as back to its pool, as the tests expect
    // Shelter.Count() to be 0 afterwards.
    void Back(ObjectType type, PrefabElement& e) {
        pools->Shelter.RemoveTramp(e);
        pools->GetSpawnPool(type)->Unload(e);
    }
};

TEST_F(Packages, AnItemBoxShowsTheRunsNextItemOrStaysAnEmptyBoxThatStillRuns) {
    // The item in use has to be set before the box is placed, since the box settles what it shows
    // while it is being loaded.
    items.UseItem(ItemType::GoldBox);  // one box at a time: this one is still being used
    PrefabElement& empty = Place(ObjectType::Item, "itemBox", {20, 0, 0});
    ASSERT_NE(dynamic_cast<ItemPackage*>(empty.Package.get()), nullptr);
    Engine::GameObject& box = *empty.CacheObj();
    EXPECT_FALSE(box.GetComponent<Engine::BoxCollider>()->enabled());
    EXPECT_EQ(box.GetComponent<ItemCollider>()->Type, ItemType::NoItem);
    // Hidden items are not deactivated but moved far down, which is why the test reads heights: 0
    // for the item on show, below -100 for the others.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_LT(box.child(i)->transform().localPosition().y, -100);
    EXPECT_EQ(pools->Shelter.Count(), 1u);
    for (ItemType t : {ItemType::GoldBox, ItemType::BigBox, ItemType::Ufo}) EXPECT_FALSE(items.IsShow(t));

    // Far enough since the last UFO box, the next box is one.
    items.FinishUseItem(ItemType::GoldBox);
    bench.run.Records().SetValue(RecordDataType::CurDistance, DataBalance::Instance().Config.UfoSpaceMaxDistance);
    PrefabElement& ufo = Place(ObjectType::Item, "itemBox", {40, 0, 0});
    Engine::GameObject& ufoBox = *ufo.CacheObj();
    EXPECT_TRUE(ufoBox.GetComponent<Engine::BoxCollider>()->enabled());
    EXPECT_EQ(ufoBox.child(2)->transform().localPosition().y, 0);
    EXPECT_LT(ufoBox.child(0)->transform().localPosition().y, -100);
    EXPECT_TRUE(items.IsShow(ItemType::Ufo));

    // The empty box's behaviour runs: left 100 behind, it goes back by itself; the UFO box, nearer, stays.
    bench.HeadAt({130, 0, 0});
    // The head is at 130, so the empty box at 20 is 110 behind and goes back, while the UFO box at
    // 40 is 90 behind and stays.
    ais.Update();
    EXPECT_FALSE(empty.State);
    EXPECT_TRUE(ufo.State);
    EXPECT_TRUE(items.IsShow(ItemType::Ufo)) << "an empty box hides no item";
    Back(ObjectType::Item, ufo);
    EXPECT_FALSE(items.IsShow(ItemType::Ufo));
    EXPECT_EQ(ufoBox.child(2)->transform().localPosition().y, -10000);
    // Back was called for the UFO box only, so a count of 0 also shows that the empty box left the
    // shelter when it returned by itself.
    EXPECT_EQ(pools->Shelter.Count(), 0u);
}

TEST_F(Packages, BullsAndChompersAnswerOnlyToTheirOwnPoolIndex) {
    CustomTimeManager::SetFpsRate(1);
    PrefabElement& a = Place(ObjectType::Obstacle, "bull", {50, 0, 0});
    PrefabElement& b = Place(ObjectType::Obstacle, "bull", {60, 0, 0});
    PrefabElement& c = Place(ObjectType::Obstacle, "chomper", {70, 0, 0});
    ASSERT_NE(dynamic_cast<BullPackage*>(a.Package.get()), nullptr);
    // The static casts rely on the type check above; `b` comes from the same pool as `a` and so
    // carries the same kind of package.
    BullAi& first = static_cast<BullPackage&>(*a.Package).Behaviour();
    BullAi& second = static_cast<BullPackage&>(*b.Package).Behaviour();
    EXPECT_EQ(first.ObjectId, a.Id);
    EXPECT_EQ(second.ObjectId, b.Id);
    EXPECT_EQ(first.ObjectId, c.Id) << "ids are pool indices, shared across pools";
    w.Frame();
    ais.Update();
    EXPECT_EQ(first.Speed(), 50);
    // The position is read after the bull has already run for one update, so the later comparison
    // measures only what happens after the throw.
    const float x = a.CacheTransform()->position().x;
    NotificationUtil::BullFly(a.Id, BullFlyState::FlyLeft);
    EXPECT_EQ(first.Speed(), 0);
    EXPECT_EQ(second.Speed(), 50);
    w.Frame();
    ais.Update();
    EXPECT_EQ(a.CacheTransform()->position().x, x) << "a thrown bull stays where it is";
    // Bulls run towards lower x. The second bull's progress shows that the update did move bulls,
    // so the first one's standstill comes from the throw.
    EXPECT_LT(b.CacheTransform()->position().x, 60);
    // The chomper shares the first bull's index; its death and the first bull's throw are apart.
    NotificationUtil::ChomperDead(c.Id);
    EXPECT_EQ(second.Speed(), 50);
    EXPECT_TRUE(c.State) << "a dead chomper stays until its layer takes it back";
    Back(ObjectType::Obstacle, a);
    EXPECT_EQ(first.Speed(), 0);
}

TEST_F(Packages, ACrabTakenBackWaitsAtTheOriginAndItsBodyIsBackInPlace) {
    PrefabElement& crab = Place(ObjectType::Obstacle, "crab", {80, 0, 3});
    ASSERT_NE(dynamic_cast<CrabPackage*>(crab.Package.get()), nullptr);
    EXPECT_EQ(pools->Shelter.Count(), 1u);
    Engine::Transform& body = crab.CacheObj()->child(1)->transform();
    // The rest position is read from the placed crab rather than written as a number, so a change
    // to the prefab does not break the test.
    const Engine::Vector3 rest = body.localPosition();
    body.SetLocalPosition(rest + Engine::Vector3(0, -30, 4));  // fell off the course
    Back(ObjectType::Obstacle, crab);
    EXPECT_EQ(crab.CacheTransform()->position(), Engine::Vector3(0, 0, 0));
    EXPECT_EQ(body.localPosition(), rest);
    EXPECT_EQ(pools->Shelter.Count(), 0u);
}

TEST_F(Packages, DuringTheTutorialEverySpecialItemIsABullet) {
    // Two rounds show that the bullet is neither a lucky first draw nor lost by a return. Child 0
    // is the bullet, and it is switched off again when the item goes back.
    for (int i = 0; i < 2; ++i) {
        PrefabElement& item = Place(ObjectType::Item, "specialItem", {90, 0, 0});
        ASSERT_NE(dynamic_cast<SpecialItemPackage*>(item.Package.get()), nullptr);
        EXPECT_TRUE(item.CacheObj()->child(0)->activeSelf());
        EXPECT_FALSE(item.CacheObj()->child(1)->activeSelf());
        Back(ObjectType::Item, item);
        EXPECT_FALSE(item.CacheObj()->child(0)->activeSelf());
    }
}

TEST_F(Packages, ACrabExactlyAtZOneWalksLikeOneOnTheFarSide) {
    struct Case {
        float z;
        int state;
    };
    // At 0.5 the crab gets state 0 and at 1.5 state 1, but exactly 1 gives -1, the same as z -1.
    // The boundary value therefore belongs to neither of its neighbours.
    for (Case c : {Case{0.5f, 0}, Case{1, -1}, Case{1.5f, 1}, Case{-1, -1}}) {
        PrefabElement& crab = Place(ObjectType::Obstacle, "crab", {80, 0, c.z});
        ais.Update();
        Engine::Animator* animator = crab.CacheObj()->GetComponent<Engine::Animator>();
        ASSERT_NE(animator, nullptr);
        ASSERT_TRUE(animator->isInitialized());
        EXPECT_EQ(animator->GetInteger(GlobalIntConst::State), c.state) << c.z;
        // Four cases run on a pool of two crabs, so each crab is returned before the next is
        // placed.
        Back(ObjectType::Obstacle, crab);
    }
}

TEST_F(Packages, ACageStaysEmptyAndOutOfSightWhileADinosaurStandsOnTheCourse) {
    RunCharacterState& characters = *bench.run.Run().Character;
    characters.ShowCharacter();  // a dinosaur stands on the course, outside the queue
    PrefabElement& cage = Place(ObjectType::Item, "cage", {30, 0, 2});
    ais.Update();
    EXPECT_EQ(cage.CacheTransform()->position(), Engine::Vector3(30, -100, 2));
    Back(ObjectType::Item, cage);

    // With the first reason for hiding gone, the second cage still sinks, now because its dinosaur
    // has not been found. The two halves need their own cages, since the first has already been
    // lowered.
    characters.HideCharacter();
    PrefabElement& again = Place(ObjectType::Item, "cage", {35, 0, 2});
    ais.Update();
    EXPECT_EQ(again.CacheTransform()->position().y, -100) << "a cage of a dinosaur not yet found sinks from view";
}

TEST_F(Packages, AUfoBoxRidesWithItsCarrierAndIsLetGoAfterTheLanding) {
    Engine::Transform& carrier = bench.UfoCarrier();
    bench.run.Records().SetValue(RecordDataType::CurDistance, DataBalance::Instance().Config.UfoSpaceMaxDistance);
    PrefabElement& ufo = Place(ObjectType::Item, "itemBox", {40, 0, 0});
    // The parent is remembered before the ride, because the box must return to exactly this
    // transform and not merely leave the carrier.
    Engine::Transform* pool = ufo.CacheTransform()->parent();
    ais.Update();
    NotificationCenter::GetInstance().PostNotification(MessageType::UFOStartChangeTheme);
    EXPECT_EQ(ufo.CacheTransform()->parent(), &carrier);
    // The box was placed at 40, so a head at 500 is far beyond the distance at which an uncarried
    // box goes back.
    bench.HeadAt({500, 0, 0});
    ais.Update();
    EXPECT_TRUE(ufo.State) << "a carried box is not left behind";
    NotificationCenter::GetInstance().PostNotification(MessageType::UFOEndChangeTheme);
    EXPECT_EQ(ufo.CacheTransform()->parent(), pool);
    Back(ObjectType::Item, ufo);
    // A box that kept listening after its return would be hung on the carrier while lying in its
    // pool.
    NotificationCenter::GetInstance().PostNotification(MessageType::UFOStartChangeTheme);
    EXPECT_EQ(ufo.CacheTransform()->parent(), pool) << "a box taken back no longer listens";
}

}  // namespace
}  // namespace CustomGame
