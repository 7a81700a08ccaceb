/*
 * Holds a picture's pixels on the CPU as tightly packed rows of four channels or one, and tracks
 * which part changed so that a copy made earlier can be brought up to date. SetPixel() and
 * SetPixels() leave the version alone; an Apply() has to follow before ChangedSince() reports the
 * change. Uploaded() ends the cycle and may free the pixels. Writes after that are queued as
 * blocks, which Restore() replays over the returned pixels and Uploaded() or Clear() drops.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

#include "engine/core/Log.h"

namespace Engine {
namespace {
// Clamps before scaling, so values outside 0..1 cannot wrap round in the byte; 0.5 gives 127.5,
// which rounds to 128.
std::uint8_t ToByte(float v) {
    return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Takes ownership of the loaded surface and frees it even when the conversion fails, so callers
// must not touch it afterwards.
std::shared_ptr<Texture> FromSurface(SDL_Surface* loaded) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);  // bytes R,G,B,A
    SDL_FreeSurface(loaded);
    if (!rgba) return nullptr;
    auto tex = std::make_shared<Texture>(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may be larger than width * 4, while the texture
    // has no padding.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(tex->data() + std::size_t(y) * rgba->w * 4,
                    static_cast<std::uint8_t*>(rgba->pixels) + y * rgba->pitch, std::size_t(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return tex;
}
}  // namespace

Texture::Texture(int width, int height, Color fill)
    : m_width(std::max(1, width)), m_height(std::max(1, height)), m_pixels(std::size_t(m_width) * m_height * 4) {
    const std::uint8_t px[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    for (std::size_t i = 0; i < m_pixels.size(); i += 4) std::memcpy(&m_pixels[i], px, 4);
}

// One byte per pixel, starting at 0. GetPixel() and EncodePng() read that byte as the alpha of a
// white pixel.
std::shared_ptr<Texture> Texture::Coverage(int width, int height) {
    auto tex = std::make_shared<Texture>(1, 1);
    tex->m_width = std::max(1, width);
    tex->m_height = std::max(1, height);
    tex->m_channels = 1;
    tex->m_pixels.assign(std::size_t(tex->m_width) * tex->m_height, 0);
    return tex;
}

void Texture::Apply() {
    // Moving the start of the tracked range up to the new version makes ChangedSince() return
    // false for every older copy: no rectangle describes a change of the whole picture.
    m_changedFrom = ++m_version;
    m_changed[0] = m_changed[1] = m_changed[2] = m_changed[3] = 0;
}

void Texture::Apply(int x, int y, int w, int h) {
    ++m_version;
    x = std::clamp(x, 0, m_width), y = std::clamp(y, 0, m_height);
    const int x1 = std::clamp(x + w, x, m_width), y1 = std::clamp(y + h, y, m_height);
    // An empty rectangle means nothing is pending, so the new one replaces it. Otherwise the two
    // grow into their bounding box: corners (0,0)-(4,4) and (10,10)-(12,12) become (0,0)-(12,12).
    if (m_changed[0] >= m_changed[2] || m_changed[1] >= m_changed[3]) {
        m_changed[0] = x, m_changed[1] = y, m_changed[2] = x1, m_changed[3] = y1;
    } else {
        m_changed[0] = std::min(m_changed[0], x), m_changed[1] = std::min(m_changed[1], y);
        m_changed[2] = std::max(m_changed[2], x1), m_changed[3] = std::max(m_changed[3], y1);
    }
}

// False means the rectangle cannot cover all that changed since that version. After Apply() gives
// version 5 and a partial Apply() gives 6, a copy at 5 gets the rectangle and a copy at 4 gets
// false. The rectangle gathers everything since m_changedFrom, so it may be larger than needed.
bool Texture::ChangedSince(unsigned version, Region& region) const {
    if (version < m_changedFrom || version > m_version) return false;
    region = {m_changed[0], m_changed[1], std::max(0, m_changed[2] - m_changed[0]),
              std::max(0, m_changed[3] - m_changed[1])};
    return true;
}

void Texture::Uploaded() {
    m_changedFrom = m_version;
    m_changed[0] = m_changed[1] = m_changed[2] = m_changed[3] = 0;
    m_blocks.clear();
    if (releaseAfterUpload && !m_released) {
        // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
        std::vector<std::uint8_t>().swap(m_pixels);
        m_released = true;
    }
}

void Texture::Restore(std::vector<std::uint8_t> pixels) {
    // Ignored unless the pixels were released and the size matches width * height * channels
    // exactly.
    if (!m_released || pixels.size() != std::size_t(m_width) * m_height * std::size_t(m_channels)) return;
    m_pixels = std::move(pixels);
    // Must come before the loop: while the flag is set, SetPixels() would change m_blocks during
    // its own iteration instead of writing pixels.
    m_released = false;
    for (const Block& b : m_blocks) SetPixels(b.region.x, b.region.y, b.region.width, b.region.height, b.pixels.data());
    m_blocks.clear();
    Apply();
}

void Texture::Clear() {
    m_pixels.assign(std::size_t(m_width) * m_height * std::size_t(m_channels), 0);
    m_released = false;
    m_blocks.clear();
    Apply();
}

std::shared_ptr<Texture> Texture::LoadFile(const std::string& file, float scale) {
    SDL_Surface* loaded = nullptr;
    // The scale applies to SVG files only. The natural size is read first, so 64 x 64 at 1.5 is
    // rasterised at 96 x 96.
    if (file.size() > 4 && file.ends_with(".svg") && scale != 1.0f) {
        // SDL_image rasterises SVG at its own size; scaled SVG goes through IMG_LoadSizedSVG_RW where present.
#if SDL_IMAGE_VERSION_ATLEAST(2, 6, 0)
        SDL_RWops* probe = SDL_RWFromFile(file.c_str(), "rb");
        if (probe) {
            SDL_Surface* natural = IMG_LoadSVG_RW(probe);
            SDL_RWclose(probe);
            if (natural) {
                const int w = int(std::lround(natural->w * scale)), h = int(std::lround(natural->h * scale));
                SDL_FreeSurface(natural);
                // Opened a second time because the first load has already read through the stream.
                if (SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb")) {
                    loaded = IMG_LoadSizedSVG_RW(rw, w, h);
                    SDL_RWclose(rw);
                }
            }
        }
#endif
    }
    // Also the fallback when the scaled load gave nothing; the picture then has its natural size.
    if (!loaded) loaded = IMG_Load(file.c_str());
    if (!loaded) {
        Log::Error("{}: cannot load picture: {}", file, IMG_GetError());
        return nullptr;
    }
    auto tex = FromSurface(loaded);
    if (tex) tex->name = file;
    return tex;
}

std::shared_ptr<Texture> Texture::DecodePng(const std::vector<std::uint8_t>& bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_Surface* loaded = rw ? IMG_LoadPNG_RW(rw) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!loaded) {
        Log::Error("Cannot decode PNG: {}", IMG_GetError());
        return nullptr;
    }
    return FromSurface(loaded);
}

Color Texture::GetPixel(int x, int y) const {
    if (m_released) return {0, 0, 0, 0};
    // Coordinates outside the picture read the nearest edge pixel, whereas SetPixel() ignores
    // them.
    x = std::clamp(x, 0, m_width - 1);
    y = std::clamp(y, 0, m_height - 1);
    if (m_channels == 1) return {1, 1, 1, m_pixels[std::size_t(y) * m_width + x] / 255.0f};
    const std::uint8_t* p = &m_pixels[(std::size_t(y) * m_width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    if (m_released) {
        const std::uint8_t px[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
        // With one channel only the alpha byte is stored, hence the pointer to the fourth byte.
        SetPixels(x, y, 1, 1, m_channels == 1 ? px + 3 : px);
        return;
    }
    if (m_channels == 1) {
        m_pixels[std::size_t(y) * m_width + x] = ToByte(c.a);
        return;
    }
    std::uint8_t* p = &m_pixels[(std::size_t(y) * m_width + x) * 4];
    p[0] = ToByte(c.r), p[1] = ToByte(c.g), p[2] = ToByte(c.b), p[3] = ToByte(c.a);
}

// All or nothing: a rectangle that sticks out is refused, not cropped. Despite its name, the
// source holds m_channels bytes per pixel, with no padding between rows.
bool Texture::SetPixels(int x, int y, int w, int h, const std::uint8_t* rgba) {
    if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > m_width || y + h > m_height) return false;
    const std::size_t c = std::size_t(m_channels);
    if (m_released) {
        // A block written again over the same rectangle before it was uploaded replaces the older one.
        const Region r{x, y, w, h};
        auto same = std::find_if(m_blocks.begin(), m_blocks.end(), [&](const Block& b) {
            return b.region.x == x && b.region.y == y && b.region.width == w && b.region.height == h;
        });
        if (same != m_blocks.end()) m_blocks.erase(same);
        // Appended last so that replaying in order lets newer blocks win where they overlap older
        // ones.
        m_blocks.push_back({r, std::vector<std::uint8_t>(rgba, rgba + std::size_t(w) * h * c)});
        return true;
    }
    for (int row = 0; row < h; ++row)
        std::memcpy(&m_pixels[(std::size_t(y + row) * m_width + x) * c], rgba + std::size_t(row) * w * c,
                    std::size_t(w) * c);
    return true;
}

std::vector<std::uint8_t> Texture::EncodePng() const {
    std::vector<std::uint8_t> out;
    if (m_released) return out;
    std::vector<std::uint8_t> expanded;
    if (m_channels == 1) {
        expanded.assign(m_pixels.size() * 4, 255);
        for (std::size_t i = 0; i < m_pixels.size(); ++i) expanded[i * 4 + 3] = m_pixels[i];
    }
    // SDL takes a non-const pointer, but the surface is only read here. It borrows the pixels, so
    // they must outlive it.
    std::uint8_t* rgba = m_channels == 1 ? expanded.data() : const_cast<std::uint8_t*>(m_pixels.data());
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(rgba, m_width, m_height, 32, m_width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!s) return out;
    const std::size_t cap = std::size_t(m_width) * m_height * 4 + 65536;
    std::vector<std::uint8_t> buffer(cap);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), int(cap));
    // The 0 keeps the stream open after saving, so its position can be read as the length of the
    // PNG.
    if (rw && IMG_SavePNG_RW(s, rw, 0) == 0) {
        const Sint64 size = SDL_RWtell(rw);
        buffer.resize(std::size_t(size));
        out = std::move(buffer);
    }
    if (rw) SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return out;
}

bool Texture::SavePng(const std::string& file) const {
    const auto bytes = EncodePng();
    // Returns before opening the file, so released pixels or a failed encode do not truncate an
    // existing picture.
    if (bytes.empty()) return false;
    std::ofstream f(file, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(f);
}

}  // namespace Engine
