#pragma once
/// A light. Directional: the sun, shining along its transform's +z. Ambient: the fill from all around,
/// its colour from above blending to groundColor from below (a cool sky fill over a warm bounce).
/// The renderer uses the brightest enabled light of each kind, and built-in ones when there is none.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class LightType { Directional, Ambient };

class Light : public Component {
public:
    static constexpr Color kDefaultFillColor{0.45f, 0.52f, 0.70f, 1};

    LightType type = LightType::Directional;
    Color color{1.0f, 0.93f, 0.80f, 1};
    float intensity = 0.8f;
    /// Ambient only: the fill's colour on surfaces facing down.
    Color groundColor{0.38f, 0.31f, 0.26f, 1};

    void OnEnable() override;
    void OnDisable() override;
    void LoadFields(const Fields& fields) override;

    /// The direction the light travels (directional lights).
    Vector3 Direction() const;
};

}  // namespace Engine
