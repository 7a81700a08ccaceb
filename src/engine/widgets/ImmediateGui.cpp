/*
 * Collects buttons while the registered callbacks run, then turns them into quads for the
 * renderer. RunPasses opens the window in which QueueButton accepts calls, and each accepted
 * button is answered at once from the current touches, before it is drawn. Fill reads the queue
 * without consuming it, so it can be repeated within a frame. The static functions forward to the
 * current widget system's instance and do nothing without one.
 */
#include "engine/widgets/ImmediateGui.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Input.h"
#include "engine/widgets/Font.h"
#include "engine/widgets/Utf8.h"
#include "engine/widgets/WidgetSystem.h"

namespace Engine {

namespace {
constexpr Color kFace{0.15f, 0.15f, 0.18f, 0.85f};
constexpr Color kText{1, 1, 1, 1};
/// The label's height against the button's, its largest size in pixels and the share of the width it may use.
constexpr float kTextHeight = 0.5f, kMaxTextPixels = 64, kTextWidth = 0.9f;

// Edges count as inside, so a touch on the shared edge of two adjoining buttons presses both.
bool Inside(const Rect& r, Vector2 p) {
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}
}  // namespace

ImmediateGui::ImmediateGui() : m_white(std::make_shared<Texture>(1, 1, Color{1, 1, 1, 1})) {
    m_white->name = "ImmediateGui white";
    m_passes.reserve(8);
    m_buttons.reserve(16);
}

void ImmediateGui::Add(Component& owner, std::function<void()> pass) {
    if (auto* system = WidgetSystem::Current()) system->gui().AddPass(owner, std::move(pass));
}

void ImmediateGui::Remove(Component& owner) {
    if (auto* system = WidgetSystem::Current()) system->gui().RemovePass(owner);
}

bool ImmediateGui::Button(Rect pixels, std::string_view text) {
    auto* system = WidgetSystem::Current();
    return system && system->gui().QueueButton(pixels, text);
}

void ImmediateGui::AddPass(Component& owner, std::function<void()> pass) {
    for (Pass& p : m_passes)
        if (p.owner == &owner) {
            p.run = std::move(pass);
            return;
        }
    m_passes.push_back({&owner, std::move(pass)});
}

// During the passes an entry only loses its owner: erasing it would shift the entries RunPasses is
// indexing and could destroy the callback that is running.
void ImmediateGui::RemovePass(Component& owner) {
    auto it = std::find_if(m_passes.begin(), m_passes.end(), [&](const Pass& p) { return p.owner == &owner; });
    if (it == m_passes.end()) return;
    if (m_inPass)  // swept after the passes
        it->owner = nullptr;
    else
        m_passes.erase(it);
}

void ImmediateGui::RunPasses(Vector2 screenSize) {
    m_count = 0;
    m_screenSize = screenSize;
    m_inPass = true;
    // Passes added meanwhile run next frame.
    const std::size_t n = m_passes.size();
    for (std::size_t i = 0; i < n; ++i)
        if (m_passes[i].owner) m_passes[i].run();
    m_inPass = false;
    std::erase_if(m_passes, [](const Pass& p) { return !p.owner; });
}

bool ImmediateGui::QueueButton(Rect pixels, std::string_view text) {
    if (!m_inPass) return false;
    if (m_count == m_buttons.size()) m_buttons.emplace_back();
    Queued& q = m_buttons[m_count++];
    q.pixels = pixels;
    // Copied because Fill reads the text after this call, when the caller's characters may be
    // gone.
    q.text.assign(text);
    for (std::size_t i = 0; i < Input::TouchCount(); ++i) {
        const Touch& t = Input::GetTouch(i);
        if (t.phase == TouchPhase::Ended && Inside(pixels, t.position)) return true;
    }
    return false;
}

void ImmediateGui::Fill(WidgetGeometry& faces, WidgetGeometry& labels) {
    faces.Clear();
    labels.Clear();
    const std::shared_ptr<Font> font = m_count ? Font::Default() : nullptr;
    for (std::size_t i = 0; i < m_count; ++i) {
        const Rect& r = m_buttons[i].pixels;
        // Both corners sample the middle of the white pixel, so the face shows its plain vertex
        // colour.
        faces.AddQuad({r.x, r.y}, {r.x + r.width, r.y + r.height}, {0.5f, 0.5f}, {0.5f, 0.5f}, kFace);
        if (!font) continue;
        Utf8::Decode(m_buttons[i].text, m_chars);
        auto widthAt = [&](float size) {
            float w = 0;
            for (char32_t c : m_chars) w += font->Advance(c, size);
            return w;
        };
        float size = std::min(r.height * kTextHeight, kMaxTextPixels);
        // A 200x100 button starts at size 50 with 180 pixels for text; a label 240 wide shrinks to
        // 50 * 180 / 240 = 37.5, cut to 37 below.
        if (const float w = widthAt(size); w > r.width * kTextWidth) size *= r.width * kTextWidth / w;
        const int pixelSize = std::max(1, static_cast<int>(size));
        const float fs = static_cast<float>(pixelSize);
        const Texture& atlas = *font->texture();
        const float W = static_cast<float>(atlas.width()), H = static_cast<float>(atlas.height());
        float x = r.x + (r.width - widthAt(fs)) * 0.5f;
        // Centres the span from descender to ascender: with 30 and -10 around a middle of 50, the
        // baseline is 40 and the span 30 to 70.
        const float baseline = std::round(r.y + r.height * 0.5f - (font->Ascender(fs) + font->Descender(fs)) * 0.5f);
        for (char32_t c : m_chars) {
            if (const Font::Glyph* g = font->GetGlyph(c, pixelSize)) {
                // Only the drawn position is rounded; x keeps its fraction, so rounding errors do
                // not add up along the label.
                const Vector2 p0{std::round(x + g->left), baseline + g->top - g->h};
                const Vector2 p1{p0.x + g->w, p0.y + g->h};
                // Atlas rows count downwards and pixels here upwards, so the lower corner takes
                // the glyph's bottom edge.
                labels.AddQuad(p0, p1, {g->x / W, (g->y + g->h) / H}, {(g->x + g->w) / W, g->y / H}, kText);
            }
            x += font->Advance(c, fs);
        }
    }
}

}  // namespace Engine
