// A whole run on the real run scene with the shipped assets, driven through the scripted host: the opening
// show, the mission screen's start, play with steering, a join, deaths, the relive offer and a relive, the way
// to the score, a replay that starts clean, and an island change by UFO. The hub that leads into a run is
// not needed: the test switches scenes as the hub's start button would. Screens that are not in the build
// yet are answered by posting what their buttons post. With VARROLIN_RUN_SHOTS set to a folder, the test
// also writes pictures of the run there.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <tuple>

#include <nlohmann/json.hpp>

#include "../data/DataTestWorld.h"
#include "AllocationCounter.h"
#include "app/GameComponents.h"
#include "app/playtest/PlaytestDriver.h"
#include "data/BuffType.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/ObjectType.h"
#include "data/RecordDataType.h"
#include "data/config/DataBalance.h"
#include "data/config/GameGlobalConfig.h"
#include "data/record/RecordData.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/EngineRuntime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "frame/managers/MainManager.h"
#include "frame/messages/NotificationUtil.h"
#include "frame/pools/PoolManager.h"
#include "frame/pools/PrefabElement.h"
#include "frame/pools/PrefabPool.h"
#include "frame/pools/PrefabPoolParameter.h"
#include "frame/pools/SpawnPool.h"
#include "frame/scenes/SceneManager.h"
#include "frame/state/StateManager.h"
#include "frame/time/CustomTimeManager.h"
#include "run/camera/CameraManager.h"
#include "run/control/GameController.h"
#include "run/queue/CharacterManager.h"
#include "run/states/RunStateManager.h"
#include "ui/UiManager.h"
#include "world/colliders/ItemCollider.h"

namespace CustomGame {
namespace {

using State = RunGameStateType;

class RunSceneFlow : public ::testing::Test {
protected:
    void SetUp() override {
        m_oldRoot = Engine::Resources::Root();
        Engine::Resources::SetRoot(Testing::SourceRoot() + "/assets");
        Engine::Time::Reset();
        Engine::Log::ResetCounts();
        Playtest::GlobalHooks() = {};
        Playtest::GlobalHooks().allocations = [] { return std::uint64_t(AllocationCounter::Count()); };
        // Tests of single parts take their components out of the table again; the whole game needs them all.
        RegisterGameComponents(Engine::ComponentRegistry::Global());
        if (const char* shots = std::getenv("VARROLIN_RUN_SHOTS")) m_shots = shots;
        driver = std::make_unique<Playtest::Driver>(Playtest::Options{}, out);
        std::string error;
        ASSERT_TRUE(driver->Open(error)) << error;
    }
    void TearDown() override {
        driver.reset();
        Engine::Resources::SetRoot(m_oldRoot);
        Engine::Log::ResetCounts();
    }

    /// Runs script lines; the game must log no error.
    void Play(const std::string& script) { ASSERT_EQ(driver->Run(script), 0) << out.str(); }
    void Shot(const std::string& name) {
        if (!m_shots.empty()) Play("shot " + m_shots + "/" + name + ".png");
    }

    RunStateManager& Run() { return *StateManager::Instance().RunState; }
    RecordData& Records() { return *DataManager::Instance().RecordData(); }
    int Record(RecordDataType type) { return Records().GetIntValue(type); }
    CharacterManager& Queue() {
        return *MainManager::Instance().GetManager<CharacterManager>(BaseManagerType::Character);
    }
    Engine::Vector3 Head() { return Queue().Controller->GetControlPosition(); }
    GameController& Controller() { return *Engine::World::Current()->FindObjectOfType<GameController>(); }

    /// Something of a pool put `ahead` units in front of the head, on its line.
    PrefabElement& PlaceAhead(ObjectType type, const char* id, float ahead) {
        const Engine::Vector3 head = Head();
        PrefabElement* e = PoolManager::Instance().GetSpawnPool(type)->Load(id);
        EXPECT_NE(e, nullptr) << id;
        e->CacheTransform()->SetPosition({head.x + ahead, 0, head.z});
        return *e;
    }
    /// The head is shielded for `seconds` of play (the god buff, as the game gives it after a loss).
    void PlayShielded(float seconds) {
        const int frames = int(seconds * 60);
        for (int f = 0; f < frames; f += 30) {
            NotificationUtil::BuffAdd(BuffType::GlobalGodBuff);
            Play("frames 30");
        }
    }
    /// From the end of the opening show to play, as the mission screen's button does.
    void StartPlay() {
        Play("until run.state == Pause 1200");
        EXPECT_EQ(CustomTimeManager::GetFpsRate(), 0.0f) << "the mission screen holds the game";
        EXPECT_EQ(Queue().QueueLength(), 1) << "the start dinosaur stands at the head";
        Play("tap BackGameButton\nuntil run.state == Play 60\nexpect run.rate == 1");
    }

    std::ostringstream out;
    std::unique_ptr<Playtest::Driver> driver;

    std::string m_shots;

private:
    std::string m_oldRoot;
};

TEST_F(RunSceneFlow, ARunPlaysFromItsOpeningShowToAReplayAndAcrossAnIslandChange) {
    // Start-up ends on the first scene; a player who finished the tutorial goes from the hub into a run.
    Play("until scene != AppLoaddingScene 1200\nframes 30");
    DataManager::Instance().GameData()->HasFinishTutorial = true;
    UiManager::Instance().HideLayer(UiLayerType::AppLoadingLayer);  // the hub lets the first loading go
    SceneManager::Instance().ToRunGame();
    Play("until scene == RunScene 600");
    for (int f = 0; f < 600 && !(MainManager::HasInstance() && MainManager::Instance().NeedUpdate); ++f)
        Play("frames 1");
    ASSERT_TRUE(MainManager::Instance().NeedUpdate) << "the pools and managers are built and the run has begun";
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

    // A free dinosaur on the head's line is run into and joins at the head.
    NotificationUtil::ShowNextCharacter(Head() + Engine::Vector3{14, 0, 0}, Engine::Quaternion(1, 0, 0, 0), nullptr);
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
    Play("tap CoinReliveButton");
    EXPECT_EQ(Records().GlobalCoinNum(), coins - DataBalance::Instance().RelivePrice());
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
    NotificationUtil::ShowNextCharacter(Head() + Engine::Vector3{14, 0, 0}, Engine::Quaternion(1, 0, 0, 0), nullptr);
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
    if (!m_shots.empty()) {
        for (auto [id, ahead, z] :
             {std::tuple{"crab", 90.0f, 8.0f}, {"bull", 140.0f, -6.0f}, {"chomper", 70.0f, -10.0f}})
            PlaceAhead(ObjectType::Obstacle, id, ahead).CacheTransform()->Translate({0, 0, z});
        Play("frames 20");
        Shot("creatures");
    }
    GameGlobalConfig::Instance().GlobalGode = false;
    const nlohmann::json stats = nlohmann::json::parse(out.str().substr(before));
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
    for (int i = 0; i < 30 && Run().Game->State == State::Play; ++i) {
        PlaceAhead(ObjectType::Obstacle, "rockM", 25);
        Play("frames 40");
    }
    Play("until run.state == ReliveAnswer 60\ntap ReliveSkipButton\nuntil run.state == Score 300");
    Play("tap BackHomeButton\nuntil scene == EduScene 600");
    EXPECT_FALSE(StateManager::Instance().EduState->IsGameFirstIn) << "the hub does not wait for the first loading";
}

}  // namespace
}  // namespace CustomGame
