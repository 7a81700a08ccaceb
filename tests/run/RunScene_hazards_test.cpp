// The course's hazards and the queue's abilities on the real run scene with the shipped assets. The test puts
// course objects on the head's line; the player acts only by touch: meat charges the head's ability, a tap
// releases it, and a drag steers. Each case is a new launch on a new save.
#include "RunSceneHost.h"

#include "data/CharacterData.h"
#include "data/types/ObjectType.h"
#include "engine/render/Particles.h"
#include "run/hooks/MonkeyBuffAnimatorController.h"
#include "run/states/RunAbilityState.h"
#include "run/states/RunStateManager.h"

namespace CustomGame {
namespace {

class RunSceneHazards : public RunSceneHost {
public:
    using RunSceneHost::Queue;

    /// The first dinosaur of the roster whose type has the ability.
    static int DinosaurWith(BuffType ability) {
        const CharacterData& roster = *DataManager::Instance().CharacterData();
        for (int i = 0; i < roster.CharacterCount(); ++i)
            if (roster.GetCharacterAbilityType(roster.CharacterAt(i).Id) == ability) return roster.CharacterAt(i).Id;
        ADD_FAILURE() << "no dinosaur has the ability " << int(ability);
        return roster.CharacterAt(0).Id;
    }

    /// A new launch into play with the dinosaur that has `ability` at the head (any found one when NullBuff),
    /// every dinosaur found, and the start's protection worn off.
    void Launch(BuffType ability) {
        NewGame();
        Boot([ability] {
            CharacterData& roster = *DataManager::Instance().CharacterData();
            for (int i = 0; i < roster.CharacterCount(); ++i) roster.FindCharacter(roster.CharacterAt(i).Id);
            if (ability != BuffType::NullBuff)
                DataManager::Instance().GameData()->StartCharacterId = DinosaurWith(ability);
        });
        StartPlay();
        GameGlobalConfig::Instance().GlobalGode = true;  // the developers' switch: the course kills nothing yet
        for (int f = 0; f < 600 && Queue().Buff->BuffActivity(BuffType::GlobalGodBuff); ++f) Play("frames 1");
        ASSERT_FALSE(Queue().Buff->BuffActivity(BuffType::GlobalGodBuff)) << "the start's protection ends";
    }

    /// Takes back the obstacles, coins and cages that the course put near the head, and the dinosaurs that
    /// wait on it, so that only the test's object meets the queue, no one joins and no coin is picked up.
    void ClearAhead() {
        const float x = Head().x;
        for (ObjectType type : {ObjectType::Obstacle, ObjectType::Item}) {
            SpawnPool& spawn = *PoolManager::Instance().GetSpawnPool(type);
            for (const std::string& key : spawn.keys()) {
                if (type == ObjectType::Item && key != "coin" && key.rfind("cage", 0) != 0) continue;
                PrefabPool& pool = *spawn.GetPrefabPool(key);
                for (std::size_t i = 0; i < pool.Count(); ++i) {
                    PrefabElement& e = pool.Element(i);
                    if (!e.State || !e.CacheTransform()) continue;
                    const float ahead = e.CacheTransform()->position().x - x;
                    if (ahead < -20 || ahead > 400) continue;
                    PoolManager::Instance().Shelter.RemoveTramp(e);
                    spawn.Unload(e);
                }
            }
        }
        CharacterElementCache& dinosaurs = Queue().ElementCache();
        for (int id = 0; id < dinosaurs.Count(); ++id)
            if (CharacterElement* e = dinosaurs.GetCharacterElement(id);
                e->Activity && Queue().InCharacterQueueOrder(id) < 0)
                e->Hide();
    }
    /// Plays on with the course cleared before each stretch.
    void PlayClear(int frames) {
        ClearAhead();
        Play("frames " + std::to_string(frames));
    }

    /// Meat on the head's line, one piece after another, until the head's ability is ready.
    void ChargeAbility() {
        for (int i = 0; i < 8 && Run().Ability->CurAbilityCollectState != AbilityCollectState::Ready; ++i) {
            PrefabElement& meat = PlaceAhead(ObjectType::Item, "meat", 20);
            Play("frames 30");
            PoolManager::Instance().GetSpawnPool(ObjectType::Item)->Unload(meat);
        }
        ASSERT_EQ(Run().Ability->CurAbilityCollectState, AbilityCollectState::Ready) << "five pieces of meat";
    }

