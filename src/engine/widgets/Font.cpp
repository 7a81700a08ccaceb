/*
 * Rasterises glyphs with FreeType when they are first asked for and packs them into one coverage
 * texture per font. Metrics are read in font units and scaled to the wanted size, without touching
 * the texture. When the texture is full, everything in it is dropped and packing starts again;
 * m_generation and the global reset count change then, so that holders of old glyph positions can
 * notice. Default finds the interface font through fontconfig and loads it once.
 */
#include "engine/widgets/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include FT_ADVANCES_H
#include <fontconfig/fontconfig.h>

#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_rect_pack.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"

namespace Engine {

namespace {
constexpr int kAtlasSize = 2048;
constexpr int kPadding = 1;  // keeps linear filtering from bleeding between glyphs
// Counts the resets of all fonts together, while m_generation belongs to one font.
unsigned g_atlasResets = 0;
constexpr const char* kInterfaceFamily = "WenQuanYi Micro Hei";

// Started on first use and kept from then on. After a failed start it stays null, and Load returns
// null for every font.
FT_Library Library() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) Log::Error("FreeType failed to start");
        return l;
    }();
    return lib;
}
}  // namespace

struct Font::Impl {
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    float unitsPerEm = 1000;
    std::unordered_map<char32_t, float> advances;  // font units
    // Keyed by character, pixel size and outline, as built in GetGlyph.
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    std::unordered_map<std::uint64_t, bool> empty;  // glyphs with no picture
    stbrp_context pack{};
    // The packing context points into this vector, so it must not be resized except through
    // ResetPacking.
    std::vector<stbrp_node> nodes;
    std::vector<std::uint8_t> scratch;

    // Glyph positions are forgotten along with the packing, since new glyphs will be placed over
    // them. The nodes are assigned first because the context links them together.
    void ResetPacking() {
        nodes.assign(kAtlasSize, stbrp_node{});
        stbrp_init_target(&pack, kAtlasSize, kAtlasSize, nodes.data(), static_cast<int>(nodes.size()));
        glyphs.clear();
        empty.clear();
    }
    // Either can still be null if Load stopped early.
    ~Impl() {
        if (stroker) FT_Stroker_Done(stroker);
        if (face) FT_Done_Face(face);
    }
};

