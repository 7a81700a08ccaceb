#pragma once
/// How a surface is shaded. Colours come from the mesh's vertices times the tint; a texture is optional.
/// Shared between renderers (a renderer holds a list of them, one per submesh); the game changes a colour by
/// property id, e.g. the tip colour of a queue member.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"

namespace Engine {

class Texture;
class Fields;

enum class BlendMode { Opaque, Transparent, Additive };
enum class ShadingMode { Lit, Unlit, Water, Sky };

struct Material {
    std::string name;
    Color tint{1, 1, 1, 1};
    Color emission{0, 0, 0, 1};
    BlendMode blend = BlendMode::Opaque;
    ShadingMode shading = ShadingMode::Lit;
    bool castShadows = true;
    bool doubleSided = false;
    std::shared_ptr<Texture> texture;
    /// Colour properties set by hashed id ("_Color", "_TipColor"); the tint is the one named "_Color".
    std::unordered_map<unsigned, Color> colors;

    void SetColor(unsigned propertyId, Color c);
    Color GetColor(unsigned propertyId) const;
    static unsigned PropertyId(std::string_view name);

    /// From a material entry: "tint" (or "color"), "emission", "blend" (Opaque, Transparent, Additive),
    /// "shading" (Lit, Unlit, Water, Sky), "castShadows", "doubleSided", "texture" (a picture's resource
    /// path), and "colors": {"_FoamColor": colour, ...}.
    void LoadFields(const Fields& fields);
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace Engine
