/*
 * Creates the layer managers at construction, shows them on Init and advances them when a position
 * message comes in. Each manager sits in the array slot numbered by its layer type, and a type
 * without configuration leaves its slot null, which is why the loops test the pointer.
 */
#include "world/level/LevelManager.h"

#include "frame/messages/EventArgs.h"
#include "frame/messages/EventHandler.h"
#include "world/level/LevelConfigManager.h"

namespace CustomGame {

LevelManager::LevelManager() {
    LevelConfigManager& configs = LevelConfigManager::Instance();
    configs.Build();
    for (const LevelLayerGlobalConfig& config : configs.Config.LayerCfgsList)
        m_layersManagers[std::size_t(config.Type)] = std::make_unique<LevelLayerManager>(config, configs);
}

void LevelManager::Init() {
    AddEventHandler(MessageType::CheckLevelLayerUpdate, EventHandler::Bind<&LevelManager::CheckLevelLayerUpdate>(this));
    for (auto& layer : m_layersManagers)
        if (layer) layer->StartShow();
    m_hasInit = true;
}

void LevelManager::Reset() {
    m_hasInit = false;
    for (auto& layer : m_layersManagers)
        if (layer) layer->Reset();
    // Names the same method and object as the binding added in Init.
    RemoveEventHandler(MessageType::CheckLevelLayerUpdate,
                       EventHandler::Bind<&LevelManager::CheckLevelLayerUpdate>(this));
}

void LevelManager::CheckLevelLayerUpdate(void*, RecyclableEventArgs* e) {
    auto* args = static_cast<CheckLevelLayerUpdateEventArgs*>(e);
    if (!args) return;
    // Slots are tried in layer type order, so a higher layer that is also ready waits for a later
    // message.
    for (auto& layer : m_layersManagers)
        if (layer && layer->CanShowNextMixGroup(args->CurCharacterControllerPositionX)) {
            layer->ShowNextGroup();
            return;
        }
}

}  // namespace CustomGame
