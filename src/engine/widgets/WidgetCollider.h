#pragma once
/// A box the pointer can hit, in its object's space. With followRect it covers the object's RectTransform box
/// (and so follows the widget's size); otherwise it is the given centre and size.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/widgets/RectTransform.h"

namespace Engine {

class WidgetCollider : public Component {
public:
    bool followRect = true;
    Vector2 center{0, 0};
    Vector2 size{0, 0};

    void OnEnable() override;
    void OnDisable() override;
    void LoadFields(const Fields& fields) override;

    /// A fixed box; followRect turns off.
    void SetBox(Vector2 boxCenter, Vector2 boxSize);
    /// The box in the object's space as of the last layout.
    WidgetRect Box() const;
    /// Hit test of a canvas point, clip included; false when the object was not laid out in the last pass.
    bool HitCanvasPoint(Vector2 canvasPoint) const;
    RectTransform* rectTransform() const;

private:
    mutable RectTransform* m_rt = nullptr;
};

}  // namespace Engine
