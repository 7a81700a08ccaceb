/*
 * Draws a frame through OpenGL ES 3: picks the strongest lights, then renders each camera of the
 * world into its part of the viewport. For a camera, visible submeshes become DrawItems,
 * MakeBatches sorts and merges them into instanced Batches, UploadInstances sends their matrices,
 * and DrawBatches issues the calls. Meshes, textures and mesh shader variants go to the GPU at
 * first use and stay cached. The shadow pass and the main pass share the scratch vectors in Impl,
 * so the shadow pass has to finish before a camera collects its own items.
 */
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Water.h"
#include "engine/render/gl/GlPixels.h"
#include "engine/render/gl/Shaders.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {
// Set by the constructor; the destructor clears it only if it still points at the dying renderer,
// so a newer one is not forgotten.
Renderer* g_current = nullptr;

// Texels along each side of the square shadow map. ShadowPass divides the width of the light's box
// by it, so doubling it halves shadowTexel and takes four times the memory.
constexpr int kShadowMapSize = 1024;
// Counted in calls of Render(): at 60 frames a second the sweep for dead meshes and textures comes
// about every 10 seconds.
constexpr unsigned kReleaseEveryFrames = 600;

// Default light when a scene has none: a warm afternoon sun and a cool sky fill over a warm bounce.
constexpr Vector3 kDefaultSunTravel{-0.35f, -0.80f, 0.48f};
constexpr Color kDefaultSun{0.80f, 0.74f, 0.62f, 1};
constexpr Color kDefaultSkyFill{0.36f, 0.42f, 0.56f, 1};
constexpr Color kDefaultGroundFill{0.30f, 0.25f, 0.21f, 1};

// The shores a water draw evaluates, 0 to Water::kMaxShores, count from bit kShoreShift.
enum Variant : unsigned { kWater = 1, kUnlit = 2, kTextured = 4, kShadows = 8, kPieces = 16, kShoreShift = 5 };
// One slot for each combination of the five flag bits and a shore count, so a variant is a plain
// index. Were kMaxShores 4, this would be 5 << 5 = 160 slots. Textured water with shadows and 3
// shores is 1 + 4 + 8 + (3 << 5) = 109. A new flag has to move kShoreShift up by one.
constexpr unsigned kVariantCount = (Water::kMaxShores + 1) << kShoreShift;

// Drops alpha. GatherLights passes a light's intensity as k, so the result may exceed 1.
Vector3 Rgb(Color c, float k = 1) {
    return {c.r * k, c.g * k, c.b * k};
}

// Returns the shader name even when it does not compile: the link then fails as well and reports
// its own error.
GLuint Compile(GLenum type, const std::string& source, const char* what) {
    GLuint s = glCreateShader(type);
    const char* src = source.c_str();
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::Error("Shader {} does not compile: {}", what, log);
    }
    return s;
}

GLuint Link(const char* vs, const char* fs, const std::string& defines, const char* what) {
    // GLSL ES wants the #version line before anything else, so it is put in front of the defines
    // here and the shader texts must not carry one of their own.
    const std::string head = "#version 300 es\n" + defines;
    GLuint v = Compile(GL_VERTEX_SHADER, head + vs, what), f = Compile(GL_FRAGMENT_SHADER, head + fs, what);
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // A deleted shader lives on while it is attached to a program, so both go when the program
    // does.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        Log::Error("Shader {} does not link: {}", what, log);
    }
    // Returned even after a failed link: the name is not 0, so Program() keeps it and the error is
    // logged once instead of every frame.
    return p;
}

// A uniform that a variant's defines compile away has location -1, which glUniform calls ignore,
// so DrawBatches may set it without asking whether it exists.
struct MeshProgram {
    GLuint id = 0;
    GLint viewProj, shadowMatrix, time, wave, tint, emission, sunDir, sunColor, skyAmbient, groundAmbient, fogColor,
        fog, cameraPos, foamColor, shadowNormalOffset, shores, shoreRadius, texture, shadowMap, shadowStrength, pieces;
};

// The weak owner keeps no mesh alive; ReleaseUnused frees the entry once the mesh is gone. Draw
// items point at these entries, which works because unordered_map does not move its elements when
// it grows.
struct GpuMesh {
    std::weak_ptr<const Mesh> owner;
    unsigned version = 0;
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLuint pieceBuffer = 0;  ///< Mesh::pieces, when the mesh has them
    // Kept apart from Mesh::vertices, which may be empty after the upload; ReadBackVertices needs
    // the count.
    std::size_t vertexCount = 0;
};

struct GpuTexture {
    std::weak_ptr<const Texture> owner;
    unsigned version = 0;
    GLuint id = 0;
};

/// Interleaved vertex as uploaded: 36 bytes.
struct PackedVertex {
    float position[3];
    float normal[3];
    // ToByte clamps each channel to 0 to 1 before it is stored, and the attribute is normalised,
    // so the shader sees 0 to 1 again.
    std::uint8_t color[4];
    float uv[2];
};

// One submesh, overlay or water patch of one renderer, for one camera. The pointers are borrowed
// for that camera's pass; the shadow pass sets material to null.
struct DrawItem {
    const Material* material;
    const GpuMesh* mesh;
    const Water* water;
    const MeshRenderer* posed;   ///< A renderer whose pieces place the vertices (MeshRenderer::SetPieces), or null.
    std::uint32_t first, count;  ///< Index range.
    std::uint32_t matrix;        ///< Into the camera's object matrices.
    float depth;                 ///< Distance ahead of the camera, world units.
    unsigned variant;
    std::uint32_t slot;    ///< The material's place in its renderer's list: overlays draw after what they cover.
    std::uint32_t shores;  ///< Water: bit i, the water's shore i is drawn.
};

// The item points into the opaque or blended vector, so that vector must not change between
// MakeBatches and the last draw. It is the first of its run and stands for the others, which share
// its mesh, material, index range, water and pieces.
struct Batch {
    const DrawItem* item;
    std::uint32_t instanceOffset, instanceCount;
};

// Laid out as attributes 1 and 2 of billboardVao read it: position in xyz with the size in w, then
// the colour.
struct BillboardInstance {
    Vector4 centerSize;
    Vector4 color;
};

