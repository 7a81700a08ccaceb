/*
 * Keeps a look component registered with the current render world while it is enabled, fills its
 * fields from a scene file, and hands out the settings in force.
 */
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

namespace {
// Built on first use and kept for the whole run, so a change made through ActiveMutable() while no
// settings are registered stays.
RenderSettings& Defaults() {
    static RenderSettings defaults;
    return defaults;
}
}  // namespace

const RenderSettings& RenderSettings::Active() {
    return ActiveMutable();
}

RenderSettings& RenderSettings::ActiveMutable() {
    RenderWorld* w = RenderWorld::Current();
    RenderSettings* s = w ? w->settings() : nullptr;
    return s ? *s : Defaults();
}

}  // namespace Engine
