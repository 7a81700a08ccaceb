/*
 * Loads a material's look from fields and keeps colour properties under hashed names. SetColor and
 * GetColor treat "_Color" as the tint, so code that uses the tint directly and code that goes
 * through the id see the same colour.
 */
#include "engine/render/Material.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"

namespace Engine {

unsigned Material::PropertyId(std::string_view name) {
    unsigned h = 2166136261u;  // FNV-1a
    // The cast keeps bytes above 127 from being sign-extended, which would make ids depend on
    // whether char is signed.
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

void Material::SetColor(unsigned id, Color c) {
    if (id == PropertyId("_Color")) tint = c;
    colors[id] = c;
}

void Material::LoadFields(const Fields& f) {
    static const std::vector<std::string_view> kBlendNames = {"Opaque", "Transparent", "Additive"};
    static const std::vector<std::string_view> kShadingNames = {"Lit", "Unlit", "Water", "Sky"};
    f.Read("name", name);
    f.Read("color", tint);
    // Read after "color", so "tint" wins when both are given.
    f.Read("tint", tint);
    f.Read("emission", emission);
    int e = int(blend);
    if (f.ReadEnum("blend", e, kBlendNames)) blend = BlendMode(e);
    e = int(shading);
    if (f.ReadEnum("shading", e, kShadingNames)) shading = ShadingMode(e);
    f.Read("castShadows", castShadows);
    f.Read("doubleSided", doubleSided);
    std::string picture;
    if (f.Read("texture", picture)) {
        texture = Texture::LoadFile(Resources::FilePath(picture, ".png"));
        if (!texture) f.Error("texture", "no such picture");
    }
    const nlohmann::json& colours = f.Raw("colors");
    if (colours.is_object()) {
        const Fields c = f.Child("colors");
        // Goes through SetColor so that a "_Color" entry also replaces the tint read above.
        for (auto it = colours.begin(); it != colours.end(); ++it) {
            Color value;
            if (c.Read(it.key(), value)) SetColor(PropertyId(it.key()), value);
        }
    } else if (!colours.is_null()) {
        f.Error("colors", "expected an object of colour properties");
    }
}

Color Material::GetColor(unsigned id) const {
    if (id == PropertyId("_Color")) return tint;
    auto it = colors.find(id);
    // An id that was never set gives a default Color and adds no entry.
    return it == colors.end() ? Color{} : it->second;
}

}  // namespace Engine
