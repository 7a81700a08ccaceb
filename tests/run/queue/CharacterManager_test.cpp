// The queue on the shipped templates and data: joins and the slot limit, the squeeze after a join's
// animation, deaths at the head and of the last member (game over, the empty head, relive), an island change
// that keeps the order, and what a run dinosaur's contacts do under each protection.
#include <gtest/gtest.h>

#include "../RunQueueWorld.h"
#include "data/DataManager.h"
#include "data/record/RecordData.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "frame/messages/NotificationUtil.h"
#include "frame/util/Util.h"
#include "run/queue/CharacterManager.h"
#include "run/states/RunStateManager.h"
#include "services/platform/AnalyticsManager.h"

namespace CustomGame {
namespace {

struct Queue : ::testing::Test {
    Testing::QueueWorld w;
    // Declared after the world, so the manager is destroyed while the world is still there.
    std::unique_ptr<CharacterManager> manager;

    /// A run with `slots` queue slots (and `candidates` dinosaurs in the island's pool, when given); the start
    /// dinosaur placed at the head.
    void Start(int slots = 4, int candidates = 0) {
        // This is a copy, so the slot and pool sizes set here do not reach the shared
        // configuration or other tests.
        CharacterConfig config = CharacterConfig::Global();
        config.QueueMaxSize = slots;
        if (candidates > 0) config.ElementCacheSize = candidates;
        manager = std::make_unique<CharacterManager>(config);
        manager->Awake();
        // The start dinosaur comes last: the manager must be awake and initialized before one is
        // placed at the head.
        manager->Init();
        manager->InitHeadCharacter();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            w.Tick();
            manager->Update();
        }
    }
    /// A waiting dinosaur of the pool touched by the head.
    void Join(int elementId) {
        CharacterElement* e = manager->ElementCache().GetCharacterElement(elementId);
        ASSERT_TRUE(e);
        // The dinosaur is shown four units in front of the head before the join is posted, so it
        // enters the queue as a visible one standing ahead.
        e->Show(manager->Controller->GetControlPosition() + Engine::Vector3{4, 0, 0}, {1, 0, 0, 0}, nullptr);
        NotificationUtil::CharacterQueueAdd(elementId);
    }
    // Looked up anew at each call, because a join or a death changes who stands first. A reference
    // kept from an earlier call goes on meaning the same dinosaur, even after it has left the
    // queue.
    CharacterElement& Head() { return *manager->ElementCache().GetCharacterElement(manager->QueueElementIds()[0]); }
    // Makes a fresh object carrying the tag and a sphere collider, to be handed straight to a
    // dinosaur's contact method without any physics step.
    Engine::Collider& Tagged(const char* tag) {
        Engine::GameObject& o = w.world->CreateObject(tag);
        o.SetTag(tag);
        return o.AddComponent<Engine::SphereCollider>();
    }
};

TEST_F(Queue, TheQueueNeverHoldsMoreThanItsSlotsAndAJoinsAnimationSqueezesTwoShort) {
    Start(4);
    ASSERT_EQ(manager->QueueLength(), 1);
    ASSERT_GE(manager->ElementCache().Count(), 6);
    // Five joins on top of the start dinosaur would make six, so the four slots are full after the
    // third and the last two joins must push others out. The newest joiner still ends up in front.
    for (int id = 1; id <= 5; ++id) {
        Join(id);
        EXPECT_LE(manager->QueueLength(), 4) << "after joining " << id;
    }
    EXPECT_EQ(manager->QueueElementIds()[0], 5) << "the joiner leads";
    // The end of a join's animation squeezes the queue to two below its slots. With four slots the
    // target is 2: the full queue loses two here, and the queue of three further down loses one.
    NotificationUtil::NoArgsMessage(MessageType::CharacterQueueAddFinish);
    EXPECT_EQ(manager->QueueLength(), 2) << "from the full queue two leave";

    Join(1);  // three of four slots
    NotificationUtil::NoArgsMessage(MessageType::CharacterQueueAddFinish);
    EXPECT_EQ(manager->QueueLength(), 2);
    // Element, character and type ids are kept in separate lists, and these must stay the same
    // length through joins and squeezes.
    EXPECT_EQ(manager->QueueElementIds().size(), manager->QueueCharacterIds().size());
    EXPECT_EQ(manager->QueueElementIds().size(), manager->QueueTypeIds().size());
}

TEST_F(Queue, ALongQueueKeepsItsTailWhileTheDeadLeftBehindAreHidden) {
    // Sixteen members stand more than 70 units from head to tail; only what is not in the queue is left behind.
    Start(CharacterConfig::Global().QueueMaxSize, 16);
    // Fifteen joins and the start dinosaur need sixteen slots. Here the slot limit comes from the
    // shipped data, so it is checked before relying on it.
    ASSERT_GE(manager->Config().QueueMaxSize, 16);
    Frames(60);
    for (int id = 1; id <= 15; ++id) {
        Join(id);
        Frames(30);
    }
    Frames(200);
    ASSERT_EQ(manager->QueueLength(), 16);
    const float head = manager->Controller->GetControlPosition().x;
    const CharacterElement& tail = *manager->ElementCache().GetCharacterElement(manager->QueueElementIds().back());
    EXPECT_GT(head - tail.State.CurPosition.x, 70);
    for (int id : manager->QueueElementIds())
        EXPECT_TRUE(manager->ElementCache().GetCharacterElement(id)->Activity) << "member " << id;
    EXPECT_TRUE(w.Run().Character->CanShowCharacter()) << "cages and the course may place dinosaurs";

    // A member from the middle, neither head nor tail, is killed by a contact. One frame later it
    // must be hidden and the run must still allow new dinosaurs to be shown.
    const int dead = manager->QueueElementIds()[8];
    manager->ElementCache().GetCharacterElement(dead)->Collider(&Tagged("RockM"));
    Frames(1);
    EXPECT_FALSE(manager->ElementCache().GetCharacterElement(dead)->Activity);
    EXPECT_TRUE(w.Run().Character->CanShowCharacter());
}

TEST_F(Queue, ADinosaurTouchingTheHeadTwiceJoinsOnce) {
    Start();
    Join(1);
    // The same element is reported a second time while already in the queue. The length stays 2,
    // and the camera is told to move away for the first join only.
    NotificationUtil::CharacterQueueAdd(1);
    EXPECT_EQ(manager->QueueLength(), 2);
    EXPECT_EQ(w.Posts(MessageType::CameraAway), 1u);
}

TEST_F(Queue, WhenTheHeadDiesTheHeadMoverJumpsBackToTheNewHead) {
    Start();
    Frames(20);
    Join(1);
    // These frames let the head run on and record a path, so the dinosaur behind has a place of
    // its own further back.
    Frames(60);
    const float before = manager->Controller->GetControlPosition().x;
    const auto moves = w.Posts(MessageType::CameraParentMove);
    // The queue is joiner then start dinosaur, and the joiner dies. The mover must fall back to
    // where the start dinosaur stands, moving the camera's parent once, and a death with one
    // member left is no game over.
    NotificationUtil::CharacterQueueMinus(manager->QueueElementIds()[0], CharacterQueueMinusType::CharacterDead);
    ASSERT_EQ(manager->QueueLength(), 1);
    EXPECT_LT(manager->Controller->GetControlPosition().x, before);
    EXPECT_EQ(w.Posts(MessageType::CameraParentMove), moves + 1);
    EXPECT_EQ(w.Posts(MessageType::GameOver), 0u);
    EXPECT_FALSE(w.Run().Game->GameOver);
}

TEST_F(Queue, TheLastDeathEndsTheGameAndEmptiesTheHeadAReliveUndoesBoth) {
    Start();
    Frames(10);
    const int last = manager->QueueElementIds()[0];
    // Started before the death, so there is a running buff for the game over to cut short.
    NotificationUtil::BuffAdd(BuffType::SpeedUpBuff);
    Frames(2);
    NotificationUtil::CharacterQueueMinus(last, CharacterQueueMinusType::CharacterDead);
    EXPECT_EQ(w.Posts(MessageType::GameOver), 1u);
    EXPECT_EQ(w.Run().Game->AllCharacterDeadTime, 1);
    EXPECT_TRUE(w.Run().Game->GameOver);
    EXPECT_FALSE(manager->Controller->IsCapsuleShown()) << "the empty head takes no box during the offer";
    EXPECT_EQ(manager->LastDeadCharacterId(), last);
    Frames(2);
    EXPECT_EQ(manager->Buff->At(BuffType::SpeedUpBuff).State, BuffState::BuffStop) << "all buffs cut short";

    // With nobody in the queue a new buff must not start: one frame later its state is still
    // BuffStop.
    NotificationUtil::BuffAdd(BuffType::SpeedUpBuff);
    Frames(1);
    EXPECT_EQ(manager->Buff->At(BuffType::SpeedUpBuff).State, BuffState::BuffStop) << "no buff for an empty queue";

    // The relive brings back the dinosaur that died last, under the same element id, and clears
    // the game over flag.
    manager->ReliveCharacter();
    EXPECT_EQ(manager->QueueLength(), 1);
    EXPECT_EQ(manager->QueueElementIds()[0], last);
    EXPECT_FALSE(w.Run().Game->GameOver);
    EXPECT_TRUE(manager->Controller->IsCapsuleShown());
    // No frame runs between the relive and this contact, so the protection has to be set by the
    // relive itself and not by the next update of the buffs.
    Head().Collider(&Tagged("RockM"));
    EXPECT_EQ(manager->QueueLength(), 1) << "the revived dinosaur is protected at once";
    EXPECT_EQ(w.Posts(MessageType::GameOver), 1u);
}

TEST_F(Queue, ADeathWhileTheRockRollsLeavesTheEmptyHeadWithoutItsCapsuleUntilTheRelive) {
    Start();
    NotificationUtil::BuffAdd(BuffType::RockBuff);
    Frames(5);
    NotificationUtil::NoArgsMessage(MessageType::RockBuffStartSpeedUp);
    Frames(5);
    // Makes sure the rock buff is running when the death comes. Otherwise the test would only
    // repeat the plain last death.
    ASSERT_TRUE(manager->Buff->BuffActivity(BuffType::RockBuff));
    NotificationUtil::CharacterQueueMinus(manager->QueueElementIds()[0], CharacterQueueMinusType::CharacterDead);
    // The buff ends within these frames, after the death. Its ending must not switch the capsule
    // back on while the queue is empty; only the relive may.
    Frames(3);
    EXPECT_FALSE(manager->Buff->BuffActivity(BuffType::RockBuff));
    EXPECT_FALSE(manager->Controller->IsCapsuleShown());
    manager->ReliveCharacter();
    EXPECT_TRUE(manager->Controller->IsCapsuleShown());
}

TEST_F(Queue, AnIslandChangeCarriesTheQueueOverInItsOrder) {
    Start(8);
    Join(1);
    Join(2);
    // A copy, because starting the island change empties the manager's own lists.
    const std::vector<int> characters = manager->QueueCharacterIds();
    ASSERT_EQ(characters.size(), 3u);
    // The phase is set before the change begins. The queue then drops to zero members, which must
    // not be taken for the death of the last one.
    w.Run().Game->State = RunGameStateType::ThemeChange;
    manager->StartChangeTheme();
    EXPECT_EQ(manager->QueueLength(), 0);
    EXPECT_EQ(w.Posts(MessageType::GameOver), 0u);
    // The three calls follow the course of an island change: the queue is taken off, the theme is
    // updated, and finishing puts the queue back.
    manager->UpdateTheme();
    manager->FinishChangeTheme();
    // The landed queue stands on one spot until its protection starts with the next frame's buffs: a hazard
    // there takes none of it.
    const RecordDataType dead = RecordDataType::CurColliderObjectDeadNumList;
    const int deaths = w.RecordSum(dead);
    for (int id : manager->QueueElementIds())
        manager->ElementCache().GetCharacterElement(id)->Collider(&Tagged("RockM"));
    EXPECT_EQ(manager->QueueLength(), 3) << "the landing is protected at once";
    EXPECT_EQ(w.RecordSum(dead), deaths);
    EXPECT_EQ(manager->QueueCharacterIds(), characters);
    // Before the change the element ids read 2, 1, 0 from the head, as joiners go in front. The
    // carried queue takes the first three elements of the pool in order, so the ids become 0, 1, 2
    // while the characters keep their places. New dinosaurs then start at 3.
    EXPECT_EQ(manager->QueueElementIds(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(manager->ElementCache().NewCharacterStartId(), 3);
    EXPECT_FALSE(w.Run().Game->GameOver);
}

TEST_F(Queue, EachProtectionHoldsAgainstWhatItShouldAndTheRecordsCountAsTheyShould) {
    // The three protections are passed to the head as they stand. `dies` says whether the contact
    // takes it out of the queue, and `counted` whether the collision record grows, which is
    // separate from the record of deaths.
    struct Case {
        const char* tag;
        bool god, big, water;
        bool dies;
        bool counted;
    };
    const Case cases[] = {
        {"RockM", true, false, false, false, true},            // protected: survives, still a collision
        {"WaterHole", false, true, false, true, false},        // size does not hold against water holes
        {"WaterHole", false, false, true, false, false},       // water protection does (no record has them)
        {"Chomper", true, false, false, false, false},         // a big creature counts only when it kills
        {"Crab", true, false, false, false, true},             //
        {"GroundEdge", true, true, true, true, false},         // over the edge nothing holds
        {"SpecialItemBomb", false, false, false, true, true},  // a bomb kills, counted as a chomper
        {"Tree", false, false, false, false, true},            // trees never kill
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        Start(8);
        // A second member makes sure that a death in a row leaves one behind and does not turn
        // into a game over.
        Join(1);
        const int collisions = w.RecordSum(RecordDataType::CurColliderObjectNumList);
        const std::vector<int> deaths = w.RecordList(RecordDataType::CurColliderObjectDeadNumList);
        CharacterElement& head = Head();
        // Sets the protection directly, with no frame before the contact, so the buffs cannot
        // change it in between.
        head.UpdateBuffTime(c.god, c.big, c.water, false);
        const int length = manager->QueueLength();
        const auto shakes = w.Posts(MessageType::CameraShake);
        head.Collider(&Tagged(c.tag));
        EXPECT_EQ(manager->QueueLength(), c.dies ? length - 1 : length);
        EXPECT_EQ(w.RecordSum(RecordDataType::CurColliderObjectNumList) > collisions, c.counted);
        if (std::string(c.tag) == "SpecialItemBomb") {
            // The bomb's death lands in the chomper's entry: the same change as a chomper's death.
            const std::vector<int> bombed = w.RecordList(RecordDataType::CurColliderObjectDeadNumList);
            // Adds one real chomper death on top and compares the two changes entry by entry. If
            // the bomb raised one entry by 1, the chomper must raise that same entry by 1 and no
            // other. The count of changed entries rules out a bomb that changed nothing.
            w.Run().Record->AddDeadNum(TagType::Chomper);
            const std::vector<int> chomped = w.RecordList(RecordDataType::CurColliderObjectDeadNumList);
            ASSERT_EQ(bombed.size(), deaths.size());
            int changed = 0;
            for (std::size_t i = 0; i < deaths.size(); ++i) {
                EXPECT_EQ(bombed[i] - deaths[i], chomped[i] - bombed[i]) << "entry " << i;
                changed += bombed[i] != deaths[i];
            }
            EXPECT_EQ(changed, 1);
        }
        // The camera shakes once for every tag in the table except Tree, even when the dinosaur is
        // protected and survives.
        EXPECT_EQ(w.Posts(MessageType::CameraShake), shakes + (std::string(c.tag) == "Tree" ? 0 : 1));
        if (c.dies) {
            // `head` still means the dinosaur that just died, not the new first one. A second
            // contact with it must not take another member out.
            head.Collider(&Tagged("RockS"));
            EXPECT_EQ(manager->QueueLength(), length - 1) << "a dead dinosaur ignores contacts";
        }
        // Destroys this row's manager before the next Start. Without it the new manager would be
        // built while the old one still existed, since the assignment frees the old one last.
        manager.reset();
    }
}

TEST_F(Queue, EachDinosaurThatLeavesAndTheGameOverReachTheAnalyticsHook) {
    struct Recorder : AnalyticsService {
        std::vector<std::string> deaths;
        std::vector<std::pair<int, int>> overs;
        void SendCharactorDeadEvent(std::string_view id, std::string_view reason) override {
            deaths.push_back(std::string(id) + " " + std::string(reason));
        }
        void SendGameOverEvent(int ms, int score) override { overs.emplace_back(ms, score); }
        void ClickAd(int) override {}
        void WatchAd(int) override {}
    } recorder;
    AnalyticsManager::SetService(&recorder);
    Start(8);
    Join(1);
    Frames(2);
    // Set before the deaths, because the game over event carries them: 12 seconds go out as 12000
    // ms and the distance of 345 as the score.
    DataManager::Instance().RecordData()->SetValue(RecordDataType::CurRunTime, 12);
    DataManager::Instance().RecordData()->SetValue(RecordDataType::CurDistance, 345);
    // Read before the contact, as Head() means another dinosaur once this one is gone. A recorded
    // entry is id, space, reason, so its first four characters are the three digits and the space.
    const std::string head = Util::GetCharacterHeadName(Head().CharacterTypeId);
    Head().UpdateBuffTime(false, false, false, false);  // no protection
    Head().Collider(&Tagged("RockM"));
    ASSERT_EQ(recorder.deaths.size(), 1u);
    EXPECT_EQ(recorder.deaths[0].substr(0, 4), head + " ") << "the type in three digits";
    EXPECT_GT(recorder.deaths[0].size(), 4u) << "and the reason";
    EXPECT_TRUE(recorder.overs.empty()) << "one is left";
    // The second dinosaur leads now and needs its own protection cleared. Its death is the last
    // one, so it reports both a death and the game over.
    Head().UpdateBuffTime(false, false, false, false);
    Head().Collider(&Tagged("RockM"));
    EXPECT_EQ(recorder.deaths.size(), 2u);
    ASSERT_EQ(recorder.overs.size(), 1u);
    EXPECT_EQ(recorder.overs[0], (std::pair{12000, 345}));
    // The recorder is a local variable, so the hook must let go of it before the test returns.
    AnalyticsManager::SetService(nullptr);
}

}  // namespace
}  // namespace CustomGame
