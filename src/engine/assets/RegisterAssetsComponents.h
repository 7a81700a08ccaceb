#pragma once
/// Adds the assets module's components to the table of component names: "Model" (ModelRef).
namespace Engine {

class ComponentRegistry;
void RegisterAssetsComponents(ComponentRegistry& registry);

}  // namespace Engine
