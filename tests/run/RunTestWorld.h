#pragma once
// A frame world with the shipped data (a fresh in-memory store) and the state holders made as the
// start-up makes them, so that the run states, the records and the run managers can be driven frame by frame.
#include <string>

#include "../data/DataTestWorld.h"
#include "../frame/FrameWorld.h"
#include "data/DataManager.h"
#include "data/config/DataBalance.h"
#include "data/config/GameGlobalConfig.h"
#include "data/record/RecordData.h"
#include "engine/assets/Resources.h"
#include "frame/state/StateManager.h"
#include "frame/time/CustomTimeManager.h"

namespace CustomGame::Testing {

struct RunWorld {
    RunWorld() {
        m_oldRoot = Engine::Resources::Root();
        Engine::Resources::SetRoot(SourceRoot() + "/assets");
        DataManager& data = w.world.CreateObject("DataManager").AddComponent<DataManager>();
        data.Config.ConfigArray = ShippedConfigArray();
        data.FirstInitStart();
        while (!data.FirstInitData()) {
        }
        data.FirstInitEnd();
        w.world.CreateObject("StateManager").AddComponent<StateManager>().FirstInit();
        CustomTimeManager::SetFpsRate(1);
    }
    ~RunWorld() {
        CustomTimeManager::SetFpsRate(0);
        DataBalance::ReleaseInstance();
        GameGlobalConfig::ReleaseInstance();
        Engine::Resources::SetRoot(m_oldRoot);
    }

    RunStateManager& Run() { return *StateManager::Instance().RunState; }
    RecordData& Records() { return *DataManager::Instance().RecordData(); }

    FrameWorld w;

private:
    std::string m_oldRoot;
};

}  // namespace CustomGame::Testing
