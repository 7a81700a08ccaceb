/*
 * Setters and loading store the texture and uv rectangle and mark the widget changed; OnFill turns
 * them into one quad, or nothing without a texture.
 */
#include "engine/widgets/WidgetImage.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"

namespace Engine {

void WidgetImage::SetTexture(TexturePtr texture) {
    m_texture = std::move(texture);
    MarkChanged();
}

void WidgetImage::SetUvRect(Vector4 r) {
    m_uvRect = r;
    MarkChanged();
}

void WidgetImage::OnFill(WidgetGeometry& out, const WidgetRect& r) {
    if (!m_texture) return;
    // Texture v runs down from the top row.
    const Vector2 uv0{m_uvRect.x, 1 - m_uvRect.y};
    // The upper half, uvRect (0, 0.5, 1, 0.5), gives v 0.5 at the bottom edge and 0 at the top.
    const Vector2 uv1{m_uvRect.x + m_uvRect.z, 1 - (m_uvRect.y + m_uvRect.w)};
    out.AddQuad(r.min, r.max, uv0, uv1, color());
}

void WidgetImage::LoadFields(const Fields& f) {
    Widget::LoadFields(f);
    std::string file;
    if (f.Read("texture", file)) {
        m_texture = Texture::LoadFile(Resources::Root() + "/" + file);
        // The old texture is already replaced by null here, so a failed load leaves the image
        // blank.
        if (!m_texture) f.Error("texture", "cannot load the picture");
    }
    f.Read("uvRect", m_uvRect);
    MarkChanged();
}

}  // namespace Engine