// Rounds to the nearest step after clamping: 0.5 gives 127.5, which becomes 128, and 1.7 gives
// 255.
std::uint8_t ToByte(float v) {
    return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

// The world is held by reference and must outlive the renderer. The GL names are freed by
// ~Renderer, not by this struct.
struct Renderer::Impl {
    RenderWorld& world;
    // Filled by Program() on first use; an id of 0 means not built yet.
    std::array<MeshProgram, kVariantCount> programs{};
    GLuint depthProgram = 0, depthPiecesProgram = 0, skyProgram = 0, billboardProgram = 0;
    GLint depthViewProj = -1, depthPiecesViewProj = -1, depthPieces = -1;
    GLint skyInvViewProj, skyTop, skyHorizon, skyBottom, skySunDir, skySunColor;
    GLint bbViewProj, bbAxisA, bbAxisB, bbTexture, bbTextured, bbSoftness, bbFogColor, bbFog, bbCameraPos;
    GLuint emptyVao = 0, instanceVbo = 0, billboardVao = 0, quadVbo = 0, billboardVbo = 0;
    // Counted in elements, not bytes. The buffers grow when needed and never shrink.
    std::size_t instanceCapacity = 0, billboardCapacity = 0;
    GLuint shadowFbo = 0, shadowTexture = 0;
    // The shadow texture has 1 x 1 storage until the first camera that draws with shadows sets
    // this.
    bool shadowMapMade = false;
    GLuint whiteTexture = 0;
    std::unordered_map<const Mesh*, GpuMesh> meshes;
    std::unordered_map<const Texture*, GpuTexture> textures;

    Rect viewport{0, 0, 1, 1};
    RenderStats stats;
    // Negative means the shaders follow Time::UnscaledNow().
    double shaderTime = -1;
    unsigned frames = 0;

    // Per-frame scratch, reused.
    std::vector<Matrix4> objectMatrices;
    std::vector<DrawItem> opaque, blended;
    std::vector<Batch> batches;
    std::vector<Matrix4> instanceData;
    std::vector<BillboardInstance> billboards;
    std::vector<const ParticleSystem*> particleOrder;
    std::vector<PackedVertex> packed;  ///< a mesh's vertices as uploaded
    std::array<Matrix4, Mesh::kMaxPieces> pieceMatrices{};

    // The frame's light.
    Vector3 sunDir{0, 1, 0};  // towards the sun
    Vector3 sunColor{1, 1, 1};
    Vector3 skyAmbient{0.4f, 0.4f, 0.4f}, groundAmbient{0.3f, 0.3f, 0.3f};
    Matrix4 shadowMatrix{1};
    float shadowTexel = 0;  ///< World units per shadow-map texel.
    bool shadows = false;

    explicit Impl(RenderWorld& w) : world(w) {}

    const MeshProgram& Program(unsigned variant);
    const GpuMesh* Upload(const MeshPtr& mesh);
    void ReadBackVertices(Mesh& mesh, const GpuMesh& g);
    GLuint TextureId(const TexturePtr& texture);
    void BindInstanceAttributes(const GpuMesh& mesh, std::uint32_t instanceOffset);
    void SetPieceMatrices(GLint location, const MeshRenderer& posed);
    void UploadInstances();
    void GatherLights();
    void RenderCamera(Camera& camera, const RenderSettings& settings);
    void ShadowPass(Camera& camera, const RenderSettings& settings, float aspect);
    void DrawBatches(const Matrix4& viewProj, Vector3 cameraPos, const RenderSettings& settings, bool blendedPass);
    void DrawBillboards(const Matrix4& viewProj, Vector3 cameraPos, const RenderSettings& settings, Vector3 axisA,
                        Vector3 axisB, GLuint texture, float softness, bool additive);
    void MakeBatches(std::vector<DrawItem>& items, bool sortByDepth);
};

// Builds a variant at the first draw that needs it, so that draw waits for a compile. The flag
// bits become defines and the bits from kShoreShift up become the number in SHORES, which stays
// undefined for 0 shores. The program is put in use only when it was just built, so callers still
// have to call glUseProgram.
const MeshProgram& Renderer::Impl::Program(unsigned variant) {
    MeshProgram& p = programs[variant];
    if (p.id) return p;
    std::string defines;
    if (variant & kWater) defines += "#define WATER\n";
    if (variant & kUnlit) defines += "#define UNLIT\n";
    if (variant & kTextured) defines += "#define TEXTURED\n";
    if (variant & kShadows) defines += "#define SHADOWS\n";
    if (variant & kPieces) defines += "#define PIECES\n";
    if (const unsigned shores = variant >> kShoreShift) defines += "#define SHORES " + std::to_string(shores) + "\n";
    p.id = Link(Gl::kMeshVertex, Gl::kMeshFragment, defines, "mesh");
    auto u = [&](const char* name) { return glGetUniformLocation(p.id, name); };
    p.viewProj = u("uViewProj");
    p.shadowMatrix = u("uShadowMatrix");
    p.time = u("uTime");
    p.wave = u("uWave");
    p.tint = u("uTint");
    p.emission = u("uEmission");
    p.sunDir = u("uSunDir");
    p.sunColor = u("uSunColor");
    p.skyAmbient = u("uSkyAmbient");
    p.groundAmbient = u("uGroundAmbient");
    p.fogColor = u("uFogColor");
    p.fog = u("uFog");
    p.cameraPos = u("uCameraPos");
    p.foamColor = u("uFoamColor");
    p.shores = u("uShores");
    p.shoreRadius = u("uShoreRadius");
    p.texture = u("uTexture");
    p.shadowMap = u("uShadowMap");
    p.shadowStrength = u("uShadowStrength");
    p.shadowNormalOffset = u("uShadowNormalOffset");
    p.pieces = u("uPieces");
    glUseProgram(p.id);
    // The units never change for a program, so they are set once: the material's texture on 0 and
    // the shadow map on 1, where RenderCamera binds it. Left at the default, both samplers would
    // read unit 0.
    glUniform1i(p.texture, 0);
    glUniform1i(p.shadowMap, 1);
    return p;
}

// Returns the cached buffers when owner and version still match, otherwise fills them again under
// the same GL names. A change to a mesh shows only once Mesh::version differs. The mesh must not
// be null, and the pointer returned is good until ReleaseUnused erases the entry.
const GpuMesh* Renderer::Impl::Upload(const MeshPtr& mesh) {
    GpuMesh& g = meshes[mesh.get()];
    // The same address may now hold a new mesh: the weak owner tells.
    const bool stale = g.owner.lock() != mesh;
    if (g.vao && !stale && g.version == mesh->version) return &g;
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
    }
    g.owner = mesh;
    g.version = mesh->version;
    g.vertexCount = mesh->vertices.size();
    packed.resize(mesh->vertices.size());
    for (std::size_t i = 0; i < packed.size(); ++i) {
        const MeshVertex& v = mesh->vertices[i];
        packed[i] = {{v.position.x, v.position.y, v.position.z},
                     {v.normal.x, v.normal.y, v.normal.z},
                     {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                     {v.uv.x, v.uv.y}};
    }
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(packed.size() * sizeof(PackedVertex)), packed.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh->indices.size() * 4), mesh->indices.data(), GL_STATIC_DRAW);
    // The position starts at byte 0, the normal at 12, the colour at 24 and the uv at 28 of each
    // 36-byte vertex.
    constexpr GLsizei stride = sizeof(PackedVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(PackedVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(PackedVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(PackedVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(PackedVertex, uv)));
    // Attributes 4 to 7 are the four columns of the instance matrix and advance once per instance.
    // Only their switches are set here; the pointers wait for BindInstanceAttributes, since the
    // offset differs from batch to batch.
    for (GLuint i = 0; i < 4; ++i) {
        glEnableVertexAttribArray(4 + i);
        glVertexAttribDivisor(4 + i, 1);
    }
    if (!mesh->pieces.empty()) {
        if (!g.pieceBuffer) glGenBuffers(1, &g.pieceBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, g.pieceBuffer);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh->pieces.size()), mesh->pieces.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(8);
        // Not normalised, so piece number 3 reaches the shader as 3.0 and not as 3/255.
        glVertexAttribPointer(8, 1, GL_UNSIGNED_BYTE, GL_FALSE, 1, nullptr);
    } else {
        // The same VAO may have held a mesh with pieces before, whose attribute would still be on
        // and read a buffer of the wrong length.
        glDisableVertexAttribArray(8);
    }
    // The VAO records the index buffer, so it is unbound before other code binds an index buffer
    // of its own.
    glBindVertexArray(0);
    // Its maker made it to be let go (Mesh::releaseAfterUpload), and the mesh was not made const.
    if (mesh->releaseAfterUpload) std::vector<MeshVertex>().swap(const_cast<Mesh&>(*mesh).vertices);
    return &g;
}

