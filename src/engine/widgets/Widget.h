#pragma once
/// The base of everything drawn on a canvas: a colour (tint and alpha), a texture and geometry built in the
/// box of the object's RectTransform. Geometry is cached and rebuilt only when marked changed or when the box
/// changed size.
#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/WidgetGeometry.h"

namespace Engine {

class Widget : public Component {
public:
    Color color() const { return m_color; }
    void SetColor(Color c);
    void SetAlpha(float a) { SetColor({m_color.r, m_color.g, m_color.b, a}); }

    /// The object's RectTransform; one is added when the object has none.
    RectTransform& rectTransform();
    /// Geometry in the object's space, rebuilt when needed.
    const WidgetGeometry& Geometry();
    /// The picture the geometry samples; null draws nothing.
    virtual const TexturePtr& texture() const = 0;
    /// Geometry will be rebuilt before the next draw.
    void MarkChanged() { m_changed = true; }
    bool changed() const { return m_changed; }

    void Awake() override { rectTransform(); }
    void LoadFields(const Fields& fields) override;

protected:
    /// Builds the geometry of the box rect into out (cleared).
    virtual void OnFill(WidgetGeometry& out, const WidgetRect& rect) = 0;
    /// Rebuild even though nothing was marked (a label whose glyph pictures were dropped).
    virtual bool NeedsRefill() const { return false; }

private:
    Color m_color{1, 1, 1, 1};
    RectTransform* m_rt = nullptr;
    WidgetGeometry m_geometry;
    WidgetRect m_builtRect{{0, 0}, {-1, -1}};
    bool m_changed = true;
};

}  // namespace Engine
