// A whole run on the real run scene with the shipped assets, driven through the scripted host: the opening
// show, the mission screen's start, play with steering, a join, deaths, the relive offer and a relive, the way
// to the score, a replay that starts clean, and an island change by UFO. The hub that leads into a run is
// not needed: the test switches scenes as the hub's start button would. Screens that are not in the build
// yet are answered by posting what their buttons post. With VARROLIN_RUN_SHOTS set to a folder, the test
// also writes pictures of the run there.
#include "RunSceneHost.h"

#include "data/CharacterData.h"
#include "data/types/ObjectType.h"
#include "run/character/CharacterAi.h"
#include "run/character/CharacterElement.h"
#include "run/states/RunStateManager.h"

namespace CustomGame {
namespace {

using RunSceneFlow = RunSceneHost;

TEST_F(RunSceneFlow, ARunPlaysFromItsOpeningShowToAReplayAndAcrossAnIslandChange) {
    // Start-up ends on the first scene; a player who finished the tutorial goes from the hub into a run.
    Boot();
    std::map<std::string, std::size_t> pooled;
    for (const PrefabPoolParameter& p : PoolManager::Instance().Config.AllPrefabPoolParameters)
        pooled[p.Id] = PoolManager::Instance().GetSpawnPool(p.BelongType)->GetPrefabPool(p.Id)->Count();
    Play("expect run.state == Prepare");
    Play("frames 40");
    Shot("opening-show");
    Play("frames 50");
    Shot("opening-show-landing");

    StartPlay();
    const ThemeType startTheme = Run().Theme->CurThemeType;
    Shot("play-start");

    // A drag to the right steers to the right of the screen: -z for a runner facing +x.
    const float z0 = Head().z;
    Play("drag 0.5 0.3 0.8 0.3 10\nframes 20");
    EXPECT_LT(Head().z, z0 - 1) << "a drag to the right";
    Play("drag 0.8 0.3 0.5 0.3 10\nframes 40");

    // Meat on the head's line charges the ability while playing.
    PlaceAhead(ObjectType::Item, "meat", 20);
    Play("frames 40");
    EXPECT_EQ(Record(RecordDataType::GlobalCollectSkillElement), 1) << "meat counts in play";

    // A caged dinosaur on the head's line is run into and joins at the head.
    PlaceAhead(ObjectType::Item, "cageFinded", 40);
    Play("until queue.length == 2 120");
    EXPECT_EQ(Queue().QueueLength(), 2);

    // Twenty seconds of shielded play: the course comes round, pick-ups count while playing.
    PlayShielded(21);
    EXPECT_GT(Record(RecordDataType::CurDistance), 100) << "metres run";
    EXPECT_GT(Record(RecordDataType::CurCoinNum), 0) << "coins on the head's line";

    Shot("play-queue");

    // Deaths: the queue dies out on rocks, the relive is offered (the player can pay for it) and the game
    // slows to a tenth.
    DataManager::Instance().RecordData()->SetGlobalCoinNum(DataBalance::Instance().RelivePrice() + 100);
    Play("frames 150");  // the last shield wears off
    for (int i = 0; i < 6 && Run().Game->State == State::Play; ++i) {
        PlaceAhead(ObjectType::Obstacle, "rockM", 25);
        Play("frames 40");
    }
    ASSERT_EQ(Run().Game->State, State::ReliveAnswer);
    EXPECT_TRUE(Run().Game->GameOver);
    EXPECT_EQ(Run().Game->AllCharacterDeadTime, 1);
    Play("frames 30\nexpect run.rate == 0.1\nexpect queue.length == 0");
    // The back key does nothing while the relive is offered.
    Play("back\nframes 2\nexpect run.state == ReliveAnswer");

    // A paid relive brings the last dinosaur back and the speed up again over 78 frames.
    const int coins = Records().GlobalCoinNum();
    const int runCoins = Record(RecordDataType::CurCoinNum);
    Play("tap CoinReliveButton");
    // A coin that the revived dinosaur picks up while the tap lands counts as well.
    EXPECT_EQ(Records().GlobalCoinNum(),
              coins - DataBalance::Instance().RelivePrice() + Record(RecordDataType::CurCoinNum) - runCoins);
    Play("frames 1\nexpect run.state == Play\nexpect queue.length == 1");
    EXPECT_FALSE(Run().Game->GameOver);
    Play("frames 90\nexpect run.rate == 1");

    // The second death of the run goes to the score.
    Play("frames 150");
    for (int i = 0; i < 6 && Run().Game->State == State::Play; ++i) {
        PlaceAhead(ObjectType::Obstacle, "rockM", 25);
        Play("frames 40");
    }
    EXPECT_EQ(Run().Game->AllCharacterDeadTime, 2);
    Play("until run.state == Score 120\nframes 70");
    const int distance = Record(RecordDataType::CurDistance);
    EXPECT_GT(distance, 0);
    EXPECT_EQ(Record(RecordDataType::SingleMostDistance) >= distance, true) << "the score saved the best";

    // A replay starts clean: fresh records, the start island, an empty course behind a new opening show.
    Play("tap ReplayButton");
    NotificationUtil::NoArgsMessage(MessageType::GameRestart);  // a second request is ignored
    Play("until run.state == Prepare 120");
    EXPECT_EQ(Record(RecordDataType::CurDistance), 0);
    EXPECT_EQ(Record(RecordDataType::CurCoinNum), 0);
    EXPECT_EQ(Run().Game->AllCharacterDeadTime, 0);
    EXPECT_EQ(Run().Theme->CurThemeType, startTheme);
    StartPlay();
    EXPECT_LT(Head().x, 200.0f) << "the head starts at the start line";

    // An island change by UFO: the queue rides along and lands on the next island with its order.
    PlaceAhead(ObjectType::Item, "cageFinded", 40);
    Play("until queue.length == 2 120");
    const std::vector<int> order = Queue().QueueElementIds();
    NotificationUtil::BuffAdd(BuffType::GlobalGodBuff);
    // A box that the course drew as a UFO box: its collider armed and its UFO shown.
    PrefabElement& box = PlaceAhead(ObjectType::Item, "itemBox", 30);
    box.CacheObj()->GetComponent<ItemCollider>()->Type = ItemType::Ufo;
    box.CacheObj()->GetComponent<Engine::BoxCollider>()->SetEnabled(true);
    box.CacheObj()->child(2)->transform().SetLocalPosition({0, 0, 0});
    Play("until run.state == ThemeChange 120");
    Play("frames 30");
    Shot("island-change");
    Play("until run.state == Play 900\nframes 30");
    EXPECT_NE(Run().Theme->CurThemeType, startTheme) << "another island";
    EXPECT_EQ(Queue().QueueLength(), 2);
    EXPECT_EQ(Queue().QueueElementIds().size(), order.size());
    EXPECT_FALSE(Run().Item->IsUse(ItemType::Ufo)) << "the UFO's use ended with the landing";
    Shot("new-island");

    // A steady stretch of play on the new island by the playtest's bot, whose course watch fails the run on
    // an object that comes or goes in view: the frames' cost and allocations; and no pool ran dry.
    GameGlobalConfig::Instance().GlobalGode = true;  // the developers' switch: nothing kills
    Play("autopilot on resume\nframes 1800\nmark\nframes 1200");
    const std::size_t before = out.str().size();
    Play("stats\nautopilot off");
    const nlohmann::json stats = nlohmann::json::parse(out.str().substr(before));
    if (!m_shots.empty()) {
        for (auto [id, ahead, z] :
             {std::tuple{"crab", 90.0f, 8.0f}, {"bull", 140.0f, -6.0f}, {"chomper", 70.0f, -10.0f}})
            PlaceAhead(ObjectType::Obstacle, id, ahead).CacheTransform()->Translate({0, 0, z});
        Play("frames 20");
        Shot("creatures");
        // A long queue, with the camera eased out to its farthest step, as long as the save has dinosaurs
        // to join.
        for (int n = Queue().QueueLength() + 1; n <= 8; ++n) {
            NotificationUtil::ShowNextCharacter(Head() + Engine::Vector3{14, 0, 0}, Engine::Quaternion(1, 0, 0, 0),
                                                nullptr);
            if (driver->Run("until queue.length == " + std::to_string(n) + " 120") != 0) break;
        }
        Play("frames 90");
        Shot("long-queue");
    }
    GameGlobalConfig::Instance().GlobalGode = false;
    std::printf("steady run frames: %s\n", stats.dump().c_str());
    EXPECT_LT(stats.at("allocating_frames").get<int>() * 100, stats.at("frames").get<int>())
        << "fewer than 1 in 100 steady frames allocate";
    // The update's time is printed, not asserted: tests share this machine with builds (a quiet run gives
    // a median of about 0.15 ms against the 0.5 ms allowed).
    for (const PrefabPoolParameter& p : PoolManager::Instance().Config.AllPrefabPoolParameters) {
        PrefabPool* pool = PoolManager::Instance().GetSpawnPool(p.BelongType)->GetPrefabPool(p.Id);
        ASSERT_NE(pool, nullptr) << p.Id;
        EXPECT_EQ(pool->Count(), pooled[p.Id]) << "the pool " << p.Id << " ran dry and grew";
    }

    // The queue dies out, the offered relive is declined, and the score screen leads back to the hub.
    for (int i = 0; i < 80 && Run().Game->State == State::Play; ++i) {
        PlaceAhead(ObjectType::Obstacle, "rockM", 25);
        Play("frames 40");
    }
    Play("until run.state == ReliveAnswer 60\ntap ReliveSkipButton\nuntil run.state == Score 300");
    Play("tap BackHomeButton\nuntil scene == EduScene 600");
    EXPECT_FALSE(StateManager::Instance().EduState->IsGameFirstIn) << "the hub does not wait for the first loading";
}

// A wild dinosaur runs from the queue, is shot dizzy with the bullets that it drops and caught, and the
// catch pauses the run on the share screen, which shows the new dinosaur. The cage is put ahead of the head;
// the player, here the playtest's bot, acts only by touch.
TEST_F(RunSceneFlow, AWildDinosaurIsChasedShotDizzyAndCaught) {
    Boot();
    StartPlay();
    GameGlobalConfig::Instance().GlobalGode = true;  // the developers' switch: the course kills no one here

    // A cage of a dinosaur not found yet lets it run wild ahead of the head.
    PlaceAhead(ObjectType::Item, "cageUnfinded", 150);
    Play("frames 2");
    CharacterElement* wild = nullptr;
    CharacterElementCache& dinosaurs = Queue().ElementCache();
    for (int id = 0; id < dinosaurs.Count(); ++id)
        if (CharacterElement* e = dinosaurs.GetCharacterElement(id); e->Activity && !e->IsFinded()) wild = e;
    ASSERT_NE(wild, nullptr) << "a wild dinosaur in the cage";
    const int caught = wild->CharacterId;
    const int crazy = wild->Ai->GetCurCrazeLevel();
    EXPECT_GT(crazy, 0);

    // The bot chases it, takes up the bullets it drops, fires them by a tap and catches it once it is dizzy.
    Play("autopilot on");
    bool ran = false, dizzy = false;
    for (int f = 0; f < 3600 && Run().Game->State == State::Play; f += 5) {
        Play("frames 5");
        ran = ran || wild->Ai->GetAiState() == AiState::Crazy;
        dizzy = dizzy || wild->Ai->GetAiState() == AiState::Dizzy;
    }
    Play("until layer.SharePauseLayer == 1 600\nautopilot off");
    EXPECT_TRUE(ran) << "it ran wild";
    EXPECT_TRUE(dizzy) << "it was shot dizzy";
    EXPECT_EQ(Run().Game->State, State::SharePause) << "the catch pauses on the share screen";
    EXPECT_EQ(Queue().QueueCharacterIds().at(0), caught) << "the caught dinosaur leads";
    EXPECT_TRUE(DataManager::Instance().CharacterData()->IsCharacterFinded(caught)) << "and is found";
    EXPECT_GE(Record(RecordDataType::CurClickNewCharacterNum), crazy) << "a bullet hit for each level";
    Shot("catch");
    Play("tap SharePauseClosedButton\nuntil run.state == Play 120");
    GameGlobalConfig::Instance().GlobalGode = false;
}

}  // namespace
}  // namespace CustomGame