// Null gives the white texel, which leaves a colour it is multiplied with unchanged. A hit touches
// no GL state; a miss uploads and leaves unit 0 active with the texture bound. Callers bind the
// returned id themselves either way.
GLuint Renderer::Impl::TextureId(const TexturePtr& texture) {
    if (!texture) return whiteTexture;
    GpuTexture& g = textures[texture.get()];
    const bool stale = g.owner.lock() != texture;
    if (g.id && !stale && g.version == texture->version()) return g.id;
    if (!g.id) glGenTextures(1, &g.id);
    g.owner = texture;
    g.version = texture->version();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, g.id);
    Gl::UploadTexture(*texture, 0, false);
    const GLint filter = texture->filterLinear ? GL_LINEAR : GL_NEAREST;
    // Neither GL_LINEAR nor GL_NEAREST reads mipmaps, so level 0 alone makes the texture complete;
    // GL's default minifying filter would need the whole chain.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return g.id;
}

// Restores the vertices that Upload let go, so that a renderer made later can upload the mesh
// again. Colours come back in steps of 1/255: 0.5 went up as 128 and returns as about 0.502, which
// packs to 128 again, so further trips lose nothing more. If the buffer cannot be mapped, the mesh
// keeps no vertices.
void Renderer::Impl::ReadBackVertices(Mesh& mesh, const GpuMesh& g) {
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    const GLsizeiptr bytes = GLsizeiptr(g.vertexCount * sizeof(PackedVertex));
    const auto* p = static_cast<const PackedVertex*>(glMapBufferRange(GL_ARRAY_BUFFER, 0, bytes, GL_MAP_READ_BIT));
    if (!p) {
        Log::Error("{}: cannot read the mesh back from the GPU", mesh.name);
        return;
    }
    mesh.vertices.resize(g.vertexCount);
    for (std::size_t i = 0; i < g.vertexCount; ++i) {
        const PackedVertex& v = p[i];
        mesh.vertices[i] = {{v.position[0], v.position[1], v.position[2]},
                            {v.normal[0], v.normal[1], v.normal[2]},
                            {v.color[0] / 255.0f, v.color[1] / 255.0f, v.color[2] / 255.0f, v.color[3] / 255.0f},
                            {v.uv[0], v.uv[1]}};
    }
    glUnmapBuffer(GL_ARRAY_BUFFER);
}

// OpenGL ES 3.0 draws take no base instance, so the batch's start goes into the attribute
// pointers: offset 10 begins at byte 640, with the columns at 640, 656, 672 and 688. The pointers
// are stored in the mesh's VAO, where another batch of the same mesh may have moved them, so this
// has to run before each draw.
void Renderer::Impl::BindInstanceAttributes(const GpuMesh& mesh, std::uint32_t instanceOffset) {
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    const std::size_t base = std::size_t(instanceOffset) * sizeof(Matrix4);
    for (GLuint i = 0; i < 4; ++i)
        glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, sizeof(Matrix4),
                              reinterpret_cast<void*>(base + i * sizeof(Vector4)));
}

// The program that owns the location must be in use. The matrices are uniforms and hold for a
// whole draw, which is why MakeBatches never merges items whose posed renderer differs.
void Renderer::Impl::SetPieceMatrices(GLint location, const MeshRenderer& posed) {
    // A piece switched off or gone collapses to a point: its triangles cover nothing.
    const auto& pieces = posed.pieces();
    // Pieces past Mesh::kMaxPieces are not sent, as the array of matrices has no room for them.
    const std::size_t n = std::min(pieces.size(), pieceMatrices.size());
    for (std::size_t i = 0; i < n; ++i) {
        const GameObject* o = pieces[i].Get();
        pieceMatrices[i] = o && o->activeInHierarchy() ? o->transform().localToWorld() : Matrix4(0.0f);
    }
    if (n) glUniformMatrix4fv(location, GLsizei(n), GL_FALSE, glm::value_ptr(pieceMatrices[0]));
}

// Sends all the matrices that MakeBatches collected, so it belongs after a pass's last MakeBatches
// and before its draws. Capacity at least doubles: with room for 100, a need of 130 makes it 200
// and a need of 500 makes it 500. Overwriting the buffer does not disturb draws already issued; GL
// lets them see the data they were issued with.
void Renderer::Impl::UploadInstances() {
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    const std::size_t bytes = instanceData.size() * sizeof(Matrix4);
    if (instanceData.size() > instanceCapacity) {
        instanceCapacity = std::max(instanceData.size(), instanceCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instanceCapacity * sizeof(Matrix4)), nullptr, GL_STREAM_DRAW);
    }
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), instanceData.data());
}

// The brightest directional light is the sun and the brightest light of any other type is the
// fill; the rest are not used. At equal intensity the one earlier in the list stays. Each falls
// back to its default separately, so a scene with just a sun still gets sky and ground light.
void Renderer::Impl::GatherLights() {
    const Light* sun = nullptr;
    const Light* fill = nullptr;
    for (const Light* l : world.lights()) {
        const Light*& slot = l->type == LightType::Directional ? sun : fill;
        if (!slot || l->intensity > slot->intensity) slot = l;
    }
    // Direction() is the way the light travels, and the shaders get the opposite, towards the sun.
    // A direction of zero length cannot be normalised.
    sunDir = -glm::normalize(sun ? sun->Direction() : kDefaultSunTravel);
    sunColor = sun ? Rgb(sun->color, sun->intensity) : Rgb(kDefaultSun);
    skyAmbient = fill ? Rgb(fill->color, fill->intensity) : Rgb(kDefaultSkyFill);
    groundAmbient = fill ? Rgb(fill->groundColor, fill->intensity) : Rgb(kDefaultGroundFill);
}

