#include "app/playtest/FrameValues.h"

#include <string>

#include "app/playtest/ValueRegistry.h"
#include "data/NameTable.h"
#include "frame/MessageType.h"
#include "frame/messages/NotificationCenter.h"
#include "frame/state/StateManager.h"

namespace CustomGame::Playtest {

void AddFrameValues(ValueRegistry& registry) {
    registry.Add("scene", [] {
        // Until the state holders exist, the application-loading scene is the one running.
        const SceneType scene =
            StateManager::HasInstance() ? StateManager::Instance().CurSceneType : SceneType::AppLoaddingScene;
        return std::string(EnumName(scene));
    });
    registry.AddPrefix("posted.", [](std::string_view name) -> std::optional<std::string> {
        const auto message = MessageTypeFromName(name);
        if (!message || *message == MessageType::MessageCount) return std::nullopt;
        return std::to_string(NotificationCenter::GetInstance().PostCount(static_cast<int>(*message)));
    });
}

}  // namespace CustomGame::Playtest
