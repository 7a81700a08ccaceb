#include "engine/render/Light.h"

#include "engine/assets/Fields.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"

namespace Engine {

void Light::OnEnable() {
    if (auto* w = RenderWorld::Current()) w->Add(*this);
}

void Light::OnDisable() {
    if (auto* w = RenderWorld::Current()) w->Remove(*this);
}

void Light::LoadFields(const Fields& f) {
    static const std::vector<std::string_view> kTypeNames = {"Directional", "Ambient"};
    int e = int(type);
    if (f.ReadEnum("type", e, kTypeNames)) type = LightType(e);
    // A fill named without a colour is the cool sky fill, not the warm sun colour a light starts with.
    if (type == LightType::Ambient && !f.Has("color")) color = kDefaultFillColor;
    f.Read("color", color);
    f.Read("intensity", intensity);
    f.Read("groundColor", groundColor);
}

Vector3 Light::Direction() const {
    return transform().forward();
}

}  // namespace Engine
