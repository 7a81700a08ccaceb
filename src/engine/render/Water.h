#pragma once
/// A moving water surface with a pale shoreline. Sits beside a MeshRenderer whose material has Water
/// shading: the material's tint is the open water's colour and its "_FoamColor" the shore's. The surface
/// heaves in slow waves; foam gathers where the water is within foamWidth of a shore. Shores are rounded
/// boxes in the water object's local x-z plane (a circle is a box of size zero with a radius; a straight
/// coast a long thin box). With no mesh on the renderer, a flat grid of `size` is built at start, its
/// triangles grouped into patches by the shores that reach them, so that open water is drawn without foam.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Frustum.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace Engine {

struct WaterShore {
    Vector2 center{0, 0};    ///< Local x, z.
    Vector2 halfSize{0, 0};  ///< Half the box's size along x and z, before rounding.
    float radius = 0;        ///< Added all round (corner rounding).
    bool operator==(const WaterShore&) const = default;
};

/// A range of the grid's triangles that the same shores reach.
struct WaterPatch {
    std::uint32_t first = 0, count = 0;  ///< Index range.
    std::uint32_t shores = 0;            ///< Bit i: shores[i] reaches some triangle of the patch.
    Bounds bounds;                       ///< Local, the waves' height included.
};

class Water : public Component {
public:
    /// At most this many shores are drawn; more are ignored (and logged when loaded).
    static constexpr int kMaxShores = 8;

    float waveHeight = 1.2f;   ///< World units, crest above the rest level.
    float waveLength = 90;     ///< World units.
    float waveSpeed = 1.2f;    ///< Radians of phase a second.
    float foamWidth = 14;      ///< World units of pale band from the shoreline outwards.
    Vector2 size{1000, 1000};  ///< The built grid's extent along local x and z, when there is no mesh.
    float cellSize = 25;       ///< The built grid's cell, world units (smaller: rounder waves, more triangles).
    std::vector<WaterShore> shores;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// "waveHeight", "waveLength", "waveSpeed", "foamWidth", "size", "cellSize", and "shores": a list of
    /// [x, z, halfX, halfZ, radius].
    void LoadFields(const Fields& fields) override;

    /// A flat grid in the x-z plane centred on the origin, facing up; cells are clamped to at most 200 a side.
    static MeshPtr BuildGrid(Vector2 size, float cellSize);
    /// Reorders the mesh's triangles so that those reached by the same shores (within `reach` of one, in
    /// local x-z) lie together, and returns the ranges, open water first. At most kMaxShores shores count.
    static std::vector<WaterPatch> SortByShores(Mesh& mesh, const std::vector<WaterShore>& shores, float reach,
                                                float waveHeight);
    /// How far beyond a shoreline the foam and the shallows show.
    float Reach() const { return foamWidth * 2.2f; }
    /// The patches of the grid built here, regrouped first if the shores, the foam or the waves changed since;
    /// empty when the renderer draws another mesh (then the whole mesh is drawn with every shore).
    const std::vector<WaterPatch>& Patches();

private:
    static std::shared_ptr<Mesh> Grid(Vector2 size, float cellSize);
    std::shared_ptr<Mesh> m_grid;
    std::vector<WaterPatch> m_patches;
    std::vector<WaterShore> m_patchedShores;  ///< What m_patches were made for.
    float m_patchedReach = -1, m_patchedHeight = -1;
};

}  // namespace Engine
