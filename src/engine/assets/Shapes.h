#pragma once
/// The coloured shapes that model recipes are made of, as triangle soups: three corners per triangle, wound so
/// that cross(b - a, c - a) points out of the shape. Every shape is closed. Sizes are in the shape's own
/// space; the recipe places, turns and scales them.
#include <vector>

#include "engine/core/Math.h"

namespace Engine::Shapes {

using Triangles = std::vector<Vector3>;

/// Fits the box [-0.5, 0.5]^3: segments around, about half as many bands from pole to pole.
Triangles Ellipsoid(int segments);
/// A box of the given size centred on the origin. bevel cuts the edges flat (units); round rounds them with
/// steps facets per quarter turn. 12 triangles plain, 44 bevelled.
Triangles Box(Vector3 size, float bevel, float round, int steps);
/// Height 1 along y and diameter 1, centred; top and bottom scale the radius (0 makes a point).
Triangles Cylinder(int segments, float top, float bottom);
/// A profile of [radius, height] points revolved around y. Ends off the axis are closed flat.
Triangles Lathe(const std::vector<Vector2>& profile, int segments);
/// A polygon in the xy plane (either winding, not self-crossing) extruded along z over depth, centred;
/// bevel cuts the rims flat (units).
Triangles Extrude(const std::vector<Vector2>& outline, float depth, float bevel);
/// Rings around a spine, radius per spine point, closed at both ends.
Triangles Tube(const std::vector<Vector3>& spine, const std::vector<float>& radii, int segments);

/// Applies a transform; a mirroring one also reverses the winding so the triangles still face out.
void Transform(Triangles& triangles, const Matrix4& m);
/// Moves every corner by up to amount on each axis, the same for corners at the same place (the shape stays
/// closed), the same for the same seed on every run.
void Jitter(Triangles& triangles, float amount, unsigned seed);
/// Six times the enclosed volume sign-weighted; positive when the triangles face out.
float SignedVolume(const Triangles& triangles);

}  // namespace Engine::Shapes
