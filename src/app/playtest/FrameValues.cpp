/*
 * Hooks readers into the registry so a script can ask about the current scene, message posts and
 * the player's data by name. Each lambda runs when its value is read, so it always reports the
 * present state. The manager checks let a script read these values before start-up has built the
 * managers.
 */
#include "app/playtest/FrameValues.h"

#include <string>

#include "app/playtest/ValueRegistry.h"
#include "data/CharacterData.h"
#include "data/DataManager.h"
#include "data/record/RecordData.h"
#include "data/types/RecordDataType.h"
#include "data/types/SceneType.h"
#include "frame/MessageType.h"
#include "frame/messages/NotificationCenter.h"
#include "frame/state/StateManager.h"
#include "frame/util/NameTable.h"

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
        // MessageCount is a member of the enum too, so its name would resolve; it is turned away
        // like an unknown name.
        if (!message || *message == MessageType::MessageCount) return std::nullopt;
        return std::to_string(NotificationCenter::GetInstance().PostCount(static_cast<int>(*message)));
    });
    // The player's data, once the start-up has built it.
    registry.AddPrefix("record.", [](std::string_view name) -> std::optional<std::string> {
        const auto type = EnumFromName<RecordDataType>(name);
        if (!type || !DataManager::HasInstance() || !DataManager::Instance().RecordData()) return std::nullopt;
        return std::to_string(DataManager::Instance().RecordData()->GetIntValue(*type));
    });
    registry.Add("found", [] {
        // Before the character data exists this answers "0", where `record.` answers that there is
        // no such value.
        if (!DataManager::HasInstance() || !DataManager::Instance().CharacterData()) return std::string("0");
        return std::to_string(DataManager::Instance().CharacterData()->GetUnlockCharacterNumber());
    });
}

}  // namespace CustomGame::Playtest