// Sorts the items, merges neighbours that differ only in matrix into one instanced draw, and
// appends to batches and instanceData, so that two lists can share an upload. Depth-sorted items
// merge only where equal ones already stand side by side, since their order matters more than the
// number of calls.
void Renderer::Impl::MakeBatches(std::vector<DrawItem>& items, bool sortByDepth) {
    if (sortByDepth) {
        // std::sort, not stable_sort: the latter takes a buffer each call. Ties fall back to submission order.
        std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
            const bool addA = a.material->blend == BlendMode::Additive, addB = b.material->blend == BlendMode::Additive;
            if (addA != addB) return addB;  // alpha-blended first, additive after
            if (a.depth != b.depth) return a.depth > b.depth;
            // The matrix index grows with each renderer collected, so it stands for the order of
            // submission.
            if (a.matrix != b.matrix) return a.matrix < b.matrix;
            return a.slot < b.slot;
        });
    } else {
        // The pointer keys only bring equal items together; which group comes first means nothing.
        // Depth is the last key, so the first item of a run is its nearest, and the batch sort
        // below can take that item's depth for the whole batch.
        std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
            if (a.slot != b.slot) return a.slot < b.slot;  // an opaque overlay after what it covers
            if (a.variant != b.variant) return a.variant < b.variant;
            if (a.material != b.material) return a.material < b.material;
            if (a.mesh != b.mesh) return a.mesh < b.mesh;
            if (a.posed != b.posed) return a.posed < b.posed;
            if (a.first != b.first) return a.first < b.first;
            return a.depth < b.depth;  // near first: cheaper on fill
        });
    }
    // Batches from an earlier call stay where they are; only those added by this call are sorted
    // below.
    const std::size_t firstBatch = batches.size();
    for (std::size_t i = 0; i < items.size();) {
        std::size_t j = i + 1;
        const DrawItem& a = items[i];
        while (j < items.size() && items[j].material == a.material && items[j].mesh == a.mesh &&
               items[j].first == a.first && items[j].count == a.count && items[j].water == a.water &&
               items[j].posed == a.posed)
            ++j;
        // An offset in matrices, not bytes. With 4 matrices already there and the first 3 items
        // alike, the batch gets offset 4 and count 3, and the next one starts at 7.
        const auto offset = std::uint32_t(instanceData.size());
        for (std::size_t k = i; k < j; ++k) instanceData.push_back(objectMatrices[items[k].matrix]);
        batches.push_back({&a, offset, std::uint32_t(j - i)});
        i = j;
    }
    if (!sortByDepth) {
        // Opaque batches near first, the water (the costliest pixels, under much of the rest) last: the depth
        // test then spares the pixels that something in front covers. Overlays still follow what they cover.
        std::sort(batches.begin() + std::ptrdiff_t(firstBatch), batches.end(), [](const Batch& a, const Batch& b) {
            if (a.item->slot != b.item->slot) return a.item->slot < b.item->slot;
            const bool waterA = a.item->variant & kWater, waterB = b.item->variant & kWater;
            if (waterA != waterB) return waterB;
            if (a.item->depth != b.item->depth) return a.item->depth < b.item->depth;
            return a.instanceOffset < b.instanceOffset;
        });
    }
}

// Walks the shared batch list and draws only the half asked for, so that the sky and the blob
// shadows can come between the two calls. The caller sets the depth test and turns blending on or
// off. Culling and, in the blended pass, the blend function and depth mask change per item and
// stay as the last item left them.
void Renderer::Impl::DrawBatches(const Matrix4& viewProj, Vector3 cameraPos, const RenderSettings& s,
                                 bool blendedPass) {
    const float time = float(shaderTime >= 0 ? shaderTime : Time::UnscaledNow());
    // 0 is no program, so the first batch sets the camera and light uniforms even if its program
    // is still bound, with the values of another camera.
    GLuint current = 0;
    for (const Batch& b : batches) {
        const DrawItem& item = *b.item;
        const bool isBlended = item.material->blend != BlendMode::Opaque;
        if (isBlended != blendedPass) continue;
        const MeshProgram& p = Program(item.variant);
        if (p.id != current) {
            current = p.id;
            glUseProgram(p.id);
            glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
            glUniformMatrix4fv(p.shadowMatrix, 1, GL_FALSE, glm::value_ptr(shadowMatrix));
            glUniform1f(p.time, time);
            glUniform3fv(p.sunDir, 1, glm::value_ptr(sunDir));
            glUniform3fv(p.sunColor, 1, glm::value_ptr(sunColor));
            glUniform3fv(p.skyAmbient, 1, glm::value_ptr(skyAmbient));
            glUniform3fv(p.groundAmbient, 1, glm::value_ptr(groundAmbient));
            glUniform3f(p.fogColor, s.skyHorizon.r, s.skyHorizon.g, s.skyHorizon.b);
            glUniform3fv(p.cameraPos, 1, glm::value_ptr(cameraPos));
            glUniform1f(p.shadowStrength, s.shadowStrength);
            // The offset grows with the texel: a light box of radius 256 has texels of 512 / 1024
            // = 0.5 world units, which makes it 0.75.
            glUniform1f(p.shadowNormalOffset, shadowTexel * 1.5f);
        }
        const Material& m = *item.material;
        const bool additive = m.blend == BlendMode::Additive;
        // With fog off both distances go in as 0. The third value tells the shader that the result
        // will be added to the picture.
        glUniform3f(p.fog, s.fog ? s.fogStart : 0, s.fog ? s.fogEnd : 0, additive ? 1.0f : 0.0f);
        glUniform4f(p.tint, m.tint.r, m.tint.g, m.tint.b, m.tint.a);
        glUniform3f(p.emission, m.emission.r, m.emission.g, m.emission.b);
        if (item.variant & kTextured) {
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, TextureId(m.texture));
        }
        if (item.variant & kWater) {
            // The name is looked up once for the whole run; a material without this colour gets a
            // warm off-white.
            static const unsigned kFoamId = Material::PropertyId("_FoamColor");
            const auto foamIt = m.colors.find(kFoamId);
            const Color foam = foamIt != m.colors.end() ? foamIt->second : Color{0.97f, 0.95f, 0.86f, 1};
            glUniform4f(p.foamColor, foam.r, foam.g, foam.b, foam.a);
            const Water* w = item.water;
            std::array<Vector4, Water::kMaxShores> shores{};
            std::array<float, Water::kMaxShores> radii{};
            int n = 0;
            if (w)
                for (std::size_t i = 0; i < w->shores.size() && i < Water::kMaxShores; ++i) {
                    // The chosen shores are packed to the front: mask 0b101 puts shores 0 and 2 in
                    // places 0 and 1 and leaves n at 2, the number that the variant's SHORES was
                    // built with.
                    if (!(item.shores & (1u << i))) continue;
                    const WaterShore& sh = w->shores[i];
                    shores[n] = {sh.center.x, sh.center.y, sh.halfSize.x, sh.halfSize.y};
                    radii[n++] = sh.radius;
                }
            if (n) {
                glUniform4fv(p.shores, n, glm::value_ptr(shores[0]));
                glUniform1fv(p.shoreRadius, n, radii.data());
            }
            // A water material on a renderer without a Water component gets waves of no height and
            // no speed, so it lies flat and still.
            if (w)
                glUniform4f(p.wave, w->waveHeight, w->waveLength, w->waveSpeed, w->foamWidth);
            else
                glUniform4f(p.wave, 0, 100, 0, 1);
        }
        if (m.doubleSided)
            glDisable(GL_CULL_FACE);
        else
            glEnable(GL_CULL_FACE);
        if (blendedPass) {
            // Alpha blending weighs colour by the source alpha but adds alpha itself in full: 0.5
            // drawn over an opaque 1 gives 0.5 + 1 x 0.5 = 1. With GL_SRC_ALPHA for both, the
            // framebuffer's alpha would drop to 0.75.
            if (additive)
                glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            else
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            // Alpha-blended water still writes depth, so particles below its surface, which are
            // drawn later, stay hidden. Other blended items write none, or they would cut holes in
            // see-through things drawn after them.
            glDepthMask(additive || !(item.variant & kWater) ? GL_FALSE : GL_TRUE);
        }
        if (item.posed) SetPieceMatrices(p.pieces, *item.posed);
        BindInstanceAttributes(*item.mesh, b.instanceOffset);
        // An item counts its start in indices and each index takes 4 bytes, so a first of 300
        // becomes byte offset 1200.
        glDrawElementsInstanced(GL_TRIANGLES, GLsizei(item.count), GL_UNSIGNED_INT,
                                reinterpret_cast<void*>(std::size_t(item.first) * 4), GLsizei(b.instanceCount));
        ++stats.drawCalls;
        stats.triangles += int(item.count / 3 * b.instanceCount);
    }
}

