#pragma once
/// A picture from an atlas in the widget's box: simple (stretched), sliced (nine-slice: the corners keep their
/// size, the edges and the middle stretch; borders shrink evenly when the box is smaller than them) or filled
/// (a bar or a dial showing fillAmount: horizontal, vertical, or radial clockwise from the top). Tinted and
/// faded by the widget's colour.
#include <string>
#include <string_view>

#include "engine/widgets/Atlas.h"
#include "engine/widgets/Widget.h"

namespace Engine {

enum class SpriteType { Simple, Sliced, Filled };
enum class FillDirection { Horizontal, Vertical, Radial360 };

class WidgetSprite : public Widget {
public:
    const AtlasPtr& atlas() const { return m_atlas; }
    void SetAtlas(AtlasPtr atlas);
    const std::string& spriteName() const { return m_spriteName; }
    /// A name the atlas lacks draws nothing (and logs an error once per name).
    void SetSprite(std::string_view name);
    const AtlasSprite* sprite() const { return m_sprite; }

    SpriteType type() const { return m_type; }
    void SetType(SpriteType t);
    FillDirection fillDirection() const { return m_fillDirection; }
    void SetFillDirection(FillDirection d);
    float fillAmount() const { return m_fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount);
    /// Fill from the right / top / anticlockwise instead.
    bool fillInvert() const { return m_fillInvert; }
    void SetFillInvert(bool invert);
    /// Sets the box to the sprite's own size.
    void MakePixelPerfect();

    const TexturePtr& texture() const override;
    void LoadFields(const Fields& fields) override;

protected:
    void OnFill(WidgetGeometry& out, const WidgetRect& rect) override;

private:
    void Resolve();
    void FillRadial(WidgetGeometry& out, const WidgetRect& rect, Vector2 uv0, Vector2 uv1);

    AtlasPtr m_atlas;
    std::string m_spriteName;
    const AtlasSprite* m_sprite = nullptr;
    SpriteType m_type = SpriteType::Simple;
    FillDirection m_fillDirection = FillDirection::Horizontal;
    float m_fillAmount = 1;
    bool m_fillInvert = false;
};

}  // namespace Engine
