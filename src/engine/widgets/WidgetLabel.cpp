/*
 * Text goes through three stages: Wrap splits the decoded characters into lines, Process picks the
 * final size and places a pen position for each character, and AddGlyphQuads turns those into
 * atlas quads. OnFill repeats the layout only when it is dirty or the box has changed; otherwise
 * it rebuilds just the quads, as for a new colour. Process and Wrap use the font without checking
 * it, so callers must make sure there is one.
 */
#include "engine/widgets/WidgetLabel.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Utf8.h"
#include "engine/widgets/WidgetCollider.h"

namespace Engine {

namespace {
bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}
bool IsWide(char32_t c) {
    // Han, kana, Hangul, full-width forms and CJK punctuation: a line may break on either side.
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}
bool IsClosing(char32_t c) {
    // Never at the start of a line.
    constexpr std::u32string_view closing = U"，。！？、；：）」』》】〉,.!?;:)]}%";
    return closing.find(c) != std::u32string_view::npos;
}
// A line does not break right after these, unless Wrap finds no other place and has to cut.
bool IsOpening(char32_t c) {
    constexpr std::u32string_view opening = U"（「『《【〈([{";
    return opening.find(c) != std::u32string_view::npos;
}
}  // namespace

WidgetLabel::WidgetLabel() : font(Font::Default()) {
    m_glyphs.reserve(64);
    m_lines.reserve(8);
}

const TexturePtr& WidgetLabel::texture() const {
    // Static because the method returns a reference, which must outlive the call.
    static const TexturePtr none;
    return font ? font->texture() : none;
}

void WidgetLabel::SetText(std::string_view text) {
    if (text == m_text) return;
    m_text.assign(text);
    MarkLayout();
}

void WidgetLabel::SetText(std::string_view text, bool bForce) {
    if (!bForce) {
        SetText(text);
        return;
    }
    if (text != m_text) m_text.assign(text);
    MarkLayout();
    // The layout must run before ResizeCollider, which reads m_printedRect. Without a font it is
    // skipped and the collider gets the rectangle of the last layout.
    ProcessAndRequestForce();
    if (autoResizeBoxCollider) ResizeCollider();
}

void WidgetLabel::ProcessAndRequestForce() {
    if (font) Process();
}

void WidgetLabel::ResizeCollider() {
    if (auto* c = gameObject().GetComponent<WidgetCollider>()) c->SetBox(m_printedRect.center(), m_printedRect.size());
}

// Fills each line greedily. Lines are index ranges [begin, end) into m_chars; lastBreak is the
// latest allowed break in the current line and x the advance used so far, spaces included.
void WidgetLabel::Wrap(float size, float width, bool wrap) {
    m_lines.clear();
    const std::size_t n = m_chars.size();
    std::size_t start = 0, lastBreak = 0;
    float x = 0;
    // Trailing spaces are left out of the width, so they do not shift centred or right-aligned
    // lines.
    auto widthOf = [&](std::size_t b, std::size_t e) {
        while (e > b && IsSpace(m_chars[e - 1])) --e;
        float w = 0;
        for (std::size_t k = b; k < e; ++k) w += font->Advance(m_chars[k], size);
        return w;
    };
    // Breaks come after a run of spaces, not before it: in "ab cd" the only one is before c, and
    // the space stays on the first line.
    auto canBreakBefore = [&](std::size_t j) {
        if (j == 0 || j >= n) return false;
        const char32_t c = m_chars[j], p = m_chars[j - 1];
        if (IsClosing(c) || IsOpening(p) || IsSpace(c)) return false;
        return IsSpace(p) || IsWide(c) || IsWide(p);
    };
    for (std::size_t i = 0; i < n; ++i) {
        const char32_t c = m_chars[i];
        if (c == U'\n') {
            m_lines.push_back({start, i, widthOf(start, i)});
            start = i + 1;
            lastBreak = start;
            x = 0;
            continue;
        }
        if (canBreakBefore(i)) lastBreak = i;
        const float adv = font->Advance(c, size);
        // Requiring i > start keeps at least one character on a line even if it is wider than the
        // box, instead of pushing an empty line. A space may hang over the edge.
        if (wrap && x + adv > width && i > start && !IsSpace(c)) {
            // With no break in the line, the word is cut at i. For "aa bbb" at 10 units a
            // character and width 50, the last b overflows: the line ends at index 3 with width
            // 20, and "bb" moves down.
            const std::size_t end = lastBreak > start ? lastBreak : i;
            m_lines.push_back({start, end, widthOf(start, end)});
            start = end;
            while (start < i && IsSpace(m_chars[start])) ++start;
            lastBreak = start;
            x = 0;
            // The characters carried to the new line have already been passed by i, so their
            // advances are summed again.
            for (std::size_t k = start; k < i; ++k) x += font->Advance(m_chars[k], size);
        }
        x += adv;
    }
    // Empty text still yields one empty line, and a final newline adds one, so both count in the
    // height.
    if (start < n || m_lines.empty() || (n > 0 && m_chars[n - 1] == U'\n'))
        m_lines.push_back({start, n, widthOf(start, n)});
}