// Renders the depth of the opaque casters as the sun sees them and leaves shadowMatrix and
// shadowTexel for DrawBatches. It refills objectMatrices, opaque, batches and instanceData and
// changes the framebuffer, viewport, scissor and culling, so RenderCamera calls it before setting
// up its own.
void Renderer::Impl::ShadowPass(Camera& camera, const RenderSettings& s, float aspect) {
    // Fit the light's box around the slice of the view that shadows reach.
    const float reach = std::min(s.shadowDistance, camera.farClipPlane);
    // Ending the slice at the reach instead of the far plane gives a smaller box and so finer
    // texels. An orthographic camera keeps its whole depth range.
    Matrix4 slice = camera.projection == ProjectionType::Perspective
                        ? glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), aspect, camera.nearClipPlane, reach)
                        : camera.ProjectionMatrix(aspect);
    const Matrix4 inv = glm::inverse(slice * camera.ViewMatrix());
    Vector3 corners[8];
    Vector3 center{0, 0, 0};
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick a corner of the clip cube, whose depth runs from -1 to 1: i = 5 is
        // (1, -1, 1). Dividing by w afterwards undoes the perspective.
        Vector4 c = inv * Vector4(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1, 1);
        corners[i] = Vector3(c) / c.w;
        center += corners[i] / 8.0f;
    }
    // A sphere round the corners instead of a tight box: its size does not change as the camera
    // turns. Rounding up to a whole unit, 251.3 to 252, also keeps small float differences from
    // changing the texel size.
    float radius = 0;
    for (const auto& c : corners) radius = std::max(radius, glm::length(c - center));
    radius = std::ceil(radius);
    // lookAt crosses up with the view direction. With the sun almost overhead the two are nearly
    // parallel and the axes would collapse, so Z takes the place of Y.
    const Vector3 up = std::abs(sunDir.y) > 0.99f ? Vector3{0, 0, 1} : Vector3{0, 1, 0};
    const Matrix4 lightView = glm::lookAtLH(center + sunDir * (radius * 2), center, up);
    // The light's eye stands 2 radii from the centre and the box is 4 radii deep, so the sphere
    // fills depths of 1 to 3 radii. The radius left in front catches casters that stand between
    // the sun and the visible slice.
    const Matrix4 lightProj = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.0f, radius * 4);
    const Matrix4 lightViewProj = lightProj * lightView;
    shadowTexel = 2 * radius / kShadowMapSize;
    const Frustum lightFrustum(lightViewProj);
    const Vector3 eye = camera.transform().position();  // for far meshes: the picture's, not the light's

    objectMatrices.clear();
    opaque.clear();
    batches.clear();
    instanceData.clear();
    for (const MeshRenderer* r : world.renderers()) {
        if (!r->castShadows || !r->mesh() || !r->IsActiveAndEnabled()) continue;
        // Tested against the light's box and not the camera's view: an object off screen may still
        // throw its shadow into the picture.
        if (!lightFrustum.Intersects(r->WorldBounds())) continue;
        const MeshPtr& drawn = r->MeshAt(glm::distance(r->WorldBounds().center, eye));
        const GpuMesh* g = Upload(drawn);
        const auto matrix = std::uint32_t(objectMatrices.size());
        objectMatrices.push_back(r->transform().localToWorld());
        const Mesh& mesh = *drawn;
        const auto& mats = r->sharedMaterials();
        // Stops at the last submesh: further materials are overlays that cover the same triangles
        // again and would add no new depth.
        for (std::size_t i = 0; i < mats.size() && i < mesh.SubmeshCount(); ++i) {
            const Material* m = mats[i].get();
            if (!m || !m->castShadows || m->blend != BlendMode::Opaque || m->shading == ShadingMode::Water) continue;
            const std::uint32_t first = mesh.submeshStarts[i];
            const std::uint32_t end =
                i + 1 < mesh.SubmeshCount() ? mesh.submeshStarts[i + 1] : std::uint32_t(mesh.indices.size());
            const MeshRenderer* posed = r->pieces().empty() || mesh.pieces.empty() ? nullptr : r;
            if (end > first) opaque.push_back({m, g, nullptr, posed, first, end - first, matrix, 0, 0, 0, 0});
        }
    }
    // One material for all casters: batch by mesh and range only.
    for (auto& item : opaque) item.material = nullptr;
    // The materials are null here, which the sort without depth allows because it only compares
    // the pointers; the depth sort would read a blend mode through them.
    MakeBatches(opaque, false);
    UploadInstances();

    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    // glClear obeys the scissor box and the depth mask. A box left on would keep part of the old
    // map, and a closed mask, as the previous camera leaves it, would clear nothing.
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Both faces cast, so that a single sheet throws a shadow whichever side is turned to the sun.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths a little away from the light, more on steep slopes, so that a lit
    // surface does not shade itself in stripes.
    glPolygonOffset(2.0f, 4.0f);
    // Both programs get the light's matrix before the loop, which then switches between them only
    // when posed and plain batches alternate.
    glUseProgram(depthPiecesProgram);
    glUniformMatrix4fv(depthPiecesViewProj, 1, GL_FALSE, glm::value_ptr(lightViewProj));
    glUseProgram(depthProgram);
    glUniformMatrix4fv(depthViewProj, 1, GL_FALSE, glm::value_ptr(lightViewProj));
    GLuint current = depthProgram;
    for (const Batch& b : batches) {
        const GLuint program = b.item->posed ? depthPiecesProgram : depthProgram;
        if (program != current) glUseProgram(current = program);
        if (b.item->posed) SetPieceMatrices(depthPieces, *b.item->posed);
        BindInstanceAttributes(*b.item->mesh, b.instanceOffset);
        glDrawElementsInstanced(GL_TRIANGLES, GLsizei(b.item->count), GL_UNSIGNED_INT,
                                reinterpret_cast<void*>(std::size_t(b.item->first) * 4), GLsizei(b.instanceCount));
        ++stats.drawCalls;
        stats.triangles += int(b.item->count / 3 * b.instanceCount);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Clip space to texture space happens in the shader (x 0.5 + 0.5).
    shadowMatrix = lightViewProj;
}

// Draws the contents of billboards as instanced quads spanned by axisA and axisB: the world's X
// and Z lay blob shadows flat, and the camera's right and up turn particles towards the viewer.
// The caller must have turned blending on and depth writes off; only the blend function is chosen
// here. An empty list costs no call.
void Renderer::Impl::DrawBillboards(const Matrix4& viewProj, Vector3 cameraPos, const RenderSettings& s, Vector3 axisA,
                                    Vector3 axisB, GLuint texture, float softness, bool additive) {
    if (billboards.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, billboardVbo);
    if (billboards.size() > billboardCapacity) {
        billboardCapacity = std::max(billboards.size(), billboardCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(billboardCapacity * sizeof(BillboardInstance)), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(billboards.size() * sizeof(BillboardInstance)), billboards.data());
    glUseProgram(billboardProgram);
    glUniformMatrix4fv(bbViewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(bbAxisA, 1, glm::value_ptr(axisA));
    glUniform3fv(bbAxisB, 1, glm::value_ptr(axisB));
    // A texture of 0 means none: the shader is told so, and the white texel is bound to give the
    // sampler something complete.
    glUniform1i(bbTextured, texture ? 1 : 0);
    glUniform1f(bbSoftness, softness);
    glUniform3f(bbFogColor, s.skyHorizon.r, s.skyHorizon.g, s.skyHorizon.b);
    glUniform3f(bbFog, s.fog ? s.fogStart : 0, s.fog ? s.fogEnd : 0, additive ? 1.0f : 0.0f);
    glUniform3fv(bbCameraPos, 1, glm::value_ptr(cameraPos));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture ? texture : whiteTexture);
    if (additive)
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(billboardVao);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, GLsizei(billboards.size()));
    ++stats.drawCalls;
    stats.triangles += int(billboards.size() * 2);
}

