/*
 * Ties the name "Model" to ModelRef in the registry that the caller passes.
 */
#include "engine/assets/RegisterAssetsComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ModelRef.h"

namespace Engine {

void RegisterAssetsComponents(ComponentRegistry& registry) {
    registry.Add<ModelRef>("Model");
}

}  // namespace Engine
