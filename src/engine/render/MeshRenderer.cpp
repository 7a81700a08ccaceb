/*
 * Enters an enabled renderer in the current RenderWorld, takes it out on disable, and caches its
 * world bounds. The cache is checked on each WorldBounds call against the transform's version, the
 * mesh's version and the mesh pointer, so a moved object costs nothing until its bounds are asked
 * for.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/assets/Fields.h"
#include "engine/render/RenderResources.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"

namespace Engine {

void MeshRenderer::OnEnable() {
    if (auto* w = RenderWorld::Current()) w->Add(*this);
}

void MeshRenderer::OnDisable() {
    // Cleared here so that a renderer enabled again does not report what cameras saw before it was
    // disabled.
    m_visible = false;
    if (auto* w = RenderWorld::Current()) w->Remove(*this);
}

void MeshRenderer::LoadFields(const Fields& f) {
    // A mesh that is named but not found sets null; an absent key keeps the present one.
    if (f.Has("mesh")) SetMesh(RenderResources::ReadMesh(f, "mesh"));
    RenderResources::ReadMaterials(f, "materials", m_materials);
    f.Read("castShadows", castShadows);
}

void MeshRenderer::SetMesh(MeshPtr mesh) {
    m_mesh = std::move(mesh);
    m_boundsTransformVersion = 0;
}

void MeshRenderer::SetSharedMaterial(MaterialPtr material) {
    if (m_materials.empty())
        m_materials.push_back(std::move(material));
    else
        m_materials[0] = std::move(material);
}

const Bounds& MeshRenderer::WorldBounds() const {
    const Transform& t = transform();
    const unsigned tv = t.version(), mv = m_mesh ? m_mesh->version : 0;
    // Two meshes can carry the same version number, so the pointer is compared as well.
    if (tv != m_boundsTransformVersion || mv != m_boundsMeshVersion || m_mesh.get() != m_boundsMesh) {
        m_boundsTransformVersion = tv;
        m_boundsMeshVersion = mv;
        m_boundsMesh = m_mesh.get();
        const Bounds local = m_mesh ? Bounds::FromMinMax(m_mesh->boundsMin, m_mesh->boundsMax) : Bounds{};
        m_bounds = local.Transformed(t.localToWorld());
    }
    return m_bounds;
}

}  // namespace Engine
