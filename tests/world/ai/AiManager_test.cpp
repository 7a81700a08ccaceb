// The behaviour registry: slots kept for a scene, updates in slot order, a full table refusing the rest.
#include "world/ai/AiManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "frame/messages/NotificationCenter.h"
#include "frame/messages/NotificationUtil.h"
#include "frame/pools/PrefabElement.h"
#include "world/ai/Ai.h"

namespace CustomGame {
namespace {

struct Probe : Ai {
    Probe(PrefabElement& e, std::vector<int>& log, int id) : Ai(e), m_log(&log), m_id(id) {}
    void Update() override { m_log->push_back(m_id); }
    void Stop() override {}
    void Reset() override {}
    std::vector<int>* m_log;
    int m_id;
};

struct Registry : ::testing::Test {
    void SetUp() override { NotificationCenter::GetInstance().Reset(); }
    void TearDown() override { NotificationCenter::GetInstance().Reset(); }
    PrefabElement element;
    std::vector<int> log;
};

TEST_F(Registry, SwitchesByMessageKeepsSlotsAndUpdatesInSlotOrder) {
    AiManager manager;
    manager.Awake();
    Probe a(element, log, 1), b(element, log, 2);
    manager.Update();  // before Init: nothing
    manager.Init();
    NotificationUtil::DeActivityAi(&b);  // first seen switched off: registered, off
    NotificationUtil::ActivityAi(&a);
    NotificationUtil::ActivityAi(&a);
    NotificationUtil::ActivityAi(&b);
    EXPECT_EQ(manager.GetAiOrder(b), 0);
    EXPECT_EQ(manager.GetAiOrder(a), 1);
    EXPECT_TRUE(a.Activity && b.Activity);
    manager.Update();
    EXPECT_EQ(log, (std::vector<int>{2, 1}));

    NotificationUtil::DeActivityAi(&b);
    EXPECT_FALSE(b.Activity);
    log.clear();
    manager.Update();
    EXPECT_EQ(log, (std::vector<int>{1}));

    // A replay: Reset stops listening, Init switches every slot off but keeps the behaviours where they were.
    manager.Reset();
    NotificationUtil::ActivityAi(&b);
    EXPECT_FALSE(b.Activity);
    manager.Init();
    log.clear();
    manager.Update();
    EXPECT_TRUE(log.empty());
    NotificationUtil::ActivityAi(&b);
    EXPECT_EQ(manager.GetAiOrder(b), 0);
}

TEST_F(Registry, AFullTableLeavesTheRestOff) {
    AiManager manager;
    manager.Init();
    std::vector<std::unique_ptr<Probe>> many;
    for (int i = 0; i < AiManager::kMaxAiNumber + 1; ++i) many.push_back(std::make_unique<Probe>(element, log, i));
    for (auto& p : many) manager.ActivityAi(*p);
    EXPECT_EQ(manager.GetAiOrder(*many.back()), -1);
    EXPECT_FALSE(many.back()->Activity);
    manager.Update();
    EXPECT_EQ(int(log.size()), AiManager::kMaxAiNumber);
}

}  // namespace
}  // namespace CustomGame
