/*
 * Builds the managers step by step in a coroutine, then forwards each frame's Update to them.
 * NeedUpdate is the gate between the two: it is false while loading and after DestoryManagers, and
 * both Update and the focus handler respect it. Replay and theme changes work on the same manager
 * objects, without building new ones.
 */
#include "frame/managers/MainManager.h"

#include "engine/core/Log.h"
#include "frame/messages/NotificationUtil.h"
#include "frame/pools/PoolManager.h"
#include "frame/startup/ClassFactory.h"
#include "frame/state/StateManager.h"
#include "frame/util/GarbageCollection.h"
#include "run/camera/CameraManager.h"
#include "run/effects/EffectManager.h"
#include "run/input/InputManager.h"
#include "run/queue/CharacterManager.h"
#include "run/states/RunStateManager.h"
#include "world/ai/AiManager.h"
#include "world/level/LevelManager.h"
#include "world/themes/ThemeManager.h"

namespace CustomGame {

void MainManager::Start() {
    // Closed before the old managers go, so Update does not drive a half-built set.
    NeedUpdate = false;
    for (auto& manager : m_managerArray) manager.reset();
    Loadding();
}

void MainManager::Loadding() {
    StartRoutine(LoaddingRoutine());
}

Engine::Routine MainManager::LoaddingRoutine() {
    // Every step ends at the end of its frame: one pool, one manager, one Awake or one Init per frame.
    while (!PoolManager::Instance().AddNextPrefabPool()) co_await Engine::EndOfFrame{};
    for (int i = 0; i < kManagerCount; ++i) {
        // The slot index equals the enum value, which GetManager relies on.
        const auto type = static_cast<BaseManagerType>(i);
        m_managerArray[std::size_t(i)] = Factory ? Factory(type) : ClassFactory::CreateBaseManager(type);
        co_await Engine::EndOfFrame{};
    }
    // Filled once every manager exists and before the first Awake, so Awake and Init can already
    // reach other managers through these pointers.
    Theme = GetManager<ThemeManager>(BaseManagerType::Theme);
    Character = GetManager<CharacterManager>(BaseManagerType::Character);
    Ai = GetManager<AiManager>(BaseManagerType::Ai);
    Effect = GetManager<EffectManager>(BaseManagerType::Effect);
    Level = GetManager<LevelManager>(BaseManagerType::Level);
    Camera = GetManager<CameraManager>(BaseManagerType::Camera);
    Input = GetManager<InputManager>(BaseManagerType::Input);
    co_await Engine::EndOfFrame{};
    // Separate passes: every Awake has finished before the first Init begins.
    for (auto& manager : m_managerArray) {
        if (manager) manager->Awake();
        co_await Engine::EndOfFrame{};
    }
    for (auto& manager : m_managerArray) {
        if (manager) manager->Init();
        co_await Engine::EndOfFrame{};
    }
    co_await Engine::EndOfFrame{};
    // Runs while NeedUpdate is still false, so its cost falls before the first driven frame.
    FullGarbageCollection();
    co_await Engine::EndOfFrame{};
    // Set before the message goes out, so its handlers already see the managers as running.
    NeedUpdate = true;
    NotificationUtil::NoArgsMessage(MessageType::GamePlay);
}

void MainManager::Update() {
    if (!NeedUpdate) return;
    for (auto& manager : m_managerArray)
        if (manager) manager->Update();
}

void MainManager::OnApplicationFocus(bool focused) {
    // Only losing focus after loading matters, and only in the Play state; without a live
    // RunStateManager no pause is posted.
    if (focused || !NeedUpdate) return;
    const RunStateManager* run = RunStateManager::Live();
    if (run && run->Game->State == RunGameStateType::Play) NotificationUtil::NoArgsMessage(MessageType::GamePause);
}

void MainManager::Reset() {
    // All managers are reset before any is initialised, so no Init meets another manager's state
    // from the old run.
    for (auto& manager : m_managerArray)
        if (manager) manager->Reset();
    for (auto& manager : m_managerArray)
        if (manager) manager->Init();
}

void MainManager::DestoryManagers() {
    // The manager objects themselves stay alive, so the typed pointers remain valid; only the
    // driving stops.
    for (auto& manager : m_managerArray)
        if (manager) manager->Destory();
    NeedUpdate = false;
}

void MainManager::ChangeTheme() {
    StartRoutine(ChangeThemeRoutine());
}

// UpdateTheme returns true while elements remain, so the camera switches only after the last one.
// A null manager's step is skipped and FinishChangeTheme is still posted.
Engine::Routine MainManager::ChangeThemeRoutine() {
    co_await Engine::EndOfFrame{};
    if (Character) Character->UpdateTheme();
    co_await Engine::EndOfFrame{};
    if (Theme) {
        Theme->StartChangeTheme();
        while (Theme->UpdateTheme()) co_await Engine::EndOfFrame{};
    }
    if (Camera) Camera->UpdateTheme();
    co_await Engine::EndOfFrame{};
    NotificationUtil::NoArgsMessage(MessageType::FinishChangeTheme);
}

void MainManager::OnDestory() {
    Engine::Log::Info("{}", gameObject().name());
}

}  // namespace CustomGame
