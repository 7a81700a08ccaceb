/*
 * Switches the current RenderWorld to high quality on enable and back on disable; without a world
 * it does nothing.
 */
#include "engine/render/RealShadows.h"

#include "engine/render/RenderWorld.h"

namespace Engine {

void RealShadows::OnEnable() {
    if (auto* w = RenderWorld::Current()) w->SetHighQuality(true);
}

void RealShadows::OnDisable() {
    if (auto* w = RenderWorld::Current()) w->SetHighQuality(false);
}

}  // namespace Engine
