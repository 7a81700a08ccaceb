#pragma once
/// Turns its object at a steady rate about its own axes: coins, wheels, windmills.
/// Fields: "degreesPerSecond" ([x, y, z], default [0, 180, 0]), "unscaledTime".
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class Spinner : public Component {
public:
    Vector3 degreesPerSecond{0, 180, 0};
    bool unscaledTime = false;

    void LoadFields(const Fields& fields) override;
    void Awake() override;
    void Update() override;

private:
    Quaternion m_base{1, 0, 0, 0};  ///< the rotation it had on waking, which the spin turns
    Vector3 m_angle{0, 0, 0};       ///< degrees turned so far, each kept within a turn
};

}  // namespace Engine
