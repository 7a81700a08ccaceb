/*
 * Ties each render component type to the string that stands for it in the registry. The strings
 * are written out rather than derived from the types, so renaming a class leaves its registered
 * name, and the data that uses it, as they were.
 */
#include "engine/render/RegisterRenderComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshMerge.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"
#include "engine/render/RealShadows.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Water.h"

namespace Engine {

void RegisterRenderComponents(ComponentRegistry& registry) {
    registry.Add<Camera>("Camera");
    registry.Add<MeshRenderer>("MeshRenderer");
    registry.Add<MeshMerge>("MeshMerge");
    registry.Add<Light>("Light");
    registry.Add<RenderSettings>("RenderSettings");
    registry.Add<BlobShadow>("BlobShadow");
    registry.Add<RealShadows>("RealShadows");
    registry.Add<Water>("Water");
    registry.Add<ParticleSystem>("ParticleSystem");
}

}  // namespace Engine