// Draws one camera from start to end: shadow map, clear, opaque items, sky, blob shadows, blended
// items, particles. What comes after the opaque items tests against the depth they leave, so these
// steps cannot trade places freely.
void Renderer::Impl::RenderCamera(Camera& camera, const RenderSettings& s) {
    // A camera's rect is in fractions of the viewport: in a 1280 x 720 viewport at 0, 0, the rect
    // {0.5, 0, 0.5, 1} starts at x = 640 and is 640 x 720 pixels.
    const Rect cr{viewport.x + camera.rect.x * viewport.width, viewport.y + camera.rect.y * viewport.height,
                  camera.rect.width * viewport.width, camera.rect.height * viewport.height};
    const GLint vx = GLint(std::lround(cr.x)), vy = GLint(std::lround(cr.y));
    const GLsizei vw = GLsizei(std::lround(cr.width)), vh = GLsizei(std::lround(cr.height));
    // Also keeps the aspect on the next line from dividing by zero.
    if (vw <= 0 || vh <= 0) return;
    const float aspect = float(vw) / float(vh);
    const Matrix4 view = camera.ViewMatrix();
    const Matrix4 viewProj = camera.ProjectionMatrix(aspect) * view;
    const Frustum frustum(viewProj);
    const Vector3 cameraPos = camera.transform().position();
    const Vector3 forward = camera.transform().forward();

    // shadowFbo is 0 when the constructor found that a depth-only framebuffer does not work here.
    shadows = world.HighQuality() && shadowFbo;
    if (shadows && !shadowMapMade) {
        shadowMapMade = true;
        // The texture keeps its name and only gets larger storage, so the framebuffer attachment
        // made in the constructor still holds.
        glBindTexture(GL_TEXTURE_2D, shadowTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_INT, nullptr);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    if (shadows) ShadowPass(camera, s, aspect);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(vx, vy, vw, vh);
    glScissor(vx, vy, vw, vh);
    // glClear ignores the viewport but obeys the scissor box, so this is what keeps one camera's
    // clear out of another's part of the screen.
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    switch (camera.clearFlags) {
        // Neither touches colour. For Skybox the sky later fills the pixels that no opaque item
        // covered; for DepthOnly the picture of the cameras drawn before stays and this one draws
        // over it.
        case ClearFlags::Skybox:
        case ClearFlags::DepthOnly:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case ClearFlags::SolidColor:
            glClearColor(camera.backgroundColor.r, camera.backgroundColor.g, camera.backgroundColor.b, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case ClearFlags::Nothing:
            break;
    }

    // Collect what this camera sees.
    objectMatrices.clear();
    opaque.clear();
    blended.clear();
    for (const MeshRenderer* r : world.renderers()) {
        if (!r->mesh() || r->mesh()->indices.empty()) continue;
        const int layer = r->gameObject().layer();
        // The range is checked before the shift, because shifting a 32-bit value by a negative
        // number or by more than 31 is undefined.
        if (layer < 0 || layer > 31 || !(camera.cullingMask & (1u << layer))) continue;
        const Bounds& bounds = r->WorldBounds();
        // Tested afresh with the aspect of this camera's pixel rectangle, since RenderWorld's
        // visibility is one answer for all cameras together.
        if (!frustum.Intersects(bounds)) continue;
        ++stats.visibleRenderers;
        Water* const water = r->water();
        const std::vector<WaterPatch>* patches = water ? &water->Patches() : nullptr;  // before the upload
        // Water keeps its own mesh at any distance, because the patches are index ranges in that
        // mesh; other renderers take what MeshAt picks for the distance.
        const MeshPtr& drawn = water ? r->mesh() : r->MeshAt(glm::distance(bounds.center, cameraPos));
        // This may empty the vertices of a mesh marked releaseAfterUpload, so whatever reads them
        // has to run first. The indices stay, and the ranges below rely on them.
        const GpuMesh* g = Upload(drawn);
        const auto matrix = std::uint32_t(objectMatrices.size());
        objectMatrices.push_back(r->transform().localToWorld());
        // Measured along the view direction to the centre of the bounds. It can be negative while
        // part of a large object is still in view.
        const float depth = glm::dot(bounds.center - cameraPos, forward);
        const Mesh& mesh = *drawn;
        const auto& mats = r->sharedMaterials();
        for (std::size_t i = 0; i < mats.size(); ++i) {
            const Material* m = mats[i].get();
            if (!m) continue;
            // A wholly transparent tint draws nothing: skip the call (blinking overlays rest at alpha 0).
            if (m->blend != BlendMode::Opaque && m->tint.a <= 0 && m->shading != ShadingMode::Water) continue;
            // A material past the last submesh covers the whole mesh: with 1 submesh and 2
            // materials, the second is drawn over all of it as an overlay, with slot 1.
            std::uint32_t first = 0, end = std::uint32_t(mesh.indices.size());
            if (i < mesh.SubmeshCount()) {
                first = mesh.submeshStarts[i];
                end = i + 1 < mesh.SubmeshCount() ? mesh.submeshStarts[i + 1] : end;
            }
            if (end <= first) continue;
            unsigned variant = 0;
            if (m->shading == ShadingMode::Water) variant |= kWater;
            if (m->shading == ShadingMode::Unlit || m->shading == ShadingMode::Sky) variant |= kUnlit;
            if (m->texture) variant |= kTextured;
            // Unlit materials never get the shadow flag, so they use the same programs in either
            // quality.
            if (shadows && !(variant & kUnlit)) variant |= kShadows;
            // Both sides need pieces: a mesh without piece numbers for its vertices is placed by
            // the renderer's own matrix instead.
            const MeshRenderer* posed = r->pieces().empty() || mesh.pieces.empty() ? nullptr : r;
            if (posed) variant |= kPieces;
            auto& list = m->blend == BlendMode::Opaque ? opaque : blended;
            const Water* w = variant & kWater ? water : nullptr;
            // The patches divide up the mesh as a whole, so they are used only when this material
            // covers every index.
            if (w && !patches->empty() && first == 0 && end == mesh.indices.size()) {
                // Each patch with only the shores that reach it; open water without foam.
                for (const WaterPatch& patch : *patches) {
                    // Patch bounds are in the mesh's space and the frustum in the world's, hence
                    // the transform. Patches out of view cost no draw even when the rest of the
                    // water is seen.
                    if (!frustum.Intersects(patch.bounds.Transformed(objectMatrices[matrix]))) continue;
                    list.push_back({m, g, w, nullptr, patch.first, patch.count, matrix, depth,
                                    variant | unsigned(std::popcount(patch.shores)) << kShoreShift, std::uint32_t(i),
                                    patch.shores});
                }
                continue;
            }
            // Without patches every shore up to the limit is drawn: 3 shores give the mask (1 <<
            // 3) - 1 = 7 and add 3 << 5 = 96 to the variant. Items without a Water get 0 for both.
            const auto count = w ? unsigned(std::min<std::size_t>(w->shores.size(), Water::kMaxShores)) : 0u;
            list.push_back({m, g, w, posed, first, end - first, matrix, depth, variant | count << kShoreShift,
                            std::uint32_t(i), (1u << count) - 1});
        }
    }
    batches.clear();
    instanceData.clear();
    // Both lists are batched before the one upload. An upload for each would write from the start
    // of the buffer, and the second would replace the matrices of the first.
    MakeBatches(opaque, false);
    MakeBatches(blended, true);
    UploadInstances();

    if (shadows) {
        // Unit 0 is made active again afterwards, since the texture binding during the draws works
        // there.
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, shadowTexture);
        glActiveTexture(GL_TEXTURE0);
    }
    glEnable(GL_DEPTH_TEST);
    // Equal depth has to pass: an overlay draws the same triangles a second time, and the sky lies
    // at the far plane, where the cleared depth already is.
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);  // see Mesh::indices
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    DrawBatches(viewProj, cameraPos, s, false);

    // The sky lies on the far plane, after the opaque world: only the pixels that nothing covers are shaded.
    if (camera.clearFlags == ClearFlags::Skybox) {
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glDepthMask(GL_FALSE);
        glUseProgram(skyProgram);
        const Matrix4 inv = glm::inverse(viewProj);
        glUniformMatrix4fv(skyInvViewProj, 1, GL_FALSE, glm::value_ptr(inv));
        glUniform3f(skyTop, s.skyTop.r, s.skyTop.g, s.skyTop.b);
        glUniform3f(skyHorizon, s.skyHorizon.r, s.skyHorizon.g, s.skyHorizon.b);
        glUniform3f(skyBottom, s.skyBottom.r, s.skyBottom.g, s.skyBottom.b);
        glUniform3fv(skySunDir, 1, glm::value_ptr(sunDir));
        glUniform3fv(skySunColor, 1, glm::value_ptr(sunColor));
        // No vertex attributes are set up here: the sky's vertex shader can only build its
        // triangle from the vertex numbers.
        glBindVertexArray(emptyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++stats.drawCalls;
        ++stats.triangles;
    }

    // Blob shadows lie on the ground: after the opaque world, before anything see-through.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    if (!world.HighQuality()) {
        billboards.clear();
        for (const BlobShadow* b : world.blobShadows()) {
            const Transform& t = b->transform();
            // From radius to full width, scaled by the X axis alone: a radius of 1.5 at scale 2
            // gives a size of 6.
            const float size = b->radius * 2 * t.lossyScale().x;
            const Vector3 c = t.position() + Vector3{0, b->lift, 0};
            if (!frustum.Intersects({c, Vector3{size * 0.5f, 0.01f, size * 0.5f}})) continue;
            billboards.push_back({Vector4(c, size), Vector4(0, 0, 0, b->opacity)});
        }
        glEnable(GL_POLYGON_OFFSET_FILL);
        // A negative offset brings the discs slightly nearer to the camera in depth, so that they
        // win against the ground they lie on instead of flickering with it.
        glPolygonOffset(-1.0f, -2.0f);
        DrawBillboards(viewProj, cameraPos, s, {1, 0, 0}, {0, 0, 1}, 0, 0.15f, false);
        glDisable(GL_POLYGON_OFFSET_FILL);
    }

    glEnable(GL_BLEND);
    DrawBatches(viewProj, cameraPos, s, true);

    // Particles last, far systems first.
    glDisable(GL_CULL_FACE);
    // Blended water may have left depth writes on; particles that wrote depth would cut out the
    // ones drawn after them.
    glDepthMask(GL_FALSE);
    particleOrder.clear();
    // Systems without live particles are left out, and the mask of 31 keeps the shift within 32
    // bits whatever the layer.
    for (const ParticleSystem* p : world.particleSystems())
        if (p->ParticleCount() && camera.cullingMask & (1u << (p->gameObject().layer() & 31)))
            particleOrder.push_back(p);
    // Compares whole systems by their own position along the view. Particles inside a system are
    // drawn in the order it holds them.
    std::sort(particleOrder.begin(), particleOrder.end(), [&](const ParticleSystem* a, const ParticleSystem* b) {
        return glm::dot(a->transform().position() - cameraPos, forward) >
               glm::dot(b->transform().position() - cameraPos, forward);
    });
    const Vector3 right = camera.transform().right(), up = camera.transform().up();
    for (const ParticleSystem* p : particleOrder) {
        billboards.clear();
        for (const Particle& particle : p->particles()) {
            const Color c = p->CurrentColor(particle);
            billboards.push_back(
                {Vector4(p->WorldPosition(particle), p->CurrentSize(particle)), Vector4(c.r, c.g, c.b, c.a)});
        }
        stats.particles += int(billboards.size());
        DrawBillboards(viewProj, cameraPos, s, right, up, p->texture ? TextureId(p->texture) : 0, 0.0f,
                       p->blend == BlendMode::Additive);
    }
    glDisable(GL_SCISSOR_TEST);
}

