#pragma once
/// A whole texture in the widget's box (a poster, a photo of the hub from the picture cache), with an optional
/// uv rectangle to show part of it.
#include "engine/render/Texture.h"
#include "engine/widgets/Widget.h"

namespace Engine {

class WidgetImage : public Widget {
public:
    const TexturePtr& picture() const { return m_texture; }
    void SetTexture(TexturePtr texture);
    /// Part of the texture shown: x, y from the bottom left, width, height, all 0..1.
    Vector4 uvRect() const { return m_uvRect; }
    void SetUvRect(Vector4 r);

    const TexturePtr& texture() const override { return m_texture; }
    void LoadFields(const Fields& fields) override;

protected:
    void OnFill(WidgetGeometry& out, const WidgetRect& rect) override;

private:
    TexturePtr m_texture;
    Vector4 m_uvRect{0, 0, 1, 1};
};

}  // namespace Engine
