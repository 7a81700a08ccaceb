#pragma once
/// A moving water surface with a pale shoreline. Sits beside a MeshRenderer whose material has Water
/// shading: the material's tint is the open water's colour and its "_FoamColor" the shore's. The surface
/// heaves in slow waves; foam gathers where the water is within foamWidth of a shore. Shores are rounded
/// boxes in the water object's local x-z plane (a circle is a box of size zero with a radius; a straight
/// coast a long thin box). With no mesh on the renderer, a flat grid of `size` is built at start.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace Engine {

struct WaterShore {
    Vector2 center{0, 0};    ///< Local x, z.
    Vector2 halfSize{0, 0};  ///< Half the box's size along x and z, before rounding.
    float radius = 0;        ///< Added all round (corner rounding).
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
};

}  // namespace Engine
