#pragma once
/// An RGBA8 picture with pixel access on the CPU. The renderer uploads it on first use and again after
/// Apply(). Rows run from the top of the picture down, as in a PNG. A coverage picture (the font atlas) is
/// white and stores its alpha alone, one byte a pixel.
///
/// A picture marked releaseAfterUpload (the interface atlases and the font atlas) frees its CPU copy once
/// a renderer holds the whole of it: from then on it lives on the GPU alone. Blocks written later with
/// SetPixels are kept only until they are uploaded, so each must be marked with Apply(x, y, w, h), and the
/// picture must be drawn by one renderer. A released picture reads as transparent black, its data() is null
/// and it encodes to nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Texture {
public:
    Texture(int width, int height, Color fill = {0, 0, 0, 0});
    /// White, wholly transparent, one byte of alpha a pixel.
    static std::shared_ptr<Texture> Coverage(int width, int height);

    /// Null (and an error naming the file) when the file is missing or not a picture. PNG and SVG; an SVG is
    /// rasterised at its own size times scale.
    static std::shared_ptr<Texture> LoadFile(const std::string& file, float scale = 1.0f);
    static std::shared_ptr<Texture> DecodePng(const std::vector<std::uint8_t>& bytes);

    int width() const { return m_width; }
    int height() const { return m_height; }
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    /// Copies a block of pixels in the picture's own layout (RGBA8, or alpha bytes for a coverage picture),
    /// rows top-down, into the rectangle at x, y. False, and nothing written, when it does not fit.
    bool SetPixels(int x, int y, int w, int h, const std::uint8_t* rgba);
    std::uint8_t* data() { return m_pixels.empty() ? nullptr : m_pixels.data(); }
    const std::uint8_t* data() const { return m_pixels.empty() ? nullptr : m_pixels.data(); }
    /// Every pixel transparent black, with the CPU copy back if it was released; the whole picture is
    /// uploaded again.
    void Clear();

    bool coverage() const { return m_channels == 1; }
    int channels() const { return m_channels; }

    /// Marks the pixels changed: the next draw uploads them again.
    void Apply();
    /// Marks a rectangle changed: a copy that was current at some version since the last Uploaded() needs only
    /// the rectangle that ChangedSince() gives.
    void Apply(int x, int y, int w, int h);
    unsigned version() const { return m_version; }
    struct Region {
        int x = 0, y = 0, width = 0, height = 0;
    };
    /// What changed after `version`, when it is known to lie in one rectangle (possibly empty); false when the
    /// whole picture must be copied again.
    bool ChangedSince(unsigned version, Region& region) const;
    /// A copy is now current: the changed rectangle starts afresh (copies older than this copy in full), and
    /// a picture marked releaseAfterUpload drops its CPU copy and its written blocks.
    void Uploaded();

    bool released() const { return m_released; }
    /// Takes back the CPU copy of a released picture (its own layout, the whole picture), with the blocks
    /// written since laid over it; the whole picture is uploaded again.
    void Restore(std::vector<std::uint8_t> pixels);
    /// What SetPixels wrote since the picture was released, oldest first, in the picture's own layout.
    struct Block {
        Region region;
        std::vector<std::uint8_t> pixels;
    };
    const std::vector<Block>& blocks() const { return m_blocks; }

    std::vector<std::uint8_t> EncodePng() const;
    bool SavePng(const std::string& file) const;

    std::string name;
    bool filterLinear = true;
    bool releaseAfterUpload = false;

private:
    int m_width, m_height;
    int m_channels = 4;
    std::vector<std::uint8_t> m_pixels;
    bool m_released = false;
    std::vector<Block> m_blocks;  ///< Written since the release and not yet uploaded.
    unsigned m_version = 1;
    unsigned m_changedFrom = 1;       ///< Changes after this version all lie in m_changed.
    int m_changed[4] = {0, 0, 0, 0};  ///< x0, y0, x1, y1; empty when x0 >= x1
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace Engine
