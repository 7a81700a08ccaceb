/*
 * Builds the quads or triangles that show one atlas sprite in the widget's box. The setters and
 * LoadFields store state and mark the widget changed; OnFill later reads that state and picks the
 * nine-slice, bar, dial or plain form. m_sprite points into m_atlas, so a change of atlas or name
 * has to go through Resolve before the next fill.
 */
#include "engine/widgets/WidgetSprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"

namespace Engine {

const TexturePtr& WidgetSprite::texture() const {
    // The return type is a reference, so the empty case needs an object that outlives the call.
    // The renderer skips widgets whose texture is null.
    static const TexturePtr none;
    return m_atlas ? m_atlas->texture() : none;
}

void WidgetSprite::SetAtlas(AtlasPtr atlas) {
    m_atlas = std::move(atlas);
    Resolve();
}

void WidgetSprite::SetSprite(std::string_view name) {
    if (name == m_spriteName && m_sprite) return;
    m_spriteName.assign(name);
    Resolve();
}

// Looks the name up afresh, so no pointer into a former atlas survives. An empty name or a missing
// atlas clears the sprite without logging.
void WidgetSprite::Resolve() {
    m_sprite = m_atlas && !m_spriteName.empty() ? m_atlas->FindSprite(m_spriteName) : nullptr;
    if (m_atlas && !m_spriteName.empty() && !m_sprite)
        Log::Error("Atlas {} has no sprite {}", m_atlas->name(), m_spriteName);
    MarkChanged();
}

void WidgetSprite::SetType(SpriteType t) {
    m_type = t;
    MarkChanged();
}
void WidgetSprite::SetFillDirection(FillDirection d) {
    m_fillDirection = d;
    MarkChanged();
}
void WidgetSprite::SetFillAmount(float amount) {
    // Clamped before the comparison, so setting 1.2 on a full bar counts as no change.
    amount = Clamp01(amount);
    if (amount == m_fillAmount) return;
    m_fillAmount = amount;
    MarkChanged();
}
void WidgetSprite::SetFillInvert(bool invert) {
    m_fillInvert = invert;
    MarkChanged();
}
void WidgetSprite::MakePixelPerfect() {
    if (m_sprite) rectTransform().SetSize(m_sprite->size);
}

void WidgetSprite::OnFill(WidgetGeometry& out, const WidgetRect& r) {
    if (!m_sprite || !m_atlas) return;
    const AtlasSprite& s = *m_sprite;
    const float W = static_cast<float>(m_atlas->texture()->width());
    const float H = static_cast<float>(m_atlas->texture()->height());
    // uv0 at the picture's bottom left, uv1 at its top right (v runs down the texture).
    const Vector2 uv0{s.x / W, (s.y + s.height) / H};
    // uv0.y is larger than uv1.y: a sprite at (10, 20), 30 wide and 40 high, in a 100 by 100
    // texture has uv0 = (0.1, 0.6) and uv1 = (0.4, 0.2).
    const Vector2 uv1{(s.x + s.width) / W, s.y / H};
    const Color c = color();

    // A sliced sprite without borders falls through to the plain quad at the end.
    if (m_type == SpriteType::Sliced && s.border != Vector4{0, 0, 0, 0}) {
        const Vector2 size = r.size();
        float l = s.border.x, b = s.border.y, rt = s.border.z, t = s.border.w;
        // Borders too wide for the box shrink by one factor, keeping their proportion: 30 and 10
        // in a box 20 wide become 15 and 5. The middle column then has no width and is skipped
        // below.
        if (l + rt > size.x && l + rt > 0) {
            const float k = size.x / (l + rt);
            l *= k, rt *= k;
        }
        if (b + t > size.y && b + t > 0) {
            const float k = size.y / (b + t);
            b *= k, t *= k;
        }
        // Picture-space borders (unscaled) map onto the picture's uv.
        const Vector2 uvPerUnit{(uv1.x - uv0.x) / s.size.x, (uv1.y - uv0.y) / s.size.y};
        const float xs[4] = {r.min.x, r.min.x + l, r.max.x - rt, r.max.x};
        const float ys[4] = {r.min.y, r.min.y + b, r.max.y - t, r.max.y};
        // The uvs use the full borders even when the drawn ones shrank, so a corner is squeezed
        // and not cropped. uvPerUnit.y is negative, which makes adding the bottom border step up
        // the picture.
        const float us[4] = {uv0.x, uv0.x + s.border.x * uvPerUnit.x, uv1.x - s.border.z * uvPerUnit.x, uv1.x};
        const float vs[4] = {uv0.y, uv0.y + s.border.y * uvPerUnit.y, uv1.y - s.border.w * uvPerUnit.y, uv1.y};
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x) {
                if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
                out.AddQuad({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}, c);
            }
        return;
    }
    if (m_type == SpriteType::Filled) {
        if (m_fillAmount <= 0) return;
        if (m_fillDirection == FillDirection::Radial360) {
            FillRadial(out, r, uv0, uv1);
            return;
        }
        // Position and uv are cut by the same share, so the bar uncovers the picture without
        // squashing it. At 0.25 a box 200 wide shows its left 50 units, or its right 50 when
        // inverted, where the near corner moves and the far one stays.
        Vector2 p0 = r.min, p1 = r.max, t0 = uv0, t1 = uv1;
        const int axis = m_fillDirection == FillDirection::Horizontal ? 0 : 1;
        if (!m_fillInvert) {
            p1[axis] = r.min[axis] + (r.max[axis] - r.min[axis]) * m_fillAmount;
            t1[axis] = uv0[axis] + (uv1[axis] - uv0[axis]) * m_fillAmount;
        } else {
            p0[axis] = r.max[axis] - (r.max[axis] - r.min[axis]) * m_fillAmount;
            t0[axis] = uv1[axis] - (uv1[axis] - uv0[axis]) * m_fillAmount;
        }
        out.AddQuad(p0, p1, t0, t1, c);
        return;
    }
    out.AddQuad(r.min, r.max, uv0, uv1, c);
}

