#pragma once
/// An RGBA8 picture with pixel access on the CPU. The renderer uploads it on first use and again after
/// Apply(). Rows run from the top of the picture down, as in a PNG.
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

    /// Null (and an error naming the file) when the file is missing or not a picture. PNG and SVG; an SVG is
    /// rasterised at its own size times scale.
    static std::shared_ptr<Texture> LoadFile(const std::string& file, float scale = 1.0f);
    static std::shared_ptr<Texture> DecodePng(const std::vector<std::uint8_t>& bytes);

    int width() const { return m_width; }
    int height() const { return m_height; }
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    /// Copies a block of RGBA8 pixels (rows top-down) into the rectangle at x, y. False, and nothing written,
    /// when the block does not fit inside the picture.
    bool SetPixels(int x, int y, int w, int h, const std::uint8_t* rgba);
    std::uint8_t* data() { return m_pixels.data(); }
    const std::uint8_t* data() const { return m_pixels.data(); }

    /// Marks the pixels changed: the next draw uploads them again.
    void Apply() { ++m_version; }
    unsigned version() const { return m_version; }

    std::vector<std::uint8_t> EncodePng() const;
    bool SavePng(const std::string& file) const;

    std::string name;
    bool filterLinear = true;

private:
    int m_width, m_height;
    std::vector<std::uint8_t> m_pixels;
    unsigned m_version = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace Engine
