/*
 * Keeps the blob listed with the current render world while it is enabled; without a render world,
 * enabling and disabling do nothing.
 */
#include "engine/render/BlobShadow.h"

#include "engine/assets/Fields.h"
#include "engine/render/RenderWorld.h"

namespace Engine {

void BlobShadow::OnEnable() {
    if (auto* w = RenderWorld::Current()) w->Add(*this);
}

void BlobShadow::OnDisable() {
    if (auto* w = RenderWorld::Current()) w->Remove(*this);
}

void BlobShadow::LoadFields(const Fields& f) {
    f.Read("radius", radius);
    f.Read("opacity", opacity);
    f.Read("lift", lift);
}

}  // namespace Engine
