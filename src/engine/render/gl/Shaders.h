/*
 * Holds the shader pairs for meshes, depth-only drawing, the sky and billboards. Each vertex stage
 * feeds the fragment stage after it through matching out and in names, so the two must change
 * together. None of the strings has a #version line; it has to be put in front, ahead of any
 * #define. Array sizes and the foam's reach repeat values kept in C++, and both sides must agree.
 */
#pragma once
// GLSL ES 3.00 sources of the renderer's programs. Internal to the render module. Variants of the mesh program
// are made by prepending #define lines (WATER, UNLIT, TEXTURED, SHADOWS, PIECES, and SHORES with the number of shores).

namespace Engine::Gl {

// Places a vertex by its piece's matrix or by the per-instance matrix in locations 4 to 7. The
// three waves have weights 1, 0.6 and 0.3, and dividing by their sum, 1.9, keeps the surface
// within uWave.x of rest, as the patch bounds assume. vLocal is taken from the unmoved local
// position because shores are given in local space. vRing swings between 0.9 and 1.6 foam widths,
// so the ring, 0.12 wide to each side, ends by 1.72 and stays inside the 2.2 that patches are
// sorted by.
inline constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
#ifdef PIECES
layout(location = 8) in float aPiece;
uniform mat4 uPieces[16];  // world matrix of each piece (Mesh::kMaxPieces)
#endif
uniform mat4 uViewProj;
uniform mat4 uShadowMatrix;
uniform float uTime;
uniform vec4 uWave;  // height, length, speed, foam width
uniform float uShadowNormalOffset;  // world units; keeps lit faces from shadowing themselves
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out vec2 vLocal;
out vec4 vShadow;
flat out float vRing;  // the foam ring's distance from the shore, in foam widths: the same for every pixel
void main() {
#ifdef PIECES
    mat4 model = uPieces[int(aPiece)];
#else
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
#endif
    vRing = 1.25 + 0.35 * sin(uTime * 0.9);
    vec4 world = model * vec4(aPosition, 1.0);
#ifdef WATER
    float k = 6.2831853 / max(uWave.y, 1.0);
    float t = uTime * uWave.z;
    world.y += uWave.x * (sin(world.x * k + t) + 0.6 * sin(world.z * k * 0.77 - t * 1.31)
                          + 0.3 * sin((world.x + world.z) * k * 1.9 + t * 0.7)) / 1.9;
#endif
    vWorld = world.xyz;
    // Uniform scale keeps normals true; flat-shaded toys rarely stretch.
    vNormal = mat3(model) * aNormal;
    vColor = aColor;
    vUv = aUv;
    vLocal = aPosition.xz;
    vShadow = uShadowMatrix * vec4(world.xyz + normalize(vNormal) * uShadowNormalOffset, 1.0);
    gl_Position = uViewProj * world;
}
)";

// Lights the surface, then lays on foam and lastly fog, so foam covers the sun's glint and fog
// covers both. Water takes its normal from screen derivatives, as vNormal ignores the waves.
// ShadowAt averages four taps: two lit at strength 0.6 give 0.7, and points outside the map count
// as lit. With a foam width of 14, the edge is solid to 4.9 and gone by 14, give or take the
// wobble, and the shallows end at 30.8. That 2.2 factor must equal the one in Water::Reach(), or
// seams show between patches.
inline constexpr const char* kMeshFragment = R"(
precision highp float;
precision highp sampler2DShadow;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in vec2 vLocal;
in vec4 vShadow;
flat in float vRing;
uniform vec4 uTint;
uniform vec3 uEmission;
uniform vec3 uSunDir;  // towards the sun
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uFogColor;
uniform vec3 uFog;  // start, end (end <= start: none), 1 for additive (fades to nothing)
uniform vec3 uCameraPos;
uniform float uTime;
uniform vec4 uWave;
uniform vec4 uFoamColor;
uniform vec4 uShores[8];  // centre x, z, half size x, z (local)
uniform float uShoreRadius[8];
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;
out vec4 fragColor;

float ShadowAt(vec4 s) {
#ifdef SHADOWS
    vec3 p = s.xyz / s.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
    float lit = 0.0;
    for (int i = 0; i < 4; ++i) {
        vec2 o = vec2(float(i & 1) - 0.5, float(i >> 1) - 0.5) * 1.5 * texel;
        lit += texture(uShadowMap, vec3(p.xy + o, p.z - 0.0005));
    }
    return mix(1.0 - uShadowStrength, 1.0, lit * 0.25);
#else
    return 1.0;
#endif
}

#ifdef SHORES
// The distance to the nearest of the SHORES shores, each a rounded box.
float ShoreDistance(vec2 p) {
    float d = 1e6;
    for (int i = 0; i < SHORES; ++i) {
        vec2 q = abs(p - uShores[i].xy) - uShores[i].zw;
        d = min(d, length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - uShoreRadius[i]);
    }
    return d;
}
#endif

