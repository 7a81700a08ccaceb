#include "frame/managers/MainManager.h"

#include "engine/core/Log.h"
#include "frame/messages/NotificationUtil.h"
#include "frame/pools/PoolManager.h"
#include "frame/startup/ClassFactory.h"
#include "frame/util/GarbageCollection.h"
#include "run/camera/CameraManager.h"
#include "run/queue/CharacterManager.h"
#include "world/themes/ThemeManager.h"

namespace CustomGame {

void MainManager::Start() {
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
        const auto type = static_cast<BaseManagerType>(i);
        m_managerArray[std::size_t(i)] = Factory ? Factory(type) : ClassFactory::CreateBaseManager(type);
        co_await Engine::EndOfFrame{};
    }
    // The typed references (Theme, Character, Ai, Effect, Level, Camera, Input) are filled through
    // GetManager in this step, once their classes exist.
    co_await Engine::EndOfFrame{};
    for (auto& manager : m_managerArray) {
        if (manager) manager->Awake();
        co_await Engine::EndOfFrame{};
    }
    for (auto& manager : m_managerArray) {
        if (manager) manager->Init();
        co_await Engine::EndOfFrame{};
    }
    co_await Engine::EndOfFrame{};
    FullGarbageCollection();
    co_await Engine::EndOfFrame{};
    NeedUpdate = true;
    NotificationUtil::NoArgsMessage(MessageType::GamePlay);
}

void MainManager::Update() {
    if (!NeedUpdate) return;
    for (auto& manager : m_managerArray)
        if (manager) manager->Update();
}

void MainManager::OnApplicationFocus(bool focused) {
    if (focused || !NeedUpdate) return;
    if (RunIsInPlay && RunIsInPlay()) NotificationUtil::NoArgsMessage(MessageType::GamePause);
}

void MainManager::Reset() {
    for (auto& manager : m_managerArray)
        if (manager) manager->Reset();
    for (auto& manager : m_managerArray)
        if (manager) manager->Init();
}

void MainManager::DestoryManagers() {
    for (auto& manager : m_managerArray)
        if (manager) manager->Destory();
    NeedUpdate = false;
}

void MainManager::ChangeTheme() {
    StartRoutine(ChangeThemeRoutine());
}

Engine::Routine MainManager::ChangeThemeRoutine() {
    co_await Engine::EndOfFrame{};
    if (auto* characters = GetManager<CharacterManager>(BaseManagerType::Character)) characters->UpdateTheme();
    co_await Engine::EndOfFrame{};
    if (auto* theme = GetManager<ThemeManager>(BaseManagerType::Theme)) {
        theme->StartChangeTheme();
        while (theme->UpdateTheme()) co_await Engine::EndOfFrame{};
    }
    if (auto* camera = GetManager<CameraManager>(BaseManagerType::Camera)) camera->UpdateTheme();
    co_await Engine::EndOfFrame{};
    NotificationUtil::NoArgsMessage(MessageType::FinishChangeTheme);
}

void MainManager::OnDestory() {
    Engine::Log::Info("{}", gameObject().name());
}

}  // namespace CustomGame
