#pragma once
// The queue's test bench: the shipped assets and player data, the engine's and the queue's components, a
// world with the scene's PoolRoot, a frame clock of 1/32 s (exact in binary) at game speed 1, and run
// states that a test sets and reads.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "../data/DataTestWorld.h"
#include "engine/animation/RegisterAnimationComponents.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RegisterAssetsComponents.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/RegisterPhysicsComponents.h"
#include "engine/render/RegisterRenderComponents.h"
#include "frame/messages/NotificationCenter.h"
#include "frame/time/CustomTimeManager.h"
#include "run/RegisterRunQueueComponents.h"
#include "run/character/CharacterRunStates.h"

namespace CustomGame::Testing {

constexpr float kFrame = 1.0f / 32;

/// Run states held in plain fields.
struct FakeRunStates : CharacterRunStates {
    Phase phase = Phase::Play;
    Section ability = Section::Normal;
    Section aiSection = Section::Normal;
    bool gameOver = false;
    int allDeadTime = 0, deadTime = 0, rockTime = 0, shown = 0, listed = 0, endAbility = 0, readyAbility = 0;
    int saveSections = 0, dropWaterDead = 0, coins = 0;
    int distance = 0;
    std::vector<TagType> deadTags, colliderTags;
    std::vector<BuffType> released;

    Phase GamePhase() const override { return phase; }
    void SetGameOver(bool value) override { gameOver = value; }
    void AddAllCharacterDeadTime() override { ++allDeadTime; }
    void UpdateDistance(int d) override { distance = d; }
    void AddRunTime(bool) override {}
    void MaxCollectSkillElement() override {}
    void AddDeadTime() override { ++deadTime; }
    void AddUseRockTime() override { ++rockTime; }
    void SetBuffStateRate(float) override {}
    void AddDeadNum(TagType tag) override { deadTags.push_back(tag); }
    void AddColliderNum(TagType tag) override { colliderTags.push_back(tag); }
    void AddDropWaterDeadNum() override { ++dropWaterDead; }
    void AddSaveCharacterNumber() override {}
    void AddUseCharacterNumber(int) override {}
    void AddReleaseSkillNum(BuffType type) override { released.push_back(type); }
    void AddCoin(int n) override { coins += n; }
    Section AbilityType() const override { return ability; }
    void EndAbility() override { ++endAbility; }
    void ReadyAbility() override { ++readyAbility; }
    void SetRockActivity(bool) override {}
    void UpdateQueueList(const std::vector<int>&, const std::vector<int>&) override {}
    void UpdateCharacterCacheState(bool) override {}
    void ShowCharacter() override { ++shown; }
    void HideCharacter() override { --shown; }
    void ListAddCharacter() override { ++listed; }
    void ListRemoveCharacter() override { --listed; }
    void SaveCharacter(int) override {}
    void SetCharacterDizzyState(int) override {}
    void UpdateCrazyCharacterState(int, int) override {}
    void StartSaveCharacter() override { ++saveSections; }
    void EndSaveCharacter() override { --saveSections; }
    Section CurAiType() const override { return aiSection; }
    ThemeType CurThemeType() const override { return ThemeType::ThemeSeaSide; }
};

/// Game time at rate 1 and posts counted from construction.
struct QueueClock {
    QueueClock() {
        Engine::Time::Reset();
        CustomTimeManager::SetFpsRate(1);
        Tick();
        NotificationCenter::GetInstance().Reset();
        for (int m = 0; m < int(base.size()); ++m) base[m] = NotificationCenter::GetInstance().PostCount(m);
        CharacterRunStates::SetCurrent(&states);
    }
    ~QueueClock() {
        CharacterRunStates::SetCurrent(nullptr);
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
    FakeRunStates states;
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
        data.Start();
        world = std::make_unique<Engine::World>();
        world->CreateObject("PoolRoot");
    }
    ~QueueWorld() {
        world.reset();
        Engine::Assets::Clear();
    }

    DataWorld data;
    std::unique_ptr<Engine::World> world;
};

}  // namespace CustomGame::Testing
