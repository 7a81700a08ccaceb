#pragma once
// The queue's test bench: the shipped assets and player data, the engine's and the queue's components, a
// world with the scene's PoolRoot, a frame clock of 1/32 s (exact in binary) at game speed 1, and the state
// holder's run states, reset and in play.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "../data/DataTestWorld.h"
#include "data/record/RecordData.h"
#include "data/types/RecordDataType.h"
#include "engine/animation/RegisterAnimationComponents.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RegisterAssetsComponents.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/RegisterPhysicsComponents.h"
#include "engine/render/RegisterRenderComponents.h"
#include "frame/messages/NotificationCenter.h"
#include "frame/state/StateManager.h"
#include "frame/time/CustomTimeManager.h"
#include "run/RegisterRunQueueComponents.h"
#include "run/states/RunStateManager.h"
#include "world/RegisterWorldComponents.h"

namespace CustomGame::Testing {

constexpr float kFrame = 1.0f / 32;

/// Game time at rate 1 and posts counted from construction.
struct QueueClock {
    QueueClock() {
        Engine::Time::Reset();
        CustomTimeManager::SetFpsRate(1);
        Tick();
        NotificationCenter::GetInstance().Reset();
        for (int m = 0; m < int(base.size()); ++m) base[m] = NotificationCenter::GetInstance().PostCount(m);
    }
    ~QueueClock() {
        NotificationCenter::GetInstance().Reset();
        CustomTimeManager::SetFpsRate(0);
    }
    /// One frame of kFrame seconds (or `dt`).
    void Tick(float dt = kFrame) { Engine::Time::BeginFrame(dt, 0); }
    /// Posts of the message since the clock was made (the centre counts since launch).
    std::uint64_t Posts(MessageType m) const {
        return NotificationCenter::GetInstance().PostCount(int(m)) - base[std::size_t(m)];
    }

    std::array<std::uint64_t, std::size_t(MessageType::MessageCount)> base{};
};

/// The shipped assets and data, the components and a world with the PoolRoot.
struct QueueWorld : QueueClock {
    QueueWorld() {
        auto& registry = Engine::ComponentRegistry::Global();
        if (!registry.Contains("Model")) Engine::RegisterAssetsComponents(registry);
        if (!registry.Contains("Rigidbody")) Engine::RegisterPhysicsComponents(registry);
        if (!registry.Contains("MeshRenderer")) Engine::RegisterRenderComponents(registry);
        if (!registry.Contains("Animator")) Engine::RegisterAnimationComponents(registry);
        if (!registry.Contains("CharacterCollider")) RegisterRunQueueComponents(registry);
        if (!registry.Contains("RockAnimatorController")) RegisterWorldComponents(registry);
        data.Start();
        world = std::make_unique<Engine::World>();
        world->CreateObject("PoolRoot");
        world->CreateObject("StateManager").AddComponent<StateManager>().FirstInit();
        Run().Reset();
        Run().Game->Play();
    }
    RunStateManager& Run() { return *StateManager::Instance().RunState; }
    /// An int record of the run's records.
    int Record(RecordDataType type) { return DataManager::Instance().RecordData()->GetIntValue(type); }
    /// A list record's entries, and their sum.
    std::vector<int> RecordList(RecordDataType type) {
        RecordData& records = *DataManager::Instance().RecordData();
        auto& list = static_cast<RecordDataIntArrayElement&>(records.GetDataElement(type));
        std::vector<int> values;
        for (int i = 0; i < list.ElementNum(); ++i) values.push_back(list.GetValue(i));
        return values;
    }
    int RecordSum(RecordDataType type) {
        return DataManager::Instance().RecordData()->GetIntArrayValue(type, RecordDataIntArrayElement::kSumIndex);
    }
    ~QueueWorld() {
        world.reset();
        Engine::Assets::Clear();
    }

    DataWorld data;
    std::unique_ptr<Engine::World> world;
};

}  // namespace CustomGame::Testing
