#pragma once
/// Adds the widget components to the table of component names.
namespace Engine {

class ComponentRegistry;

void RegisterWidgetComponents(ComponentRegistry& registry);

}  // namespace Engine
