/*
 * Turns the laid-out canvases into GL draws. RunPhase passes the Draw phase on to Draw, which runs
 * the layout, has Impl::Gather rebuild the CPU-side vertices, indices and batches, uploads the
 * pictures, copies both arrays into buffers that only grow, and walks the batches in order. Depth
 * testing is off, so the order in those arrays alone decides what covers what. Impl owns the GL
 * objects, so it has to be built and destroyed with the context current.
 */
#include "engine/widgets/WidgetRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlPixels.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Font.h"
#include "engine/widgets/ImmediateGui.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetSystem.h"

namespace Engine {

namespace {
// Positions arrive in clip space because Gather does the whole transform on the CPU; that lets
// widgets with different matrices share one draw.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = vec4(aPosition, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";
// The product leaves here without being premultiplied, since the blend factors in Draw multiply by
// the source alpha themselves.
constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 outColor;
void main() {
    outColor = texture(uTexture, vUv) * vColor;
}
)";

// 20 bytes: four floats, then four colour bytes that reach the shader normalised, 255 as 1.0. The
// field order and types are tied to the attribute pointers set in Impl's constructor, so change
// both together.
struct GpuVertex {
    float x, y, u, v;
    std::uint8_t r, g, b, a;
};

// A compile error is logged, not thrown; the shader name is returned either way and the caller
// deletes it after linking.
GLuint Compile(GLenum type, const char* source) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::Error("Widget shader does not compile: {}", log);
    }
    return s;
}
}  // namespace

struct WidgetRenderer::Impl {
    // The weak pointer tells a living picture from a dead one whose address was reused, without
    // the cache keeping pictures alive. The version and size describe what the GL copy holds, not
    // what the picture has now.
    struct GpuTexture {
        std::weak_ptr<Texture> source;
        GLuint id = 0;
        unsigned version = 0;
        int width = 0, height = 0;
    };
    // One draw call: count indices from first on, under one texture and scissor. The texture
    // pointer owns nothing and serves as the key into textures.
    struct Batch {
        const Texture* texture;
        bool clipped;
        int sx, sy, sw, sh;  // scissor, viewport pixels
        std::uint32_t first, count;
    };
    GLuint program = 0, vao = 0, vbo = 0, ibo = 0;
    GLint textureUniform = -1;
    std::unordered_map<const Texture*, GpuTexture> textures;
    std::vector<GpuVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    WidgetGeometry guiFaces, guiLabels;
    std::size_t vboCapacity = 0, iboCapacity = 0;
    int drawCalls = 0;

