#pragma once
/// A soft dark disc on the ground under something that stands, drawn when the quality is not HighQuality
/// (then real shadows are cast instead). The disc lies flat at the object's position plus lift; its radius
/// follows the object's scale.
#include "engine/scene/Component.h"

namespace Engine {

class BlobShadow : public Component {
public:
    float radius = 6;       ///< World units at scale 1.
    float opacity = 0.45f;  ///< Darkness at the centre, 0 to 1.
    float lift = 0.15f;     ///< Above the object's pivot, world units, so the disc does not flicker into the ground.

    void OnEnable() override;
    void OnDisable() override;
    void LoadFields(const Fields& fields) override;
};

}  // namespace Engine
