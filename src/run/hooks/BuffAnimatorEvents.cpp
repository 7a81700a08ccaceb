/*
 * Turns animation events, which arrive as a method name and a text argument, into run actions. One
 * receiver maps two method names to messages and posts them with the buff named in the argument;
 * the other adds a coin amount, read once in Start, to the run's record.
 */
#include "run/hooks/BuffAnimatorEvents.h"

#include "engine/core/Log.h"
#include "frame/messages/NotificationUtil.h"
#include "frame/util/NameTable.h"
#include "run/character/CharacterConfig.h"
#include "run/states/RunStateManager.h"

namespace CustomGame {
namespace {

// The coin animation reads the add-coin entry by its place in the list.
constexpr std::size_t kAddGoldEntry = 7;

}  // namespace

bool BuffAnimatorEvent::OnMessage(std::string_view method, std::string_view argument) {
    MessageType message;
    if (method == "SendBuffStartAnimatorFinish")
        message = MessageType::BuffStartAnimatorFinish;
    else if (method == "SendBuffEndAnimatorFinish")
        message = MessageType::BuffEndAnimatorFinish;
    else
        return false;
    const auto type = EnumFromName<BuffType>(argument);
    // A name that parses may still be BuffTypeNum, which is no buff. The result stays true after
    // the error, because the method name itself was recognised.
    if (!type || static_cast<int>(*type) >= static_cast<int>(BuffType::BuffTypeNum)) {
        Engine::Log::Error("{}: \"{}\" is not a buff", method, argument);
        return true;
    }
    NotificationUtil::BuffCallBack(message, *type);
    return true;
}

void AddCoinBuffAnimatorController::Start() {
    const auto& list = CharacterConfig::Global().BuffConfig.BuffList;
    // The list needs at least 8 entries to have an index 7; with fewer, every beat adds 0.
    m_addCoinNumber = list.size() > kAddGoldEntry ? static_cast<int>(list[kAddGoldEntry].BuffRadio) : 0;
}

bool AddCoinBuffAnimatorController::OnMessage(std::string_view method, std::string_view) {
    if (method != "AddCoin") return false;
    if (RunStateManager* run = RunStateManager::Live()) run->Record->AddCoin(m_addCoinNumber);
    return true;
}

}  // namespace CustomGame
