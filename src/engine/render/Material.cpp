#include "engine/render/Material.h"

namespace Engine {

unsigned Material::PropertyId(std::string_view name) {
    unsigned h = 2166136261u;  // FNV-1a
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

void Material::SetColor(unsigned id, Color c) {
    if (id == PropertyId("_Color")) tint = c;
    colors[id] = c;
}

Color Material::GetColor(unsigned id) const {
    if (id == PropertyId("_Color")) return tint;
    auto it = colors.find(id);
    return it == colors.end() ? Color{} : it->second;
}

}  // namespace Engine
