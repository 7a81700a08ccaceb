/*
 * Caches a widget's geometry and rebuilds it on request when the colour, the box or a subclass's
 * own state calls for it.
 */
#include "engine/widgets/Widget.h"

#include "engine/assets/Fields.h"
#include "engine/scene/GameObject.h"

namespace Engine {

void Widget::SetColor(Color c) {
    if (c == m_color) return;
    m_color = c;
    m_changed = true;
}

RectTransform& Widget::rectTransform() {
    if (!m_rt) {
        m_rt = gameObject().GetComponent<RectTransform>();
        if (!m_rt) m_rt = &gameObject().AddComponent<RectTransform>();
    }
    return *m_rt;
}

const WidgetGeometry& Widget::Geometry() {
    const WidgetRect& r = rectTransform().rect();
    // Comparing both corners also catches a pivot change, which moves the box without resizing it.
    if (m_changed || r.min != m_builtRect.min || r.max != m_builtRect.max || NeedsRefill()) {
        m_geometry.Clear();
        OnFill(m_geometry, r);
        m_builtRect = r;
        m_changed = false;
    }
    return m_geometry;
}

void Widget::LoadFields(const Fields& f) {
    Color c = m_color;
    if (f.Read("color", c)) SetColor(c);
    // Read after the colour, so a separate alpha field overrides the colour's own.
    float a = m_color.a;
    if (f.Read("alpha", a)) SetAlpha(a);
}

}  // namespace Engine
