#pragma once
/// The root of a 2D screen and its camera: an orthographic view of a 1080x1920 reference frame scaled to the
/// picture (the picture is 9:16, so the frame fills it; a wider picture shows more width). Canvas space has its
/// origin at the centre of the picture, y up, in reference units. Canvases draw after the 3D pass, lowest
/// sortingOrder first; within a canvas the hierarchy gives the draw order.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/widgets/RectTransform.h"

namespace Engine {

class Widget;

class Canvas : public Component {
public:
    static constexpr Vector2 kReferenceSize{1080, 1920};

    int sortingOrder = 0;

    void OnEnable() override;
    void OnDisable() override;
    void LoadFields(const Fields& fields) override;

    /// Lays out the whole tree for a picture of this size in pixels and rebuilds the draw list.
    void LayoutPass(Vector2 screenSize);

    /// Picture pixels (from the bottom left) per reference unit.
    float scaleFactor() const { return m_scale; }
    /// Size of the canvas in reference units (1080x1920 for a 9:16 picture).
    Vector2 size() const { return m_size; }
    Vector2 screenSize() const { return m_screen; }
    Vector2 ScreenToCanvas(Vector2 pixels) const { return (pixels - m_screen * 0.5f) / m_scale; }
    Vector2 CanvasToScreen(Vector2 canvasPoint) const { return canvasPoint * m_scale + m_screen * 0.5f; }

    /// Numbers the layout passes: a box laid out in an older pass is no longer under this canvas.
    unsigned pass() const { return m_pass; }
    /// Active widgets in draw order, as of the last pass.
    const std::vector<Widget*>& drawList() const { return m_drawList; }

private:
    void Visit(GameObject& object, const WidgetRect& parentRect, const Matrix4& parentMatrix, float parentAlpha,
               bool hasClip, const WidgetRect& clip);

    float m_scale = 1;
    Vector2 m_size = kReferenceSize;
    Vector2 m_screen = kReferenceSize;
    std::vector<Widget*> m_drawList;
    int m_order = 0;
    unsigned m_pass = 0;
};

}  // namespace Engine
