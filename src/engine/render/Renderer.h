#pragma once
/// Draws the RenderWorld with OpenGL ES 3.0 in the Draw phase: for each camera (lowest depth first) the
/// gradient sky, opaque meshes batched by mesh and material (instanced), the water, blob shadows, transparent
/// meshes back to front, then additive meshes and particles. Real shadows from the sun in HighQuality.
/// Culling is the same test as RenderWorld::ComputeVisibility, per camera.
///
/// Needs a current ES 3 context (a GraphicsDevice) for its whole life. GL state left after Render(), for
/// the 2D pass that follows in the same context: framebuffer 0 bound; viewport = the picture rect; depth test,
/// blending (func ONE, ZERO), face culling (front CCW), scissor and polygon offset
/// disabled; depth func LESS; depth writes on; colour writes on; program 0,
/// vertex array 0, array and element buffers 0; texture unit 0 active with no texture bound on it (unit 1
/// may hold the shadow map); pixel unpack alignment 4.
#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/FrameLoop.h"

namespace Engine {

class RenderWorld;

/// Counts of the last Render(), all cameras together.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int visibleRenderers = 0;  ///< Renderers that passed culling, summed over cameras.
    int particles = 0;
};

class Renderer : public FrameSystem {
public:
    /// Builds the programs; call with the context current. Errors in the programs are logged.
    explicit Renderer(RenderWorld& world);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    static Renderer* Current();

    /// Draw: Render().
    void RunPhase(FramePhase phase) override;
    void Render();

    /// The picture's rect in drawable pixels (the 9:16 letterbox in a wider window); the rest is cleared
    /// black. By default the viewport the context had at construction.
    void SetViewport(Rect pixels);
    Rect viewport() const;

    const RenderStats& stats() const;
    /// Seconds of the water's motion; by default real time, so the sea moves under a paused game's screens.
    void SetShaderTime(double seconds);

    /// The picture of the last frame drawn (read back before Present: from the Draw phase to the end of the
    /// frame). A rect in picture pixels from the bottom left; none: the whole picture.
    TexturePtr Capture() const;
    TexturePtr Capture(Rect pixels) const;
    bool SavePng(const std::string& path) const;

    /// GPU copies of meshes and textures whose owners are gone are released; runs by itself now and then.
    void ReleaseUnused();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace Engine
