#pragma once
/// Connects the asset loaders to the renderer: models built from recipes draw through MeshRenderer, and the
/// renderer loads meshes and materials named by path through the asset caches. Called once by whoever
/// assembles the engine (the hosts, the picture maker).
namespace Engine {

void InstallRenderBinding();

}  // namespace Engine
