#include "engine/render/RenderSettings.h"

#include "engine/assets/Fields.h"
#include "engine/render/RenderWorld.h"

namespace Engine {

void RenderSettings::OnEnable() {
    if (auto* w = RenderWorld::Current()) w->Add(*this);
}

void RenderSettings::OnDisable() {
    if (auto* w = RenderWorld::Current()) w->Remove(*this);
}

void RenderSettings::LoadFields(const Fields& f) {
    f.Read("skyTop", skyTop);
    f.Read("skyHorizon", skyHorizon);
    f.Read("skyBottom", skyBottom);
    f.Read("fog", fog);
    f.Read("fogStart", fogStart);
    f.Read("fogEnd", fogEnd);
    f.Read("shadowDistance", shadowDistance);
    f.Read("shadowStrength", shadowStrength);
}

const RenderSettings& RenderSettings::Active() {
    static const RenderSettings kDefaults;
    const RenderWorld* w = RenderWorld::Current();
    const RenderSettings* s = w ? w->settings() : nullptr;
    return s ? *s : kDefaults;
}

}  // namespace Engine