void main() {
    vec4 base = vColor * uTint;
#ifdef TEXTURED
    base *= texture(uTexture, vUv);
#endif
#ifdef WATER
    vec3 n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
    if (n.y < 0.0) n = -n;
#else
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
#endif
    vec3 colour;
#ifdef UNLIT
    colour = base.rgb + uEmission;
#else
    float ndl = dot(n, uSunDir);
    // Wrapped diffuse: the terminator softens and shaded sides keep some warmth.
    float sun = clamp((ndl + 0.3) / 1.3, 0.0, 1.0) * ShadowAt(vShadow);
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    colour = base.rgb * (ambient + uSunColor * sun) + uEmission;
#endif
#ifdef WATER
#ifdef SHORES
    // Foam and shallows reach 2.2 foam widths beyond the nearest shore: open water has none (see WaterPatch).
    float d = ShoreDistance(vLocal);
    float w = max(uWave.w, 0.001);
    float wobble = sin(uTime * 1.7 + vWorld.x * 0.05 + vWorld.z * 0.04) * 0.18 * w;
    float edge = 1.0 - smoothstep(0.35 * w, w, d + wobble);
    float ring = (1.0 - smoothstep(0.0, 0.12 * w, abs(d - w * vRing))) * 0.55;
    float shallow = 1.0 - smoothstep(0.0, 2.2 * w, d);
    colour = mix(colour, uFoamColor.rgb * (0.85 + 0.15 * sun), shallow * 0.3);
#endif
    vec3 h = normalize(uSunDir + normalize(uCameraPos - vWorld));
    colour += uSunColor * pow(max(dot(n, h), 0.0), 60.0) * 0.35;
#ifdef SHORES
    float foam = clamp(max(edge, ring), 0.0, 1.0) * uFoamColor.a;
    colour = mix(colour, uFoamColor.rgb, foam);
    base.a = max(base.a, foam);
#endif
#endif
    float f = uFog.y > uFog.x ? clamp((distance(vWorld, uCameraPos) - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0) : 0.0;
    colour = mix(colour, uFog.z > 0.5 ? vec3(0.0) : uFogColor, f);
    fragColor = vec4(colour, base.a);
}
)";

// Uses the same attribute locations and model matrix choice as the mesh vertex shader, so one
// vertex layout serves both programs. It has no wave term: a water mesh drawn with it lies at its
// rest height.
inline constexpr const char* kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
uniform mat4 uViewProj;
#ifdef PIECES
layout(location = 8) in float aPiece;
uniform mat4 uPieces[16];
#endif
void main() {
#ifdef PIECES
    mat4 model = uPieces[int(aPiece)];
#else
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
#endif
    gl_Position = uViewProj * (model * vec4(aPosition, 1.0));
}
)";

// The colour is a constant; the depth is the rasteriser's own, since gl_FragDepth is not written.
inline constexpr const char* kDepthFragment = R"(
precision mediump float;
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// Needs no vertex buffer: vertex ids 0, 1 and 2 become the corners (-1, -1), (3, -1) and (-1, 3),
// one triangle that covers the whole screen. With z equal to w its depth is 1.0, the far plane, so
// over a depth buffer cleared to 1 it passes a less-or-equal test but not a strict less.
inline constexpr const char* kSkyVertex = R"(
uniform mat4 uInvViewProj;
out vec3 vRay;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    // The near and far points under a pixel move linearly across the screen, and so does the ray between them.
    vec4 a = uInvViewProj * vec4(p, -1.0, 1.0);
    vec4 b = uInvViewProj * vec4(p, 1.0, 1.0);
    vRay = b.xyz / b.w - a.xyz / a.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The interpolated ray is not of unit length, so it is normalised for each pixel. The 0.45 power
// crowds the change near the horizon: at y = 0.1 the colour is already about 0.35 of the way to
// uTop, while below the horizon uBottom is reached at y = -0.35. The floor of 1e-30 keeps log2
// defined for directions facing away from the sun, where both glows come out as zero; it needs
// highp.
inline constexpr const char* kSkyFragment = R"(
precision highp float;
in vec3 vRay;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
out vec4 fragColor;
void main() {
    vec3 dir = normalize(vRay);
    float y = dir.y;
    vec3 c = y > 0.0 ? mix(uHorizon, uTop, pow(min(y, 1.0), 0.45))
                     : mix(uHorizon, uBottom, smoothstep(0.0, 0.35, -y));
    // pow(s, 300.0) and pow(s, 12.0) from one logarithm.
    float l = log2(max(dot(dir, uSunDir), 1e-30));
    c += uSunColor * (exp2(l * 300.0) * 0.6 + exp2(l * 12.0) * 0.12);
    fragColor = vec4(c, 1.0);
}
)";

// Camera-facing (or ground-flat) quads: particles and blob shadows.
inline constexpr const char* kBillboardVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCenterSize;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec3 uAxisA;
uniform vec3 uAxisB;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vec3 world = aCenterSize.xyz + (uAxisA * aCorner.x + uAxisB * aCorner.y) * (aCenterSize.w * 0.5);
    vUv = aCorner * 0.5 + 0.5;
    vColor = aColor;
    vWorld = world;
    gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// Without a texture the quad becomes a disc: with uSoftness at 0.5, a point 0.75 of the way out
// keeps half its alpha. uSoftness must stay below 1, as smoothstep is undefined when its edges
// meet. Nearly clear pixels are discarded, so they write no depth either. Additive quads fade to
// black in fog, since adding the fog colour would brighten what lies behind them.
inline constexpr const char* kBillboardFragment = R"(
precision highp float;
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform sampler2D uTexture;
uniform int uTextured;
uniform float uSoftness;  // inner radius of the disc's fade, 0..1
uniform vec3 uFogColor;
uniform vec3 uFog;
uniform vec3 uCameraPos;
out vec4 fragColor;
void main() {
    vec4 c = vColor;
    if (uTextured == 1) {
        c *= texture(uTexture, vUv);
    } else {
        float r = length(vUv * 2.0 - 1.0);
        c.a *= 1.0 - smoothstep(uSoftness, 1.0, r);
    }
    if (c.a <= 0.003) discard;
    float f = uFog.y > uFog.x ? clamp((distance(vWorld, uCameraPos) - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0) : 0.0;
    if (uFog.z > 0.5) c.rgb *= 1.0 - f;
    else c.rgb = mix(c.rgb, uFogColor, f);
    fragColor = c;
}
)";

}  // namespace Engine::Gl