Font::Font(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {
    m_texture = Texture::Coverage(kAtlasSize, kAtlasSize);
    m_texture->name = "font atlas";
    m_texture->releaseAfterUpload = true;
    m_impl->ResetPacking();
}

Font::~Font() = default;

unsigned Font::AtlasResets() {
    return g_atlasResets;
}

// Returns an empty string when there is no configuration, no match, or only a substitute family.
// faceIndex may be null and is written only on success.
std::string Font::FindFamily(const std::string& family, int* faceIndex) {
    // A private configuration, destroyed after the look-up, so that nothing of it outlives the call.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return {};
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    std::string file;
    if (match) {
        FcChar8* matchedFamily = nullptr;
        FcChar8* path = nullptr;
        int index = 0;
        // fontconfig always answers with something; only the family asked for will do.
        bool same = false;
        // A font can carry several family names, for instance one per language, so all of them are
        // compared.
        for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &matchedFamily) == FcResultMatch; ++i)
            if (FcStrCmpIgnoreCase(matchedFamily, reinterpret_cast<const FcChar8*>(family.c_str())) == 0) same = true;
        if (same && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
            // The path belongs to the match pattern and is copied before the pattern is destroyed.
            file = reinterpret_cast<const char*>(path);
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            if (faceIndex) *faceIndex = index;
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return file;
}

// Invalidates every Glyph pointer and texture position handed out before.
void Font::StartOver() {
    m_impl->ResetPacking();
    m_texture->Clear();
    ++m_generation;
    ++g_atlasResets;
}

// A missing font is logged once, but the search is repeated on each call, so a font installed
// meanwhile can be found.
std::shared_ptr<Font> Font::Default() {
    static std::weak_ptr<Font> cached;
    static bool reported = false;
    if (auto f = cached.lock()) return f;
    int index = 0;
    const std::string file = FindFamily(kInterfaceFamily, &index);
    if (file.empty()) {
        if (!reported)
            Log::Error(
                "The interface font \"{}\" is not installed (fontconfig cannot find it): install the "
                "package fonts-wqy-microhei",
                kInterfaceFamily);
        reported = true;
        return nullptr;
    }
    auto f = Load(file, index);
    // Kept alive for the program's life: labels come and go, their glyphs should not.
    static std::shared_ptr<Font> keep;
    // After a failed Load both stay empty and the next call tries again.
    keep = f;
    cached = f;
    return f;
}

std::shared_ptr<Font> Font::Load(const std::string& file, int faceIndex) {
    FT_Library lib = Library();
    if (!lib) return nullptr;
    auto impl = std::make_unique<Impl>();
    if (FT_New_Face(lib, file.c_str(), faceIndex, &impl->face) != 0) {
        Log::Error("{}: cannot read the font", file);
        return nullptr;
    }
    FT_Stroker_New(lib, &impl->stroker);
    // A face without scalable outlines reports 0, which would make the metrics divide by zero.
    impl->unitsPerEm = impl->face->units_per_EM ? impl->face->units_per_EM : 1000;
    return std::shared_ptr<Font>(new Font(std::move(impl)));
}

// Cached in font units, so one entry serves every size: 500 units in a 1000-unit font are 20 at
// size 40. A character the font lacks gets the advance of glyph 0, the missing-glyph shape.
float Font::Advance(char32_t c, float size) {
    auto it = m_impl->advances.find(c);
    if (it == m_impl->advances.end()) {
        FT_Fixed adv = 0;
        const FT_UInt index = FT_Get_Char_Index(m_impl->face, c);
        FT_Get_Advance(m_impl->face, index, FT_LOAD_NO_SCALE, &adv);
        it = m_impl->advances.emplace(c, static_cast<float>(adv)).first;
    }
    return it->second * size / m_impl->unitsPerEm;
}

float Font::Ascender(float size) const {
    return m_impl->face->ascender * size / m_impl->unitsPerEm;
}
// Negative for a font that reaches below the baseline, following FreeType's sign.
float Font::Descender(float size) const {
    return m_impl->face->descender * size / m_impl->unitsPerEm;
}
float Font::LineHeight(float size) const {
    return m_impl->face->height * size / m_impl->unitsPerEm;
}
bool Font::HasGlyph(char32_t c) const {
    return FT_Get_Char_Index(m_impl->face, c) != 0;
}

// Null means there is nothing to draw, as for a space. The pointer survives later insertions,
// since unordered_map does not move its elements, but not a StartOver, which any call for a new
// glyph can trigger.
const Font::Glyph* Font::GetGlyph(char32_t c, int pixelSize, int outline) {
    if (pixelSize <= 0) return nullptr;
    // The character takes the low 21 bits, enough for all of Unicode, the pixel size the next 19
    // and the outline the bits from 40 up. 'A' (65) at 32 pixels without outline gives 32 *
    // 2097152 + 65 = 67108929.
    const std::uint64_t key = static_cast<std::uint64_t>(c) | (static_cast<std::uint64_t>(pixelSize) << 21) |
                              (static_cast<std::uint64_t>(outline) << 40);
    if (auto it = m_impl->glyphs.find(key); it != m_impl->glyphs.end()) return &it->second;
    if (m_impl->empty.count(key)) return nullptr;

    FT_Face face = m_impl->face;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    if (FT_Load_Glyph(face, FT_Get_Char_Index(face, c), FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) {
        m_impl->empty[key] = true;
        return nullptr;
    }
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) {
        m_impl->empty[key] = true;
        return nullptr;
    }
    if (outline > 0 && glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        // The stroker's radius is in 1/64 pixel, so an outline of 2 becomes 128.
        FT_Stroker_Set(m_impl->stroker, outline * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_Stroke(&glyph, m_impl->stroker, 1);  // a ring about the edges; the fill drawn over it closes it
    }
    // The last argument frees the source glyph and puts the bitmap in its place, so one
    // FT_Done_Glyph on each path below is enough.
    FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1);
    auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(glyph);
    const FT_Bitmap& bm = bitmapGlyph->bitmap;
    const int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
    if (w == 0 || h == 0) {
        FT_Done_Glyph(glyph);
        m_impl->empty[key] = true;
        return nullptr;
    }
    stbrp_rect r{};
    r.w = w + 2 * kPadding;
    r.h = h + 2 * kPadding;
    stbrp_pack_rects(&m_impl->pack, &r, 1);
    // No room left: the whole atlas is emptied and this glyph becomes its first. If it still does
    // not fit, it is larger than 2046 pixels in one direction, the atlas less its padding.
    if (!r.was_packed) {
        StartOver();
        r.was_packed = 0;
        stbrp_pack_rects(&m_impl->pack, &r, 1);
        if (!r.was_packed) {
            FT_Done_Glyph(glyph);
            Log::Error("A glyph of {} pixels does not fit the font atlas", pixelSize);
            // Recorded after StartOver, which clears this map; otherwise each request for the
            // glyph would empty the atlas again.
            m_impl->empty[key] = true;
            return nullptr;
        }
    }
    auto& px = m_impl->scratch;
    // FreeType's rows can be padded, so they are copied by pitch into a tightly packed buffer.
    px.resize(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px[static_cast<std::size_t>(y) * w + x] = bm.buffer[y * bm.pitch + x];
    m_texture->SetPixels(r.x + kPadding, r.y + kPadding, w, h, px.data());
    m_texture->Apply(r.x + kPadding, r.y + kPadding, w, h);
    // The position skips the padding. left and top are the offsets from the pen position on the
    // baseline to the bitmap's top left corner, with top counted upwards.
    Glyph g{r.x + kPadding,
            r.y + kPadding,
            w,
            h,
            static_cast<float>(bitmapGlyph->left),
            static_cast<float>(bitmapGlyph->top)};
    FT_Done_Glyph(glyph);
    return &m_impl->glyphs.emplace(key, g).first->second;
}

}  // namespace Engine