float WidgetLabel::BlockHeight(float size, int lines) const {
    if (lines <= 0) return 0;
    // The first line takes ascender to descender, each further one a full step. Ascender 15,
    // descender -5, line height 22 and lineSpacing 2 make 20, 44 and 68 for one, two and three
    // lines.
    return font->Ascender(size) - font->Descender(size) + (lines - 1) * (font->LineHeight(size) + lineSpacing);
}

void WidgetLabel::Process() {
    ++m_layoutCount;
    m_layoutDirty = false;
    const WidgetRect box = rectTransform().rect();
    m_layoutRect = box;
    Utf8::Decode(m_text, m_chars);
    // Cut after decoding, so the limit counts code points and cannot split a UTF-8 sequence.
    if (maxCharacters > 0 && m_chars.size() > static_cast<std::size_t>(maxCharacters)) m_chars.resize(maxCharacters);
    const Vector2 boxSize = box.size();
    // A box without width turns wrapping off; only newlines then start new lines.
    const bool wrap = boxSize.x > 0;

    int size = std::max(1, fontSize);
    Wrap(static_cast<float>(size), boxSize.x, wrap);
    if (overflow == LabelOverflow::ShrinkContent) {
        auto fits = [&] {
            float widest = 0;
            for (const Line& l : m_lines) widest = std::max(widest, l.width);
            return BlockHeight(static_cast<float>(size), static_cast<int>(m_lines.size())) <= boxSize.y + 0.01f &&
                   widest <= boxSize.x + 0.01f;
        };
        // Each size needs a fresh Wrap because the advances change with it. The loop stops at
        // minFontSize even if the text still does not fit.
        while (!fits() && size > std::max(1, minFontSize)) {
            --size;
            Wrap(static_cast<float>(size), boxSize.x, wrap);
        }
    }
    const float fs = static_cast<float>(size);
    int lines = static_cast<int>(m_lines.size());
    if (overflow == LabelOverflow::ClampContent) {
        while (lines > 0 && BlockHeight(fs, lines) > boxSize.y + 0.01f) --lines;
        // Whole lines are dropped from the end, possibly all of them: with line heights as 20, 44,
        // 68 and a box height of 50, two remain.
        m_lines.resize(lines);
    }
    m_finalSize = size;
    m_lineCount = lines;

    const float height = BlockHeight(fs, lines);
    float widest = 0;
    for (const Line& l : m_lines) widest = std::max(widest, l.width);
    m_printedSize = {widest, height};
    // The top edge of the text block, with y up: a block 44 high centred on 0 starts at 22.
    float top = box.max.y;
    if (alignY == LabelAlignY::Middle) top = box.center().y + height * 0.5f;
    if (alignY == LabelAlignY::Bottom) top = box.min.y + height;
    // Must stay equal to the step in BlockHeight, or the lines would not fill the measured height.
    const float step = font->LineHeight(fs) + lineSpacing;

    m_glyphs.clear();
    for (int li = 0; li < lines; ++li) {
        const Line& l = m_lines[li];
        float x = box.min.x;
        if (alignX == LabelAlignX::Center) x = box.center().x - l.width * 0.5f;
        if (alignX == LabelAlignX::Right) x = box.max.x - l.width;
        const float baseline = top - font->Ascender(fs) - li * step;
        for (std::size_t k = l.begin; k < l.end; ++k) {
            // Spaces get a pen position too; they are skipped when the quads are made.
            m_glyphs.push_back({m_chars[k], {x, baseline}, li});
            x += font->Advance(m_chars[k], fs);
        }
    }
    float left = box.min.x;
    if (alignX == LabelAlignX::Center) left = box.center().x - widest * 0.5f;
    if (alignX == LabelAlignX::Right) left = box.max.x - widest;
    m_printedRect = {{left, top - height}, {left + widest, top}};
    MarkChanged();
}

