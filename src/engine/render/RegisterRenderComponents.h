#pragma once
/// Adds the render module's components to the table of component names: "Camera", "MeshRenderer", "Light",
/// "RenderSettings", "BlobShadow", "Water", "ParticleSystem".
namespace Engine {

class ComponentRegistry;

void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace Engine
