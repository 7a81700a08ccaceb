/*
 * Makes solid shapes as flat lists of corners, three to a triangle. The shape builders stack rings
 * of equal point count and pass them to Loft, which joins neighbours, caps the ends and turns the
 * faces outward by the sign of the volume. Emit drops triangles without area, so a ring shrunk to
 * a point forms a pole or a tip with no special case. Transform and Jitter change a finished list
 * in place.
 */
#include "engine/assets/Shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

namespace Engine::Shapes {
namespace {

using Ring = std::vector<Vector3>;
using Cap = std::vector<std::array<int, 3>>;  ///< triangles over a ring's points, wound like its points
constexpr float kDegenerate = 1e-10f;

void Emit(Triangles& out, Vector3 a, Vector3 b, Vector3 c) {
    // The cross product's length is twice the triangle's area.
    if (glm::length(glm::cross(b - a, c - a)) < kDegenerate) return;
    out.push_back(a);
    out.push_back(b);
    out.push_back(c);
}

/// Cosines of quarter turns come out a hair off zero; poles and sharp corners must be exact to collapse.
float Snap(float v) {
    return std::abs(v) < 1e-6f ? 0.0f : v;
}

// Suits convex rings only, since every triangle starts at point 0: four points give {0, 1, 2} and
// {0, 2, 3}.
Cap Fan(std::size_t n) {
    Cap cap;
    for (int j = 1; j + 1 < int(n); ++j) cap.push_back({0, j, j + 1});
    return cap;
}

/// Bands between successive rings (all of the same size), with caps over the first and last ring; points that
/// coincide turn quads into triangles. Faces out afterwards whichever way the rings ran.
Triangles Loft(const std::vector<Ring>& rings, const Cap& cap) {
    Triangles out;
    // Needs at least one ring, and the first one's size is used to index all the others.
    const std::size_t n = rings.front().size();
    // The corners go in as 0, 2, 1 so that this cap faces away from the last one, keeping the
    // winding consistent for the flip below.
    for (const auto& t : cap) Emit(out, rings.front()[t[0]], rings.front()[t[2]], rings.front()[t[1]]);
    for (std::size_t i = 0; i + 1 < rings.size(); ++i)
        for (std::size_t j = 0; j < n; ++j) {
            const std::size_t k = (j + 1) % n;
            const Vector3 a = rings[i][j], b = rings[i][k], c = rings[i + 1][k], d = rings[i + 1][j];
            Emit(out, a, b, c);
            Emit(out, a, c, d);
        }
    for (const auto& t : cap) Emit(out, rings.back()[t[0]], rings.back()[t[1]], rings.back()[t[2]]);
    // A negative volume means the whole surface is inside out; swapping two corners of each
    // triangle reverses it.
    if (SignedVolume(out) < 0)
        for (std::size_t i = 0; i < out.size(); i += 3) std::swap(out[i + 1], out[i + 2]);
    return out;
}

Ring Circle(int segments, float radius, float y) {
    // An ellipsoid's pole radius comes out a hair off zero; snapped, its points coincide exactly
    // and Emit can drop the triangles between them.
    radius = Snap(radius);
    Ring ring;
    for (int j = 0; j < segments; ++j) {
        const float a = 2 * std::numbers::pi_v<float> * float(j) / float(segments);
        ring.push_back({radius * std::cos(a), y, radius * std::sin(a)});
    }
    return ring;
}

/// A rectangle of half sizes hx, hz with corners rounded at radius r, steps + 1 points per corner.
Ring RoundedRect(float hx, float hz, float r, int steps, float y) {
    // The signs follow the quarter turns of the angle below, so the corners join into one loop
    // around the rectangle.
    constexpr float kSign[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    Ring ring;
    for (int q = 0; q < 4; ++q) {
        const float cx = kSign[q][0] * (hx - r), cz = kSign[q][1] * (hz - r);
        for (int i = 0; i <= steps; ++i) {
            // With steps 0 each corner is a single point at 45 degrees, which for r = 0 is the
            // sharp corner itself. The ring has 4 * (steps + 1) points whatever r is, so rings of
            // different radius still fit together in Loft.
            const float a = std::numbers::pi_v<float> * 0.5f * (float(q) + (steps ? float(i) / float(steps) : 0.5f));
            ring.push_back({cx + r * std::cos(a), y, cz + r * std::sin(a)});
        }
    }
    return ring;
}

// Positive when b lies counter-clockwise from a.
float Cross2(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Ear clipping of a counter-clockwise simple polygon.
Cap Triangulate(const std::vector<Vector2>& p) {
    // Holds indices into p, so the result fits any ring that keeps the same point order.
    Cap out;
    std::vector<int> left(p.size());
    for (std::size_t i = 0; i < p.size(); ++i) left[i] = int(i);
    auto inside = [&](Vector2 q, Vector2 a, Vector2 b, Vector2 c) {
        // Points on an edge count as inside and block the ear.
        return Cross2(b - a, q - a) >= 0 && Cross2(c - b, q - b) >= 0 && Cross2(a - c, q - c) >= 0;
    };
    std::size_t guard = 0;
    while (left.size() > 3 && guard++ < p.size() * p.size()) {
        bool clipped = false;
        for (std::size_t i = 0; i < left.size(); ++i) {
            const int ia = left[(i + left.size() - 1) % left.size()], ib = left[i], ic = left[(i + 1) % left.size()];
            const Vector2 a = p[ia], b = p[ib], c = p[ic];
            // Zero is skipped too: a straight corner would give a triangle without area.
            if (Cross2(b - a, c - b) <= 0) continue;  // reflex corner
            bool empty = true;
            for (int j : left)
                if (j != ia && j != ib && j != ic && inside(p[j], a, b, c)) {
                    empty = false;
                    break;
                }
            if (!empty) continue;
            out.push_back({ia, ib, ic});
            left.erase(left.begin() + std::ptrdiff_t(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // not simple: give up on the rest rather than loop
    }
    if (left.size() == 3) out.push_back({left[0], left[1], left[2]});
    return out;
}

}  // namespace

Triangles Ellipsoid(int segments) {
    // About half as many bands as segments, but at least 2: 8 segments give 4 bands, 5 give 3.
    const int bands = std::max(2, (segments + 1) / 2);
    std::vector<Ring> rings;
    for (int i = 0; i <= bands; ++i) {
        const float phi = std::numbers::pi_v<float> * (float(i) / float(bands) - 0.5f);
        rings.push_back(Circle(segments, 0.5f * std::cos(phi), 0.5f * std::sin(phi)));
    }
    // No caps are needed, as the first and last rings are single points.
    return Loft(rings, {});
}

Triangles Box(Vector3 size, float bevel, float round, int steps) {
    const Vector3 h = size * 0.5f;
    const float limit = std::min({h.x, h.y, h.z});
    // A positive round wins over bevel. The smallest half size is the limit, so opposite edges
    // cannot overlap: a box of 2 by 1 by 4 allows at most 0.5.
    float r = std::clamp(round > 0 ? round : bevel, 0.0f, limit);
    // A bevel is a rounding of one flat step; 0 means sharp edges and two plain rings.
    const int k = r <= 0 ? 0 : (round > 0 ? std::max(1, steps) : 1);
    std::vector<Ring> rings;
    if (k == 0) {
        rings = {RoundedRect(h.x, h.z, 0, 0, -h.y), RoundedRect(h.x, h.z, 0, 0, h.y)};
    } else {
        // With k = 1, a half height of 0.5 and r = 0.1, the rings lie at y = -0.5, -0.4, 0.4 and
        // 0.5.
        for (int half = 0; half < 2; ++half)
            for (int i = 0; i <= k; ++i) {
                // The vertical quarter turn: from the bottom face up to the band, then from the band to the top.
                const float t =
                    std::numbers::pi_v<float> * 0.5f * (half == 0 ? float(i) / float(k) - 1 : float(i) / float(k));
                const float c = Snap(r * std::cos(t));
                const float y = (half == 0 ? -(h.y - r) : (h.y - r)) + r * std::sin(t);
                // Size and corner radius grow together by c, so the corner centres stay put while
                // the ring widens from the flat face to the full band.
                rings.push_back(RoundedRect(h.x - r + c, h.z - r + c, c, k, y));
            }
    }
    return Loft(rings, Fan(rings.front().size()));
}

Triangles Cylinder(int segments, float top, float bottom) {
    // Both widths are diameters, and the height is 1. A width of 0 gives a cone, whose cap at that
    // end collapses.
    return Loft({Circle(segments, 0.5f * bottom, -0.5f), Circle(segments, 0.5f * top, 0.5f)},
                Fan(std::size_t(segments)));
}

Triangles Lathe(const std::vector<Vector2>& profile, int segments) {
    std::vector<Ring> rings;
    rings.reserve(profile.size());
    // x is the radius and y the height of a profile point.
    for (Vector2 p : profile) rings.push_back(Circle(segments, p.x, p.y));
    // Must come before Loft, which reads the first ring.
    if (rings.size() < 2) return {};
    return Loft(rings, Fan(std::size_t(segments)));
}

Triangles Extrude(const std::vector<Vector2>& outlineIn, float depth, float bevel) {
    if (outlineIn.size() < 3) return {};
    std::vector<Vector2> outline = outlineIn;
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) area += Cross2(outline[i], outline[(i + 1) % outline.size()]);
    // A negative sum means a clockwise outline. Triangulate and the inward normals below both
    // count on counter-clockwise order.
    if (area < 0) std::reverse(outline.begin(), outline.end());
    const std::size_t n = outline.size();
    const float hd = depth * 0.5f;
    // At most half the depth, so the front and back bevels meet in the middle at the furthest.
    bevel = std::clamp(bevel, 0.0f, hd);
    auto ring = [&](const std::vector<Vector2>& pts, float z) {
        Ring r;
        for (Vector2 p : pts) r.push_back({p.x, p.y, z});
        return r;
    };
    std::vector<Ring> rings;
    if (bevel > 0) {
        std::vector<Vector2> inset(n);
        for (std::size_t i = 0; i < n; ++i) {
            const Vector2 prev = outline[(i + n - 1) % n], cur = outline[i], next = outline[(i + 1) % n];
            const Vector2 e0 = glm::normalize(cur - prev), e1 = glm::normalize(next - cur);
            const Vector2 n0{-e0.y, e0.x}, n1{-e1.y, e1.x};  // inward for a counter-clockwise outline
            const float d = 1 + glm::dot(n0, n1);
            // Moves both adjoining edges inward by bevel: at a square corner d is 1 and the point
            // shifts by bevel along each normal, on a straight run d is 2 and it shifts by bevel
            // once. The floor of 0.25 limits the shift at very sharp corners.
            inset[i] = cur + (n0 + n1) * (bevel / std::max(d, 0.25f));
        }
        rings = {ring(inset, -hd), ring(outline, -hd + bevel), ring(outline, hd - bevel), ring(inset, hd)};
    } else {
        rings = {ring(outline, -hd), ring(outline, hd)};
    }
    // The inset rings keep the outline's point order, so its triangles serve them as well.
    return Loft(rings, Triangulate(outline));
}

Triangles Tube(const std::vector<Vector3>& spine, const std::vector<float>& radii, int segments) {
    const std::size_t n = spine.size();
    if (n < 2) return {};
    std::vector<Ring> rings;
    Vector3 normal{0, 0, 0};
    for (std::size_t i = 0; i < n; ++i) {
        Vector3 tangent = spine[std::min(i + 1, n - 1)] - spine[i == 0 ? 0 : i - 1];
        // Neighbours at the same place give no direction; the fixed axis avoids normalizing a zero
        // vector.
        tangent = glm::length(tangent) > 0 ? glm::normalize(tangent) : Vector3{1, 0, 0};
        if (i == 0) {
            // Any perpendicular starts the frame; later ones follow the spine without twisting.
            normal = glm::cross(tangent, std::abs(tangent.y) < 0.9f ? Vector3{0, 1, 0} : Vector3{1, 0, 0});
        } else {
            // Takes the part along the new tangent out of the previous normal, leaving it
            // perpendicular with as little turn as possible.
            normal -= tangent * glm::dot(normal, tangent);
        }
        normal = glm::normalize(normal);
        const Vector3 binormal = glm::cross(tangent, normal);
        // A short list repeats its last radius for the remaining points.
        const float r = radii.empty() ? 0.5f : radii[std::min(i, radii.size() - 1)];
        Ring ring;
        for (int j = 0; j < segments; ++j) {
            const float a = 2 * std::numbers::pi_v<float> * float(j) / float(segments);
            ring.push_back(spine[i] + r * (std::cos(a) * normal + std::sin(a) * binormal));
        }
        rings.push_back(std::move(ring));
    }
    return Loft(rings, Fan(std::size_t(segments)));
}

void Transform(Triangles& triangles, const Matrix4& m) {
    for (Vector3& p : triangles) p = Vector3(m * Vector4(p, 1));
    // A mirroring matrix, such as a scale of -1 on one axis, reverses the winding; the swap turns
    // the faces outward again.
    if (glm::determinant(glm::mat3(m)) < 0)
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) std::swap(triangles[i + 1], triangles[i + 2]);
}

void Jitter(Triangles& triangles, float amount, unsigned seed) {
    auto hash = [](std::uint32_t x) {
        x ^= x >> 16;
        x *= 0x7feb352dU;
        x ^= x >> 15;
        x *= 0x846ca68bU;
        x ^= x >> 16;
        return x;
    };
    for (Vector3& p : triangles) {
        // Corners at the same place (to a thousandth of a unit) move alike.
        std::uint32_t h = hash(seed + 0x9e3779b9U);
        // The hash takes the position before it is moved, not the index, so triangles that share a
        // corner do not come apart. The same seed gives the same result.
        for (int a = 0; a < 3; ++a) h = hash(h ^ std::uint32_t(std::int32_t(std::lround(p[a] * 1000.0f))));
        Vector3 offset;
        for (int a = 0; a < 3; ++a) {
            h = hash(h + std::uint32_t(a));
            // The low 24 bits, which a float holds exactly, map 0 to -amount and 0xffffff to
            // +amount.
            offset[a] = (float(h & 0xffffff) / float(0xffffff) * 2 - 1) * amount;
        }
        p += offset;
    }
}

float SignedVolume(const Triangles& t) {
    float v = 0;
    // Each term is six times the volume of a tetrahedron to the origin. The sum is left undivided,
    // so it serves for its sign and is six times the volume of a closed mesh.
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) v += glm::dot(t[i], glm::cross(t[i + 1], t[i + 2]));
    return v;
}

}  // namespace Engine::Shapes