    Impl() {
        program = glCreateProgram();
        GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader), fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
        glAttachShader(program, vs);
        glAttachShader(program, fs);
        glLinkProgram(program);
        // Attached shaders are only flagged for deletion here; GL frees them along with the
        // program.
        glDeleteShader(vs);
        glDeleteShader(fs);
        textureUniform = glGetUniformLocation(program, "uTexture");
        glGenVertexArrays(1, &vao);
        glGenBuffers(1, &vbo);
        glGenBuffers(1, &ibo);
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        // The vertex array object records this index buffer binding, and each attribute pointer
        // below captures the vertex buffer bound when it is called. Hence the vertex array is
        // bound first and the vertex buffer before the pointers.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                              reinterpret_cast<void*>(offsetof(GpuVertex, u)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GpuVertex),
                              reinterpret_cast<void*>(offsetof(GpuVertex, r)));
        glBindVertexArray(0);
        vertices.reserve(16384);
        indices.reserve(24576);
        batches.reserve(256);
    }
    ~Impl() {
        // A picture that lives on (an atlas, the font's) may have had its only copy here.
        for (auto& [_, t] : textures) {
            // Takes the GL texture's name, so it has to run before the delete below; a picture
            // nobody holds any more is skipped.
            if (const TexturePtr tex = t.source.lock()) Gl::RestoreReleased(*tex, t.id);
            glDeleteTextures(1, &t.id);
        }
        glDeleteBuffers(1, &vbo);
        glDeleteBuffers(1, &ibo);
        glDeleteVertexArrays(1, &vao);
        glDeleteProgram(program);
    }

    // Returns the GL texture for a picture, sending pixels only when the cached version differs
    // from the picture's. Entries are keyed by address, so the weak pointer has to confirm that
    // the entry still belongs to this very picture. Leaves the texture bound.
    GLuint Upload(const TexturePtr& tex) {
        GpuTexture& g = textures[tex.get()];
        const bool same = !g.source.expired() && g.source.lock() == tex;
        if (!same) g.version = 0;  // a new picture where an old one lived
        if (!g.id) glGenTextures(1, &g.id);
        glBindTexture(GL_TEXTURE_2D, g.id);
        if (g.version != tex->version()) {
            // g.version must still hold the old version during this call, so the cached fields are
            // updated only afterwards. The last argument is true only when the GL storage was made
            // for this same picture at its present size.
            Gl::UploadTexture(*tex, g.version, same && g.width == tex->width() && g.height == tex->height());
            const GLint filter = tex->filterLinear ? GL_LINEAR : GL_NEAREST;
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            g.source = tex;
            g.version = tex->version();
            g.width = tex->width();
            g.height = tex->height();
        }
        return g.id;
    }

    void DropDeadTextures() {
        for (auto it = textures.begin(); it != textures.end();)
            if (it->second.source.expired()) {
                // erase returns the next iterator, so only the branch that keeps an entry advances
                // by itself.
                glDeleteTextures(1, &it->second.id);
                it = textures.erase(it);
            } else {
                ++it;
            }
    }

    // Rebuilds the arrays from nothing, so Draw can run it twice in one frame. Clearing a vector
    // keeps its capacity, which spares allocations once the sizes settle.
    void Gather(WidgetSystem& system, const GLint viewport[4]) {
        vertices.clear();
        indices.clear();
        batches.clear();
        for (Canvas* canvas : system.canvases()) {
            const Vector2 screen = canvas->screenSize();
            // Layout pixels and viewport pixels may differ: with a screen 1000 wide and a viewport
            // 500 wide the factor is 0.5, and a clip edge at 300 lands at 150.
            const Vector2 toViewport{viewport[2] / screen.x, viewport[3] / screen.y};
            for (Widget* w : canvas->drawList()) {
                const TexturePtr& tex = w->texture();
                if (!tex) continue;
                RectTransform& rt = w->rectTransform();
                const float alpha = rt.worldAlpha();
                // Tested before Geometry() is called, so a fully faded widget is not asked for its
                // triangles.
                if (alpha <= 0) continue;
                const WidgetGeometry& geo = w->Geometry();
                if (geo.indices.empty()) continue;
                Batch key{tex.get(), rt.clipped(), 0, 0, 0, 0, static_cast<std::uint32_t>(indices.size()), 0};
                if (key.clipped) {
                    const Vector2 a = canvas->CanvasToScreen(rt.clipRect().min) * toViewport;
                    const Vector2 b = canvas->CanvasToScreen(rt.clipRect().max) * toViewport;
                    key.sx = viewport[0] + static_cast<int>(std::floor(a.x));
                    key.sy = viewport[1] + static_cast<int>(std::floor(a.y));
                    // The size is measured from the floored corner, so the scissor covers partly
                    // touched pixels on both sides: edges at 10.6 and 20.2 give a start of 10 and
                    // a width of ceil(10.2) = 11, reaching 21.
                    key.sw = static_cast<int>(std::ceil(b.x - std::floor(a.x)));
                    key.sh = static_cast<int>(std::ceil(b.y - std::floor(a.y)));
                }
                // Only the last batch is a candidate, because joining an earlier one would change
                // the draw order: textures A, B, A make three batches. Scissor values count only
                // for clipped widgets.
                if (batches.empty() || batches.back().texture != key.texture || batches.back().clipped != key.clipped ||
                    (key.clipped && (batches.back().sx != key.sx || batches.back().sy != key.sy ||
                                     batches.back().sw != key.sw || batches.back().sh != key.sh)))
                    batches.push_back(key);
                // A widget's indices count from its own first vertex. With 8 vertices already
                // gathered, its index 2 becomes 10, so the base is read before its vertices are
                // added.
                const auto base = static_cast<std::uint32_t>(vertices.size());
                const Matrix4& m = rt.canvasMatrix();
                // Canvas units run from the centre of the screen, so no offset is needed: at scale
                // factor 2 on a screen 1000 wide, x = 250 becomes 250 * 4 / 1000 = 1, the right
                // edge.
                const float sx = 2 * canvas->scaleFactor() / screen.x, sy = 2 * canvas->scaleFactor() / screen.y;
                for (const WidgetVertex& v : geo.vertices) {
                    const Vector4 c = m * Vector4(v.position, 0, 1);
                    // The inherited alpha goes into the vertex instead of a uniform, so widgets at
                    // different fades still share a batch: 200 at alpha 0.5 is stored as 100.
                    vertices.push_back({c.x * sx, c.y * sy, v.uv.x, v.uv.y, v.r, v.g, v.b,
                                        static_cast<std::uint8_t>(std::lround(float(v.a) * alpha))});
                }
                for (std::uint32_t i : geo.indices) indices.push_back(base + i);
                batches.back().count += static_cast<std::uint32_t>(geo.indices.size());
            }
        }
        GatherGui(system.gui());
    }

    /// The immediate-mode buttons, unclipped, from pixels of the picture the passes ran for.
    void GatherGui(ImmediateGui& gui) {
        // Unlike canvas positions, these are pixels counted from the screen's corner, hence the -1
        // below: on a screen 800 wide, x = 600 becomes 0.5.
        if (!gui.buttonCount()) return;
        const Vector2 screen = gui.screenSize();
        if (screen.x <= 0 || screen.y <= 0) return;
        gui.Fill(guiFaces, guiLabels);
        auto append = [&](const Texture* tex, const WidgetGeometry& geo) {
            if (!tex || geo.indices.empty()) return;
            if (batches.empty() || batches.back().texture != tex || batches.back().clipped)
                batches.push_back({tex, false, 0, 0, 0, 0, static_cast<std::uint32_t>(indices.size()), 0});
            const auto base = static_cast<std::uint32_t>(vertices.size());
            for (const WidgetVertex& v : geo.vertices)
                vertices.push_back({v.position.x * 2 / screen.x - 1, v.position.y * 2 / screen.y - 1, v.uv.x, v.uv.y,
                                    v.r, v.g, v.b, v.a});
            for (std::uint32_t i : geo.indices) indices.push_back(base + i);
            batches.back().count += static_cast<std::uint32_t>(geo.indices.size());
        };
        // Faces go in before labels, so the text is drawn over its button.
        append(gui.flatTexture().get(), guiFaces);
        if (const FontPtr font = Font::Default()) append(font->texture().get(), guiLabels);
    }
};