    /// Meets the object `ahead` units in front of the head; true when the head died of it.
    bool Meets(ObjectType type, const char* id, float ahead) {
        GameGlobalConfig::Instance().GlobalGode = false;
        ClearAhead();
        const int length = Queue().QueueLength();
        const PrefabElement& object = PlaceAhead(type, id, ahead);
        // Until it kills, or has been left well behind.
        for (int f = 0; f < 150 && Queue().QueueLength() == length; ++f) {
            Play("frames 1");
            if (object.CacheTransform()->position().x < Head().x - 15) break;
        }
        const bool died = Queue().QueueLength() < length;
        GameGlobalConfig::Instance().GlobalGode = true;
        return died;
    }

    /// The particle system under the head mover's child.
    Engine::ParticleSystem* HeadEffect(std::size_t child) {
        return Queue().Controller->Transform->gameObject().child(child)->GetComponentInChildren<Engine::ParticleSystem>(
            true);
    }
    CharacterElement& HeadMember() {
        return *Queue().ElementCache().GetCharacterElement(Queue().QueueElementIds().at(0));
    }
};

struct Hazard {
    ObjectType type;
    const char* id;
    float ahead;
};

TEST_F(RunSceneHazards, EachHazardKillsAnUnprotectedDinosaur) {
    const Hazard hazards[] = {
        {ObjectType::Obstacle, "rockS", 25},     {ObjectType::Obstacle, "rockM", 25},
        {ObjectType::Obstacle, "rockL", 25},     {ObjectType::Obstacle, "rockX", 25},
        {ObjectType::Obstacle, "skeletons", 25}, {ObjectType::Obstacle, "waterHole", 25},
        {ObjectType::Obstacle, "crab", 40},      {ObjectType::Obstacle, "bull", 60},
        {ObjectType::Obstacle, "chomper", 40},   {ObjectType::Obstacle, "shark", 60},
        {ObjectType::Obstacle, "magma", 60},     {ObjectType::Obstacle, "meteor", 120},
        {ObjectType::Obstacle, "mammoth", 60},
    };
    for (const Hazard& h : hazards) {
        SCOPED_TRACE(h.id);
        Launch(BuffType::NullBuff);
        EXPECT_TRUE(Meets(h.type, h.id, h.ahead)) << h.id << " kills";
    }

    // A bomb that a wild dinosaur dropped kills the dinosaur that runs into it; its pick-up half, smaller,
    // only charges the ability of a head that brushes past it.
    Launch(BuffType::NullBuff);
    GameGlobalConfig::Instance().GlobalGode = false;
    ClearAhead();
    PrefabElement* bomb = nullptr;
    for (int i = 0; i < 40 && !bomb; ++i) {
        PrefabElement& item = PlaceAhead(ObjectType::Item, "specialItem", 25);
        if (item.CacheObj()->child(1)->activeSelf())
            bomb = &item;
        else
            PoolManager::Instance().GetSpawnPool(ObjectType::Item)->Unload(item);
    }
    ASSERT_NE(bomb, nullptr) << "half of the special items are bombs";
    for (int f = 0; f < 120 && Queue().QueueLength() == 1; ++f) Play("frames 1");
    EXPECT_EQ(Queue().QueueLength(), 0) << "a bomb kills";

    // Steering off the ground's edge kills, also under protection.
    Launch(BuffType::NullBuff);
    GameGlobalConfig::Instance().GlobalGode = false;
    NotificationUtil::BuffAdd(BuffType::GlobalGodBuff);
    for (int i = 0; i < 20 && Queue().QueueLength() == 1; ++i) Play("drag 0.5 0.3 1.0 0.3 4");
    EXPECT_EQ(Queue().QueueLength(), 0) << "over the edge";
    EXPECT_LT(Head().z, -20.0f) << "to the right of the screen";
}

/// What an ability shows on the run while it runs.
struct Look {
    int coinsGained = 0;  ///< in the last sample's second
};

struct Ability {
    BuffType type;
    bool (*shows)(RunSceneHazards&, const Look&);
    std::vector<Hazard> holdsAgainst;  ///< met while it runs: each must not kill
    std::vector<Hazard> fallsTo;       ///< met while it runs: kills all the same
};

bool Playing(Engine::ParticleSystem* system) {
    return system && system->IsPlaying() && system->looping;
}

TEST_F(RunSceneHazards, EachAbilityStartsByTouchShowsAndEnds) {
    using H = Hazard;
    constexpr auto O = ObjectType::Obstacle;
    const Ability abilities[] = {
        {BuffType::GlobalGodBuff,
         [](RunSceneHazards& t, const Look&) { return t.HeadMember().State.GodTime; },
         {H{O, "rockM", 25}, H{O, "crab", 40}},
         {}},
        {BuffType::BigBuff,
         [](RunSceneHazards& t, const Look&) {
             auto& s = t;
             return s.Queue().StateCache().GetGameCharacterScaleAt(0).x > 1.3f && s.HeadMember().State.BigTime;
         },
         {H{O, "rockL", 25}},
         {H{O, "waterHole", 25}}},
        {BuffType::SmallBuff,
         [](RunSceneHazards& t, const Look&) { return t.Queue().StateCache().GetGameCharacterScaleAt(0).x < 0.8f; },
         {},
         {}},
        {BuffType::SpeedUpBuff,
         [](RunSceneHazards& t, const Look&) {
             auto& s = t;
             return s.Queue().Controller->ControllerState.CurBuffSpeedScale > 1.2f && Playing(s.HeadEffect(1));
         },
         {},
         {}},
        {BuffType::MonkeyBuff,
         [](RunSceneHazards&, const Look&) {
             auto* troop = Engine::World::Current()->FindObjectOfType<MonkeyBuffAnimatorController>();
             if (!troop) return false;
             for (const Engine::GameObject* monkey : troop->Monkeys())
                 if (monkey->activeInHierarchy()) return true;
             return false;
         },
         {},
         {}},
        {BuffType::ImmuneWaterBuff,
         [](RunSceneHazards& t, const Look&) {
             auto& s = t;
             return s.HeadMember().State.ImmuneWaterTime && Playing(s.HeadEffect(7));
         },
         {H{O, "waterHole", 25}, H{O, "shark", 60}},
         {H{O, "rockM", 25}}},
        {BuffType::AddGoldBuff, [](RunSceneHazards&, const Look& look) { return look.coinsGained >= 2; }, {}, {}},
        {BuffType::RockBuff,
         [](RunSceneHazards& t, const Look&) { return !t.Queue().Controller->IsCapsuleShown(); },
         {H{O, "rockM", 40}, H{O, "bull", 60}},
         {}},
        {BuffType::CloneBuff, [](RunSceneHazards& t, const Look&) { return t.Queue().QueueLength() == 2; }, {}, {}},
    };
    for (const Ability& a : abilities) {
        SCOPED_TRACE(int(a.type));
        Launch(a.type);
        ASSERT_EQ(Queue().Buff->CurActivityType, a.type) << "the chosen dinosaur leads";
        EXPECT_FALSE(a.shows(*this, Look{})) << "nothing shows before the ability";
        const bool instant = a.type == BuffType::CloneBuff;

        // A tap releases the ready ability; it shows while it runs, and then the protection holds against
        // what it protects from.
        int coins = 0;
        const auto look = [&] {
            const Look l{Record(RecordDataType::CurCoinNum) - coins};
            coins = Record(RecordDataType::CurCoinNum);
            return l;
        };
        const auto fire = [&] {
            ChargeAbility();
            Play("touch 0.5 0.5\nframes 1");
            if (!instant) {
                EXPECT_TRUE(Queue().Buff->BuffActivity(a.type)) << "started by the tap";
            }
            coins = Record(RecordDataType::CurCoinNum);
            for (int f = 0; f < 300; f += 30) {
                PlayClear(30);
                if (!a.shows(*this, look())) continue;
                Shot("ability-" + std::to_string(int(a.type)));
                return true;
            }
            return false;
        };
        ASSERT_TRUE(fire()) << "the ability shows";
        for (const Hazard& h : a.holdsAgainst) EXPECT_FALSE(Meets(h.type, h.id, h.ahead)) << h.id << " is held off";
        for (int f = 0; f < 1800 && Queue().Buff->BuffActivity(a.type); f += 10) PlayClear(10);
        EXPECT_FALSE(Queue().Buff->BuffActivity(a.type)) << "and ends";
        EXPECT_EQ(Run().Ability->CurAbilityCollectState, AbilityCollectState::Collect) << "the gauge charges again";
        coins = Record(RecordDataType::CurCoinNum);
        PlayClear(120);
        ASSERT_EQ(Queue().QueueLength(), instant ? 2 : 1);
        if (!instant) {
            EXPECT_FALSE(a.shows(*this, look())) << "nothing shows after the end";
        }

        // What it does not protect from kills all the same.
        for (const Hazard& h : a.fallsTo) {
            ASSERT_TRUE(fire());
            EXPECT_TRUE(Meets(h.type, h.id, h.ahead)) << h.id << " kills";
        }
    }
}

}  // namespace
}  // namespace CustomGame
