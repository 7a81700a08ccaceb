#pragma once
/// Draws a shared mesh with a list of shared materials, one per submesh. Materials beyond the submesh count
/// draw the whole mesh again on top (an overlay such as a blinking tint). The lists are shared: changing a
/// material changes every renderer that holds it; SetSharedMaterials replaces this renderer's list.
#include <vector>

#include "engine/core/Handle.h"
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

    /// The objects that carry the pieces of a mesh with Mesh::pieces: each vertex is drawn where its piece's
    /// object puts it (its world matrix), so the pieces follow their clips; a piece whose object is switched
    /// off or gone draws nothing. This renderer's own object only places the bounds. Empty: an ordinary mesh.
    void SetPieces(std::vector<Handle<GameObject>> pieces) { m_pieces = std::move(pieces); }
    const std::vector<Handle<GameObject>>& pieces() const { return m_pieces; }

    /// A coarser twin of the mesh (the same submeshes, and the same pieces), drawn instead while the camera is
    /// farther than distance from the bounds' centre. Only the picture changes: bounds and visibility are the
    /// mesh's. Null: none.
    void SetFarMesh(MeshPtr mesh, float distance) {
        m_farMesh = std::move(mesh);
        m_farDistance = distance;
    }
    const MeshPtr& farMesh() const { return m_farMesh; }
    float farDistance() const { return m_farDistance; }
    /// The mesh to draw for a camera at that distance from the bounds' centre.
    const MeshPtr& MeshAt(float distance) const { return m_farMesh && distance > m_farDistance ? m_farMesh : m_mesh; }

    /// The Water on the same object, when there is one (its wave and shore settings).
    Water* water() const { return m_water; }

private:
    friend class RenderWorld;
    friend class Water;
    MeshPtr m_mesh;
    std::vector<MaterialPtr> m_materials;
    std::vector<Handle<GameObject>> m_pieces;
    MeshPtr m_farMesh;
    float m_farDistance = 0;
    Water* m_water = nullptr;
    bool m_visible = false;
    mutable Bounds m_bounds;
    mutable unsigned m_boundsTransformVersion = 0, m_boundsMeshVersion = 0;
    mutable const Mesh* m_boundsMesh = nullptr;
};

}  // namespace Engine
