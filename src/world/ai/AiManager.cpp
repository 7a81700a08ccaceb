/*
 * Switches behaviours on and off by message and updates those that are on. Init subscribes to the
 * message and opens the gate for Update; Reset closes the gate and unsubscribes. Both switching
 * methods go through GetAiOrder, which finds or claims the slot, and then write the table's flag
 * and the behaviour's own Activity together.
 */
#include "world/ai/AiManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "frame/messages/EventArgs.h"
#include "frame/messages/EventHandler.h"
#include "frame/pools/PrefabElement.h"
#include "world/ai/Ai.h"

namespace CustomGame {

void AiManager::Init() {
    // Only the flags are cleared; the slot pointers stay, so a known behaviour keeps its place in
    // the update order.
    m_aiState.fill(false);
    AddEventHandler(MessageType::AiActivityChange, EventHandler::Bind<&AiManager::ActivityChange>(this));
    m_hasInit = true;
}

void AiManager::Update() {
    if (!m_hasInit) return;
    // A behaviour switched on during this scan is updated now when its slot lies ahead.
    for (int i = 0; i < kMaxAiNumber; ++i)
        if (m_aiElementList[std::size_t(i)] && m_aiState[std::size_t(i)]) m_aiElementList[std::size_t(i)]->Update();
}

void AiManager::Reset() {
    m_hasInit = false;
    RemoveEventHandler(MessageType::AiActivityChange, EventHandler::Bind<&AiManager::ActivityChange>(this));
}

void AiManager::ActivityChange(void*, RecyclableEventArgs* e) {
    auto* args = static_cast<AiActivityChangeEventArgs*>(e);
    if (!args || !args->AiElement) return;
    if (args->ChangeType == AiActivityChange::ActivityAi)
        ActivityAi(*args->AiElement);
    else
        DisactiveAi(*args->AiElement);
}

// Slots are filled from the front and never emptied, so the first null ends the used part: a
// behaviour already listed is found before it, and none gets two slots.
int AiManager::GetAiOrder(Ai& aiElement) {
    for (int i = 0; i < kMaxAiNumber; ++i) {
        Ai*& slot = m_aiElementList[std::size_t(i)];
        if (slot == &aiElement) return i;
        if (!slot) {
            slot = &aiElement;
            m_aiState[std::size_t(i)] = false;
            aiElement.Activity = false;
            return i;
        }
    }
    Engine::Log::Info("{}", kMaxAiNumber);
    Engine::GameObject* object = aiElement.Element().CacheObj();
    Engine::Log::Info("error ai cross : {}", object ? object->name() : std::string());
    return -1;
}

void AiManager::ActivityAi(Ai& aiElement) {
    const int order = GetAiOrder(aiElement);
    if (order < 0) {
        Engine::Log::Info("ai across {}/{}", order, kMaxAiNumber);
        return;
    }
    m_aiState[std::size_t(order)] = true;
    aiElement.Activity = true;
}

// A behaviour switched off before it was ever on still claims a slot here.
void AiManager::DisactiveAi(Ai& aiElement) {
    const int order = GetAiOrder(aiElement);
    if (order < 0) return;
    m_aiState[std::size_t(order)] = false;
    aiElement.Activity = false;
}

}  // namespace CustomGame
