#pragma once
/// A text widget: UTF-8 text laid out in its box, wrapping at spaces and between Chinese characters, in one of
/// three overflow modes (wrap and run past the bottom, shrink the font until it fits, or clamp to the lines
/// that fit), aligned, coloured, with a thick outline and/or a drop shadow for the cartoon look.
/// maxCharacters counts characters, not bytes.
#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/Font.h"
#include "engine/widgets/Widget.h"

namespace Engine {

enum class LabelOverflow { Wrap, ShrinkContent, ClampContent };
enum class LabelAlignX { Left, Center, Right };
enum class LabelAlignY { Top, Middle, Bottom };

class WidgetLabel : public Widget {
public:
    struct PlacedGlyph {
        char32_t character;
        Vector2 pen;  ///< Pen position on the baseline, in the object's space.
        int line;
    };

    WidgetLabel();

    // Settings (call MarkLayout after changing one directly).
    FontPtr font;
    int fontSize = 40;
    /// The smallest size ShrinkContent goes down to.
    int minFontSize = 8;
    LabelOverflow overflow = LabelOverflow::ShrinkContent;
    LabelAlignX alignX = LabelAlignX::Center;
    LabelAlignY alignY = LabelAlignY::Middle;
    /// Extra space between lines, in reference units.
    float lineSpacing = 0;
    /// Characters shown at most; 0 for no limit.
    int maxCharacters = 0;
    /// Thick outline, in reference units (0: none).
    int outlineWidth = 0;
    Color outlineColor{0.23f, 0.16f, 0.12f, 1};
    /// Drop shadow offset (zero: none).
    Vector2 shadowOffset{0, 0};
    Color shadowColor{0, 0, 0, 0.35f};
    /// Resizes the object's WidgetCollider to the printed text on every forced set.
    bool autoResizeBoxCollider = false;

    const std::string& text() const { return m_text; }
    /// The ordinary setter: a text equal to the current one changes nothing.
    void SetText(std::string_view text);
    /// With bForce the label is marked changed and laid out again at once even when the text is the same
    /// (callers rewrite one buffer in place), and its collider is resized when autoResizeBoxCollider is set.
    void SetText(std::string_view text, bool bForce);
    /// Lays the text out now, when the label has a font.
    void ProcessAndRequestForce();
    void MarkLayout() { m_layoutDirty = true, MarkChanged(); }

    /// Results of the last layout.
    Vector2 printedSize() const { return m_printedSize; }
    int finalFontSize() const { return m_finalSize; }
    int lineCount() const { return m_lineCount; }
    const std::vector<PlacedGlyph>& glyphs() const { return m_glyphs; }
    /// Layouts run so far (each forced set runs one).
    unsigned layoutCount() const { return m_layoutCount; }
    /// The printed text's box in the object's space.
    WidgetRect printedRect() const { return m_printedRect; }
    void ResizeCollider();

    const TexturePtr& texture() const override;
    void LoadFields(const Fields& fields) override;

protected:
    void OnFill(WidgetGeometry& out, const WidgetRect& rect) override;
    bool NeedsRefill() const override { return font && font->generation() != m_fontGeneration; }

private:
    struct Line {
        std::size_t begin, end;
        float width;
    };
    void Process();
    void Wrap(float size, float width, bool wrap);
    float BlockHeight(float size, int lines) const;
    void AddGlyphQuads(WidgetGeometry& out, int outline, Vector2 offset, Color c);

    std::string m_text;
    std::u32string m_chars;
    std::vector<Line> m_lines;
    std::vector<PlacedGlyph> m_glyphs;
    Vector2 m_printedSize{0, 0};
    WidgetRect m_printedRect;
    WidgetRect m_layoutRect{{0, 0}, {-1, -1}};
    int m_finalSize = 0;
    int m_lineCount = 0;
    unsigned m_layoutCount = 0;
    unsigned m_fontGeneration = 0;
    bool m_layoutDirty = true;
};

}  // namespace Engine
