#pragma once
/// A TrueType font for labels, with its glyph pictures packed on demand into one atlas texture. Layout
/// metrics scale linearly with the size (reference units = pixels of the raster), so a label measures the
/// same at any size it tries while shrinking to fit. The interface font is WenQuanYi Micro Hei, found through
/// fontconfig; it covers Chinese and English.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace Engine {

class Font {
public:
    /// A glyph's picture in the atlas, placed relative to the pen on the baseline (y up).
    struct Glyph {
        int x = 0, y = 0, w = 0, h = 0;  ///< Atlas pixels, rows from the top.
        float left = 0, top = 0;         ///< Offset of the picture's top left from the pen.
    };

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// The interface font, loaded once. Null, with an error saying what to install, when it is missing.
    static std::shared_ptr<Font> Default();
    /// A font file (a face of a collection by index). Null and an error when it cannot be read.
    static std::shared_ptr<Font> Load(const std::string& file, int faceIndex = 0);
    /// The file fontconfig gives for a family, or empty when no installed font has that family.
    static std::string FindFamily(const std::string& family, int* faceIndex = nullptr);

    float Advance(char32_t c, float size);
    float Ascender(float size) const;
    float Descender(float size) const;  ///< Negative: below the baseline.
    float LineHeight(float size) const;
    bool HasGlyph(char32_t c) const;

    /// The glyph at a whole pixel size, with an outline of outline pixels around it when outline > 0;
    /// rasterised and packed on first use. Null for a glyph without a picture (a space). When the atlas is
    /// full it is cleared and generation() moves on: labels then rebuild.
    const Glyph* GetGlyph(char32_t c, int pixelSize, int outline = 0);
    const TexturePtr& texture() const { return m_texture; }
    unsigned generation() const { return m_generation; }
    /// Atlas clears of every font so far: a drawer that sees this change while gathering starts over.
    static unsigned AtlasResets();

private:
    struct Impl;
    explicit Font(std::unique_ptr<Impl> impl);
    /// The atlas is full: forget every glyph and clear it. Labels see the new generation and ask again.
    void StartOver();
    std::unique_ptr<Impl> m_impl;
    TexturePtr m_texture;
    unsigned m_generation = 1;
};

using FontPtr = std::shared_ptr<Font>;

}  // namespace Engine
