#pragma once
/// Draws the canvases after the 3D pass (the Draw phase, added after the 3D renderer): lays them out,
/// gathers each widget's triangles into one vertex buffer in draw order and issues one draw per run of
/// widgets that share a texture and a clip rectangle; the immediate-mode buttons come last, over everything.
/// Needs the GL ES 3 context current; uploads a texture
/// on first use and again when its pixels changed.
#include <memory>

#include "engine/scene/FrameLoop.h"

namespace Engine {

class WidgetSystem;

class WidgetRenderer : public FrameSystem {
public:
    explicit WidgetRenderer(WidgetSystem& system);
    ~WidgetRenderer() override;
    WidgetRenderer(const WidgetRenderer&) = delete;
    WidgetRenderer& operator=(const WidgetRenderer&) = delete;

    void RunPhase(FramePhase phase) override;
    /// Lays out and draws every canvas into the current viewport.
    void Draw();
    /// Draw calls of the last Draw.
    int drawCalls() const;

private:
    struct Impl;
    WidgetSystem& m_system;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace Engine
