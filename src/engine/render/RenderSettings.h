#pragma once
/// A scene's look: the gradient sky and the fog, which takes the sky's horizon colour so that distant things
/// fade into the sky instead of popping in. The most recently enabled one applies; with none, these defaults.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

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

    void OnEnable() override;
    void OnDisable() override;
    void LoadFields(const Fields& fields) override;

    /// The look in force: the world's current settings or the defaults.
    static const RenderSettings& Active();
};

}  // namespace Engine
