#pragma once
/// The layout box of a widget object: anchors in the parent's box (0..1), a pivot, an anchored position and a
/// size delta, in reference units of the 1080x1920 frame. Each layout pass writes the object's local position
/// (x, y; z is kept) and remembers the box, the object's matrix into its canvas, its draw order and the clip
/// rectangle that applies to it.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class Canvas;

struct WidgetRect {
    Vector2 min{0, 0}, max{0, 0};
    Vector2 size() const { return max - min; }
    Vector2 center() const { return (min + max) * 0.5f; }
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};
    /// Multiplies the alpha of this object's widgets and of everything under it (the alpha tween writes it).
    float alpha = 1;

    void LoadFields(const Fields& fields) override;

    /// Box in the object's own space (pivot at the origin), as of the last layout.
    const WidgetRect& rect() const { return m_rect; }
    Vector2 size() const { return m_rect.size(); }
    /// Sets the size delta so that the box has this size in the current parent box.
    void SetSize(Vector2 size);
    /// Stretches over the whole parent box.
    void Stretch();

    /// Lays out this object and its subtree against a parent box (in the parent's space). Called by the
    /// canvas; tests may call it on a root too.
    void Layout(const WidgetRect& parentRect);
    /// Lays out again against the parent box of the last pass (after moving the anchored position).
    void Relayout() { Layout(m_parentRect); }

    // Results of the last layout pass of its canvas.
    const Matrix4& canvasMatrix() const { return m_canvasMatrix; }
    Canvas* canvas() const { return m_canvas; }
    /// Draw order within the canvas: depth first, parents before children, children in order.
    int drawOrder() const { return m_drawOrder; }
    float worldAlpha() const { return m_worldAlpha; }
    bool clipped() const { return m_hasClip; }
    /// Clip rectangle in canvas units (valid when clipped()).
    const WidgetRect& clipRect() const { return m_clipRect; }
    unsigned layoutPass() const { return m_layoutPass; }
    /// A point in canvas units into this object's space.
    Vector2 CanvasToLocal(Vector2 canvasPoint) const;
    Vector2 LocalToCanvas(Vector2 localPoint) const;

private:
    friend class Canvas;
    WidgetRect m_parentRect;
    WidgetRect m_rect;
    Matrix4 m_canvasMatrix{1.0f};
    Canvas* m_canvas = nullptr;
    int m_drawOrder = 0;
    float m_worldAlpha = 1;
    bool m_hasClip = false;
    WidgetRect m_clipRect;
    unsigned m_layoutPass = 0;
};

}  // namespace Engine
