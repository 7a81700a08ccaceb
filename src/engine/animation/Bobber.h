#pragma once
/// Sways its object about the pose it woke in, on a sine: pick-ups that bob, trees that sway, lanterns that
/// swing. Fields: "position" (units, [x, y, z] amplitude), "rotation" (degrees amplitude), "scale"
/// (amplitude added to the scale), "period" (seconds, 1), "phase" (0..1 of a period), "randomPhase" (each
/// object starts somewhere else in its sway; drawn from a looks-only stream, not the game's random source),
/// "unscaledTime".
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class Bobber : public Component {
public:
    Vector3 position{0, 0, 0};
    Vector3 rotation{0, 0, 0};
    Vector3 scale{0, 0, 0};
    float period = 1;
    float phase = 0;
    bool randomPhase = false;
    bool unscaledTime = false;

    void LoadFields(const Fields& fields) override;
    void Awake() override;
    void Update() override;

private:
    Vector3 m_basePosition{0, 0, 0}, m_baseScale{1, 1, 1};
    Quaternion m_baseRotation{1, 0, 0, 0};
    float m_time = 0;  ///< seconds into the current period
};

}  // namespace Engine