WidgetRenderer::WidgetRenderer(WidgetSystem& system) : m_system(system), m_impl(std::make_unique<Impl>()) {}
WidgetRenderer::~WidgetRenderer() = default;

void WidgetRenderer::RunPhase(FramePhase phase) {
    if (phase == FramePhase::Draw) Draw();
}

int WidgetRenderer::drawCalls() const {
    return m_impl->drawCalls;
}

void WidgetRenderer::Draw() {
    Impl& d = *m_impl;
    m_system.Layout();
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    // Filling a label can reset the glyph atlas, leaving labels gathered earlier with outdated
    // uvs. The count is therefore read before gathering, and a change discards the first result.
    const unsigned resets = Font::AtlasResets();
    d.Gather(m_system, viewport);
    if (Font::AtlasResets() != resets) d.Gather(m_system, viewport);  // glyphs moved while gathering
    // Cleared ahead of the early return, so a frame with nothing to draw reports 0.
    d.drawCalls = 0;
    if (d.indices.empty()) return;

    // Upload the textures first: a batch keeps only the raw pointer, the widgets hold the pictures.
    for (Canvas* canvas : m_system.canvases())
        for (Widget* w : canvas->drawList())
            if (const TexturePtr& t = w->texture()) d.Upload(t);
    // The immediate-mode batches use pictures that no widget in the draw lists need have, so they
    // are uploaded separately. The batch loop looks up its GL names in the same map.
    if (m_system.gui().buttonCount()) {
        d.Upload(m_system.gui().flatTexture());
        if (const FontPtr font = Font::Default()) d.Upload(font->texture());
    }

    glBindVertexArray(d.vao);
    glBindBuffer(GL_ARRAY_BUFFER, d.vbo);
    const std::size_t vbytes = d.vertices.size() * sizeof(GpuVertex);
    if (vbytes > d.vboCapacity) {
        // Growing to twice the need keeps reallocations rare: 1000 vertices take 20000 bytes and
        // reserve 40000, so the buffer is kept until a frame passes 2000 vertices.
        d.vboCapacity = vbytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(d.vboCapacity), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vbytes), d.vertices.data());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, d.ibo);
    const std::size_t ibytes = d.indices.size() * sizeof(std::uint32_t);
    if (ibytes > d.iboCapacity) {
        d.iboCapacity = ibytes * 2;
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(d.iboCapacity), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ibytes), d.indices.data());

    glUseProgram(d.program);
    glUniform1i(d.textureUniform, 0);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target's coverage builds up properly: 0.5 drawn over
    // an opaque 1 gives 0.5 + 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Impl::Batch& b : d.batches) {
        glBindTexture(GL_TEXTURE_2D, d.textures[b.texture].id);
        if (b.clipped) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(b.sx, b.sy, std::max(0, b.sw), std::max(0, b.sh));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // With an index buffer bound, the last argument is a byte offset: first = 6 means 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<std::uintptr_t>(b.first) * sizeof(std::uint32_t)));
        ++d.drawCalls;
    }
    // glClear obeys both the scissor and the depth mask, so leaving either set would spoil a later
    // clear.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    // Runs after the draws, when no batch needs the GL names any more.
    d.DropDeadTextures();
}

}  // namespace Engine
