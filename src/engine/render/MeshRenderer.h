#pragma once
/// Draws a shared mesh with a list of shared materials, one per submesh. Materials beyond the submesh count
/// draw the whole mesh again on top (an overlay such as a blinking tint). The lists are shared: changing a
/// material changes every renderer that holds it; SetSharedMaterials replaces this renderer's list.
#include <vector>

#include "engine/render/Frustum.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace Engine {

class Water;

class MeshRenderer : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    /// "mesh": a resource path; "materials": a list of resource paths or inline materials; "castShadows".
    void LoadFields(const Fields& fields) override;

    const MeshPtr& mesh() const { return m_mesh; }
    void SetMesh(MeshPtr mesh);
    const std::vector<MaterialPtr>& sharedMaterials() const { return m_materials; }
    void SetSharedMaterials(std::vector<MaterialPtr> materials) { m_materials = std::move(materials); }
    /// The first material; null when the list is empty.
    MaterialPtr sharedMaterial() const { return m_materials.empty() ? nullptr : m_materials[0]; }
    /// Replaces the first material (or makes a list of one).
    void SetSharedMaterial(MaterialPtr material);

    /// Whether any camera saw it when visibility was last computed (RenderWorld::ComputeVisibility, run every
    /// frame in the Animate phase whether or not the frame is drawn). False while disabled.
    bool IsVisible() const { return m_visible && IsActiveAndEnabled(); }

    /// The mesh's bounds in world space; recomputed only when the transform or the mesh changed.
    const Bounds& WorldBounds() const;

    bool castShadows = true;

    /// The Water on the same object, when there is one (its wave and shore settings).
    Water* water() const { return m_water; }

private:
    friend class RenderWorld;
    friend class Water;
    MeshPtr m_mesh;
    std::vector<MaterialPtr> m_materials;
    Water* m_water = nullptr;
    bool m_visible = false;
    mutable Bounds m_bounds;
    mutable unsigned m_boundsTransformVersion = 0, m_boundsMeshVersion = 0;
    mutable const Mesh* m_boundsMesh = nullptr;
};

}  // namespace Engine
