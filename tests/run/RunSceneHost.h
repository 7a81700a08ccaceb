#pragma once
// The real run scene with the shipped assets on the playtest's scripted host: start-up, the way into a run,
// script lines, and placing course objects on the head's line.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <tuple>

#include <nlohmann/json.hpp>

#include "../data/DataTestWorld.h"
#include "AllocationCounter.h"
#include "app/GameComponents.h"
#include "app/playtest/PlaytestDriver.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/config/DataBalance.h"
#include "data/config/GameGlobalConfig.h"
#include "data/record/RecordData.h"
#include "data/types/BuffType.h"
#include "data/types/ObjectType.h"
#include "data/types/RecordDataType.h"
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

class RunSceneHost : public ::testing::Test {
protected:
    using State = RunGameStateType;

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
        NewGame();
    }
    /// A fresh launch on a new save, as after the game was closed and its save removed.
    void NewGame() {
        driver.reset();
        Engine::Time::Reset();
        Engine::Log::ResetCounts();
        out.str("");
        driver = std::make_unique<Playtest::Driver>(Playtest::Options{}, out);
        std::string error;
        ASSERT_TRUE(driver->Open(error)) << error;
    }
    void TearDown() override {
        if (driver) GameGlobalConfig::Instance().GlobalGode = false;  // the developers' switch, if a test set it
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

    /// Start-up, then from the hub into a run, as the hub's start button does: the run's opening show begins.
    /// `prepare` changes the save first, as the hub would have (the dinosaur chosen, dinosaurs found).
    void Boot(const std::function<void()>& prepare = {}) {
        Play("until scene != AppLoaddingScene 1200\nframes 30");
        DataManager::Instance().GameData()->HasFinishTutorial = true;
        if (prepare) prepare();
        UiManager::Instance().HideLayer(UiLayerType::AppLoadingLayer);  // the hub lets the first loading go
        SceneManager::Instance().ToRunGame();
        Play("until scene == RunScene 600");
        for (int f = 0; f < 600 && !(MainManager::HasInstance() && MainManager::Instance().NeedUpdate); ++f)
            Play("frames 1");
        ASSERT_TRUE(MainManager::Instance().NeedUpdate) << "the pools and managers are built and the run has begun";
    }

    std::ostringstream out;
    std::unique_ptr<Playtest::Driver> driver;

    std::string m_shots;

private:
    std::string m_oldRoot;
};

}  // namespace CustomGame