// Needs a current GL context. The GL viewport in force becomes the first drawing area until
// SetViewport changes it. The programs with a fixed source are built here, while mesh variants
// wait for Program().
Renderer::Renderer(RenderWorld& world) : m_impl(std::make_unique<Impl>(world)) {
    g_current = this;
    Impl& d = *m_impl;
    GLint vp[4] = {0, 0, 1, 1};
    glGetIntegerv(GL_VIEWPORT, vp);
    d.viewport = {float(vp[0]), float(vp[1]), float(vp[2]), float(vp[3])};

    d.depthProgram = Link(Gl::kDepthVertex, Gl::kDepthFragment, "", "depth");
    d.depthViewProj = glGetUniformLocation(d.depthProgram, "uViewProj");
    d.depthPiecesProgram = Link(Gl::kDepthVertex, Gl::kDepthFragment, "#define PIECES\n", "depth of pieces");
    d.depthPiecesViewProj = glGetUniformLocation(d.depthPiecesProgram, "uViewProj");
    d.depthPieces = glGetUniformLocation(d.depthPiecesProgram, "uPieces");
    d.skyProgram = Link(Gl::kSkyVertex, Gl::kSkyFragment, "", "sky");
    auto sky = [&](const char* n) { return glGetUniformLocation(d.skyProgram, n); };
    d.skyInvViewProj = sky("uInvViewProj");
    d.skyTop = sky("uTop");
    d.skyHorizon = sky("uHorizon");
    d.skyBottom = sky("uBottom");
    d.skySunDir = sky("uSunDir");
    d.skySunColor = sky("uSunColor");
    d.billboardProgram = Link(Gl::kBillboardVertex, Gl::kBillboardFragment, "", "billboard");
    auto bb = [&](const char* n) { return glGetUniformLocation(d.billboardProgram, n); };
    d.bbViewProj = bb("uViewProj");
    d.bbAxisA = bb("uAxisA");
    d.bbAxisB = bb("uAxisB");
    d.bbTexture = bb("uTexture");
    d.bbTextured = bb("uTextured");
    d.bbSoftness = bb("uSoftness");
    d.bbFogColor = bb("uFogColor");
    d.bbFog = bb("uFog");
    d.bbCameraPos = bb("uCameraPos");
    glUseProgram(d.billboardProgram);
    glUniform1i(d.bbTexture, 0);

    glGenVertexArrays(1, &d.emptyVao);
    glGenBuffers(1, &d.instanceVbo);

    // Billboards: a unit quad strip plus per-instance centre/size and colour.
    glGenVertexArrays(1, &d.billboardVao);
    glGenBuffers(1, &d.quadVbo);
    glGenBuffers(1, &d.billboardVbo);
    glBindVertexArray(d.billboardVao);
    // In strip order: the first three corners make one triangle and the last three the other.
    constexpr float kQuad[8] = {-1, -1, 1, -1, -1, 1, 1, 1};
    glBindBuffer(GL_ARRAY_BUFFER, d.quadVbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof kQuad, kQuad, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    // These two attributes advance once per billboard, while the corner above advances per vertex.
    // The buffer has no storage yet; DrawBillboards allocates it under the same name, so the
    // pointers recorded here stay right.
    glBindBuffer(GL_ARRAY_BUFFER, d.billboardVbo);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(BillboardInstance), nullptr);
    glVertexAttribDivisor(1, 1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(BillboardInstance),
                          reinterpret_cast<void*>(sizeof(Vector4)));
    glVertexAttribDivisor(2, 1);
    glBindVertexArray(0);

    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &d.whiteTexture);
    glBindTexture(GL_TEXTURE_2D, d.whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter wants mipmaps; with only level 0 the texture would be
    // incomplete and would not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    // The shadow map's storage (4 MB) is made on the first HighQuality frame.
    glGenTextures(1, &d.shadowTexture);
    glBindTexture(GL_TEXTURE_2D, d.shadowTexture);
    // One texel is enough for the completeness check below, as long as the format is the one
    // RenderCamera allocates later.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, 1, 1, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A lookup returns the result of a comparison, 1 where the reference depth is no greater than
    // the stored one. With GL_LINEAR the results of neighbouring texels are blended, which softens
    // the edge; without the compare mode ES 3.0 does not filter depth textures linearly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &d.shadowFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, d.shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, d.shadowTexture, 0);
    const GLenum none = GL_NONE;
    // The framebuffer holds depth alone, so no colour output is written.
    glDrawBuffers(1, &none);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Warning("Shadow maps are not supported here; HighQuality draws without cast shadows");
        glDeleteFramebuffers(1, &d.shadowFbo);
        // With 0 here RenderCamera skips the shadow pass and no item gets the kShadows variant.
        d.shadowFbo = 0;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glUseProgram(0);
}

