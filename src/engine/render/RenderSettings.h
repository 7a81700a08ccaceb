#pragma once
/// A scene's look: the gradient sky and the fog, which takes the sky's horizon colour so that distant things
/// fade into the sky instead of popping in. The most recently enabled one applies; with none, these defaults.
/// It also carries the scene's lightmap list, which development components set to try baked light out; the
/// renderer does not draw with it (the game's look has no baked light).
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace Engine {

/// One baked light picture of the scene.
struct LightmapData {
    TexturePtr lightmapColor;
};

class RenderSettings : public Component {
public:
    Color skyTop{0.30f, 0.56f, 0.92f, 1};
    Color skyHorizon{0.80f, 0.91f, 0.97f, 1};
    Color skyBottom{0.55f, 0.72f, 0.80f, 1};
    bool fog = true;
    float fogStart = 900;  ///< World units from the camera where fog begins.
    float fogEnd = 2500;   ///< Where everything is horizon colour.
    /// How far from the camera real shadows reach in HighQuality, world units.
    float shadowDistance = 400;
    /// Darkness of a shadow, 0 (none) to 1 (the sun wholly blocked); blob shadows too.
    float shadowStrength = 0.55f;
    /// Set at run time only; never read from a scene file.
    std::vector<LightmapData> lightmaps;

    void OnEnable() override;
    void OnDisable() override;
    void LoadFields(const Fields& fields) override;

    /// The look in force: the world's current settings or the defaults.
    static const RenderSettings& Active();
    /// The same settings for a component that sets or clears the lightmap list. With no settings in the world
    /// these are the shared defaults, whose look nothing is meant to change.
    static RenderSettings& ActiveMutable();
};

}  // namespace Engine