void WidgetLabel::AddGlyphQuads(WidgetGeometry& out, int outline, Vector2 offset, Color c) {
    const Texture& atlas = *font->texture();
    const float W = static_cast<float>(atlas.width()), H = static_cast<float>(atlas.height());
    for (const PlacedGlyph& g : m_glyphs) {
        if (IsSpace(g.character)) continue;
        // This fetch can change the atlas, so coordinates taken earlier in the same fill may
        // become stale; OnFill checks for that through the font's generation.
        const Font::Glyph* pic = font->GetGlyph(g.character, m_finalSize, outline);
        if (!pic) continue;
        // The picture's top is measured up from the baseline and p0 is its bottom edge: pen y 100,
        // top 14 and height 18 give 96.
        const Vector2 p0{std::round(g.pen.x + pic->left) + offset.x, g.pen.y + pic->top - pic->h + offset.y};
        const Vector2 p1{p0.x + pic->w, p0.y + pic->h};
        // Atlas rows run downwards, so the bottom corner p0 takes pic->y + pic->h and the top
        // corner pic->y.
        out.AddQuad(p0, p1, {pic->x / W, (pic->y + pic->h) / H}, {(pic->x + pic->w) / W, pic->y / H}, c);
    }
}

void WidgetLabel::OnFill(WidgetGeometry& out, const WidgetRect& rect) {
    if (!font) return;
    if (m_layoutDirty || rect.min != m_layoutRect.min || rect.max != m_layoutRect.max) Process();
    // A full atlas may be cleared while these glyphs are fetched; then fetch them all again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Drops the quads of a first attempt, whose atlas coordinates may no longer hold.
        out.Clear();
        const unsigned generation = font->generation();
        const Color base = color();
        const int outline = outlineWidth > 0 ? outlineWidth : 0;
        // Shadow, outline and face are added back to front. The shadow uses the outline's glyphs
        // so that its shape matches the outlined text, and both alphas are multiplied by the
        // label's own so that they fade with it.
        if (shadowOffset != Vector2{0, 0})
            AddGlyphQuads(out, outline, shadowOffset,
                          {shadowColor.r, shadowColor.g, shadowColor.b, shadowColor.a * base.a});
        if (outline > 0)
            AddGlyphQuads(out, outline, {0, 0},
                          {outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * base.a});
        AddGlyphQuads(out, 0, {0, 0}, base);
        m_fontGeneration = font->generation();
        // An unchanged generation means that all quads refer to the same atlas contents. After a
        // second change the quads are kept as they are, so the loop cannot run on.
        if (generation == m_fontGeneration) break;
    }
}

void WidgetLabel::LoadFields(const Fields& f) {
    Widget::LoadFields(f);
    std::string family;
    if (f.Read("font", family)) {
        int index = 0;
        const std::string file = Font::FindFamily(family, &index);
        // An unknown family is reported and the current font stays.
        if (file.empty())
            f.Error("font", "no installed font has this family");
        else
            font = Font::Load(file, index);
    }
    f.Read("fontSize", fontSize);
    f.Read("minFontSize", minFontSize);
    int v = static_cast<int>(overflow);
    // The names must stand in enum order, as the index read is cast to the enum.
    if (f.ReadEnum("overflow", v, {"Wrap", "ShrinkContent", "ClampContent"})) overflow = static_cast<LabelOverflow>(v);
    v = static_cast<int>(alignX);
    if (f.ReadEnum("alignX", v, {"Left", "Center", "Right"})) alignX = static_cast<LabelAlignX>(v);
    v = static_cast<int>(alignY);
    if (f.ReadEnum("alignY", v, {"Top", "Middle", "Bottom"})) alignY = static_cast<LabelAlignY>(v);
    f.Read("lineSpacing", lineSpacing);
    f.Read("maxCharacters", maxCharacters);
    f.Read("outlineWidth", outlineWidth);
    f.Read("outlineColor", outlineColor);
    f.Read("shadowOffset", shadowOffset);
    f.Read("shadowColor", shadowColor);
    f.Read("autoResizeBoxCollider", autoResizeBoxCollider);
    std::string t;
    // Assigned directly, since the MarkLayout below covers the text and all the other fields at
    // once.
    if (f.Read("text", t)) m_text = t;
    MarkLayout();
}

}  // namespace Engine
