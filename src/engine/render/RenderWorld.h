#pragma once
/// What there is to see: the cameras, renderers, lights, shadows, water and particle systems of the live
/// scenes, and the look settings. Holds no graphics state, so it runs in every host, drawn or not: in the
/// Animate phase it steps the particles and then computes which renderers a camera sees (IsVisible). The
/// Renderer draws what this holds. Components register in OnEnable and leave in OnDisable; with no
/// RenderWorld alive they simply stay unregistered.
#include <cstdint>
#include <vector>

#include "engine/scene/FrameLoop.h"

namespace Engine {

class Camera;
class MeshRenderer;
class Light;
class RenderSettings;
class BlobShadow;
class ParticleSystem;

class RenderWorld : public FrameSystem {
public:
    RenderWorld();
    ~RenderWorld() override;
    RenderWorld(const RenderWorld&) = delete;
    RenderWorld& operator=(const RenderWorld&) = delete;

    /// The last one made that is still alive; null when there is none.
    static RenderWorld* Current();

    /// Animate: particles step by the scaled frame time, then visibility is computed.
    void RunPhase(FramePhase phase) override;

    /// Steps every playing particle system by dt seconds.
    void SimulateParticles(float dt);
    /// Tests every enabled renderer against every enabled camera's frustum and culling mask and stores the
    /// answer that MeshRenderer::IsVisible reports. Pure maths; allocates nothing. The first eight cameras by
    /// depth count.
    void ComputeVisibility();

    /// Real cast shadows; otherwise each BlobShadow draws a soft disc. The game's quality setting.
    void SetHighQuality(bool on) { m_highQuality = on; }
    bool HighQuality() const { return m_highQuality; }

    /// Enabled cameras, lowest depth first (the order they draw in).
    const std::vector<Camera*>& cameras();
    const std::vector<MeshRenderer*>& renderers() const { return m_renderers; }
    const std::vector<Light*>& lights() const { return m_lights; }
    const std::vector<BlobShadow*>& blobShadows() const { return m_blobs; }
    const std::vector<ParticleSystem*>& particleSystems() const { return m_particles; }
    /// The most recently enabled settings, or null (the renderer then uses the defaults of RenderSettings).
    const RenderSettings* settings() const { return m_settings.empty() ? nullptr : m_settings.back(); }
    RenderSettings* settings() { return m_settings.empty() ? nullptr : m_settings.back(); }

    void Add(Camera& c);
    void Remove(Camera& c);
    void Add(MeshRenderer& r);
    void Remove(MeshRenderer& r);
    void Add(Light& l);
    void Remove(Light& l);
    void Add(RenderSettings& s);
    void Remove(RenderSettings& s);
    void Add(BlobShadow& b);
    void Remove(BlobShadow& b);
    void Add(ParticleSystem& p);
    void Remove(ParticleSystem& p);

private:
    std::vector<Camera*> m_cameras;
    std::vector<MeshRenderer*> m_renderers;
    std::vector<Light*> m_lights;
    std::vector<RenderSettings*> m_settings;
    std::vector<BlobShadow*> m_blobs;
    std::vector<ParticleSystem*> m_particles;
    bool m_highQuality = false;
};

}  // namespace Engine