// The GL context must still be current: vertices are read back from the buffers, and this has to
// happen before those buffers are deleted.
Renderer::~Renderer() {
    Impl& d = *m_impl;
    for (auto& [mesh, g] : d.meshes) {
        // A released mesh that lives on had its only vertices here.
        if (const MeshPtr live = g.owner.lock(); live && live->releaseAfterUpload && live->vertices.empty())
            d.ReadBackVertices(const_cast<Mesh&>(*live), g);
        glDeleteVertexArrays(1, &g.vao);
        glDeleteBuffers(1, &g.vbo);
        glDeleteBuffers(1, &g.ibo);
        if (g.pieceBuffer) glDeleteBuffers(1, &g.pieceBuffer);
    }
    for (auto& [tex, g] : d.textures) glDeleteTextures(1, &g.id);
    for (auto& p : d.programs)
        if (p.id) glDeleteProgram(p.id);
    glDeleteProgram(d.depthProgram);
    glDeleteProgram(d.depthPiecesProgram);
    glDeleteProgram(d.skyProgram);
    glDeleteProgram(d.billboardProgram);
    glDeleteVertexArrays(1, &d.emptyVao);
    glDeleteVertexArrays(1, &d.billboardVao);
    const GLuint buffers[] = {d.instanceVbo, d.quadVbo, d.billboardVbo};
    glDeleteBuffers(3, buffers);
    glDeleteTextures(1, &d.whiteTexture);
    glDeleteTextures(1, &d.shadowTexture);
    if (d.shadowFbo) glDeleteFramebuffers(1, &d.shadowFbo);
    if (g_current == this) g_current = nullptr;
}

Renderer* Renderer::Current() {
    return g_current;
}

void Renderer::RunPhase(FramePhase phase) {
    if (phase == FramePhase::Draw) Render();
}

// Lights and settings are read once, so all cameras of a frame share them. The whole framebuffer
// is cleared first because a camera clears just its own rectangle, and with some clear flags no
// colour at all.
void Renderer::Render() {
    Impl& d = *m_impl;
    d.stats = {};
    d.GatherLights();
    const RenderSettings& s = RenderSettings::Active();

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // A clear obeys the scissor box and the colour and depth masks, so each is opened first; code
    // that drew since the last frame may have changed them.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    for (Camera* c : d.world.cameras()) d.RenderCamera(*c, s);

    // Leave tidy state for the 2D pass (see the header).
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(GLint(d.viewport.x), GLint(d.viewport.y), GLsizei(d.viewport.width), GLsizei(d.viewport.height));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glFrontFace(GL_CCW);
    glBlendFunc(GL_ONE, GL_ZERO);
    glUseProgram(0);
    // The VAO goes before the index buffer: while a mesh's VAO is bound, unbinding the index
    // buffer would remove it from that VAO, and the mesh would have no indices at its next draw.
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);

    // Comes after the cameras, when no batch needs the cached entries any longer.
    if (++d.frames % kReleaseEveryFrames == 0) ReleaseUnused();
}

// Render() uses it from the next frame on, while Capture() uses it at once.
void Renderer::SetViewport(Rect pixels) {
    m_impl->viewport = pixels;
}

Rect Renderer::viewport() const {
    return m_impl->viewport;
}

const RenderStats& Renderer::stats() const {
    return m_impl->stats;
}

// Zero or more holds the waves at that moment; a negative value goes back to the running clock.
void Renderer::SetShaderTime(double seconds) {
    m_impl->shaderTime = seconds;
}

// The rectangle starts at 0, 0 because the other overload adds the viewport's origin.
TexturePtr Renderer::Capture() const {
    const Rect v = m_impl->viewport;
    return Capture({0, 0, v.width, v.height});
}

// The rectangle is relative to the viewport's corner: with a viewport of {0, 60, 1280, 600},
// pixels at 10, 20 are read from 10, 80. The last two arguments are the viewport's far edges, here
// 1280 and 660. Fractions are cut off, not rounded.
TexturePtr Renderer::Capture(Rect pixels) const {
    const Rect v = m_impl->viewport;
    const int x = int(v.x + pixels.x), y = int(v.y + pixels.y);
    return Gl::ReadPixels(x, y, int(pixels.width), int(pixels.height), int(v.x + v.width), int(v.y + v.height));
}

// False when the capture gave no texture or the texture could not be saved.
bool Renderer::SavePng(const std::string& path) const {
    const TexturePtr t = Capture();
    return t && t->SavePng(path);
}

// Frees the GPU copies whose mesh or texture is gone. It must not run between collecting items and
// drawing them, since they point at these entries. An entry already refilled for a new object at
// the same address has a living owner again and stays.
void Renderer::ReleaseUnused() {
    Impl& d = *m_impl;
    for (auto it = d.meshes.begin(); it != d.meshes.end();) {
        if (it->second.owner.expired()) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            if (it->second.pieceBuffer) glDeleteBuffers(1, &it->second.pieceBuffer);
            // erase returns the next entry; the erased iterator itself can no longer be advanced.
            it = d.meshes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = d.textures.begin(); it != d.textures.end();) {
        if (it->second.owner.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = d.textures.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Engine
