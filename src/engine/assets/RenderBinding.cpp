/*
 * Fills three hooks: one gives an object a new MeshRenderer with its mesh and materials, the other
 * two load a material or a mesh by path. The lambdas capture nothing, so they depend on no
 * object's lifetime.
 */
#include "engine/assets/RenderBinding.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Model.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderResources.h"
#include "engine/scene/GameObject.h"

namespace Engine {

void InstallRenderBinding() {
    SetAttachMesh([](GameObject& object, MeshPtr mesh, std::vector<MaterialPtr> materials) {
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetMesh(std::move(mesh));
        renderer.SetSharedMaterials(std::move(materials));
    });
    RenderResources::SetMaterialLoader([](const std::string& path) { return Assets::LoadMaterial(path); });
    // A mesh by path is the root mesh of that model recipe.
    RenderResources::SetMeshLoader([](const std::string& path) -> MeshPtr {
        ModelPtr model = Assets::LoadModel(path);
        // A recipe that is null or has no parts yields a null mesh.
        return model && !model->parts.empty() ? model->parts[0].mesh : nullptr;
    });
}

}  // namespace Engine