// Draws a fan around the centre, breaking at each box corner the sweep passes, since a straight
// edge across a corner would cut it off. In a square box the corners lie at 45, 135, 225 and 315
// degrees, so a fill of 0.5 gives three triangles: 0 to 45, 45 to 135 and 135 to 180.
void WidgetSprite::FillRadial(WidgetGeometry& out, const WidgetRect& r, Vector2 uv0, Vector2 uv1) {
    const Color c = color();
    const Vector2 centre = r.center();
    const Vector2 half = r.size() * 0.5f;
    auto vertex = [&](Vector2 p) {
        // The lower limit keeps a box without width or height from dividing by zero.
        const Vector2 t = (p - r.min) / glm::max(r.size(), Vector2{1e-6f, 1e-6f});
        return MakeVertex(p, uv0 + (uv1 - uv0) * t, c);
    };
    // The point of the box's edge at an angle measured clockwise from straight up.
    auto edge = [&](float a) {
        const Vector2 d{std::sin(a), std::cos(a)};
        // The ray leaves the box at whichever side it meets first, hence the smaller distance.
        // Straight up it never meets the left or right side, so kx becomes huge and half.y wins.
        const float kx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
        const float ky = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
        return centre + d * std::min(kx, ky);
    };
    constexpr float tau = 2 * std::numbers::pi_v<float>;
    const float sweep = m_fillAmount * tau;
    const float corner = std::atan2(half.x, half.y);
    const float corners[4] = {corner, std::numbers::pi_v<float> - corner, std::numbers::pi_v<float> + corner,
                              tau - corner};
    // Negating the angles mirrors the fan about the vertical axis. The corners are symmetric about
    // it, so the same table serves. The winding flips too, which is harmless as the renderer turns
    // face culling off.
    const float dir = m_fillInvert ? -1.0f : 1.0f;
    float prev = 0;
    for (int i = 0; i <= 4; ++i) {
        float next = i < 4 ? corners[i] : tau;
        if (next > sweep) next = sweep;
        if (next > prev) out.AddTriangle(vertex(centre), vertex(edge(dir * prev)), vertex(edge(dir * next)));
        prev = next;
        if (prev >= sweep) break;
    }
}

void WidgetSprite::LoadFields(const Fields& f) {
    Widget::LoadFields(f);
    std::string atlasPath;
    if (f.Read("atlas", atlasPath)) {
        m_atlas = Atlas::Load(atlasPath);
        if (!m_atlas) f.Error("atlas", "cannot load the atlas");
    }
    f.Read("sprite", m_spriteName);
    int v = static_cast<int>(m_type);
    // The value read is cast to the enum, so the names have to stay in the enum's order.
    if (f.ReadEnum("type", v, {"Simple", "Sliced", "Filled"})) m_type = static_cast<SpriteType>(v);
    v = static_cast<int>(m_fillDirection);
    if (f.ReadEnum("fillDirection", v, {"Horizontal", "Vertical", "Radial360"}))
        m_fillDirection = static_cast<FillDirection>(v);
    float amount = m_fillAmount;
    if (f.Read("fillAmount", amount)) m_fillAmount = Clamp01(amount);
    f.Read("fillInvert", m_fillInvert);
    // The fields above are written directly, so this single call does the lookup and marks the
    // widget changed once for all of them.
    Resolve();
}

}  // namespace Engine
