/*
 * Registers DataManager under its name, so that the component registry knows it.
 */
#include "data/RegisterDataComponents.h"

#include "data/DataManager.h"
#include "engine/assets/ComponentRegistry.h"

namespace CustomGame {

void RegisterDataComponents(Engine::ComponentRegistry& registry) {
    registry.Add<DataManager>("DataManager");
}

}  // namespace CustomGame
