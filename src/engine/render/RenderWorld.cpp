/*
 * Keeps lists of borrowed pointers to the live render components and, once a frame in the Animate
 * phase, steps the particles and then works out which renderers some camera sees. Components go in
 * and out through Add and Remove, so an entry must leave before its object dies. Cameras and
 * settings keep their order because it decides drawing and which look applies; a removal may
 * reshuffle the other lists.
 */
#include "engine/render/RenderWorld.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {
RenderWorld* g_current = nullptr;

// A second Add of the same item changes nothing, so one Remove is enough to undo both.
template <typename T>
void AddOnce(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}
/// Keeps order (cameras and settings depend on it).
template <typename T>
void RemoveOrdered(std::vector<T*>& list, T& item) {
    list.erase(std::remove(list.begin(), list.end(), &item), list.end());
}
// Fills the gap with the last entry instead of shifting the rest, so order is lost; an item not in
// the list is ignored.
template <typename T>
void SwapRemove(std::vector<T*>& list, T& item) {
    auto it = std::find(list.begin(), list.end(), &item);
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
}
}  // namespace

RenderWorld::RenderWorld() {
    g_current = this;
}

RenderWorld::~RenderWorld() {
    // An older world that dies after a newer one was made leaves the newer one current.
    if (g_current == this) g_current = nullptr;
}

RenderWorld* RenderWorld::Current() {
    return g_current;
}

void RenderWorld::RunPhase(FramePhase phase) {
    if (phase != FramePhase::Animate) return;
    SimulateParticles(Time::Delta());
    ComputeVisibility();
}

void RenderWorld::SimulateParticles(float dt) {
    for (ParticleSystem* p : m_particles) p->Simulate(dt);
}

void RenderWorld::ComputeVisibility() {
    // Sorted by depth first, so the limit below drops the cameras that draw last.
    const auto& cams = cameras();
    // Frustums are built once per camera; the renderers' bounds are cached by transform version.
    constexpr std::size_t kMaxCameras = 8;
    Frustum frustums[kMaxCameras];
    std::uint32_t masks[kMaxCameras];
    const std::size_t n = std::min(cams.size(), kMaxCameras);
    for (std::size_t i = 0; i < n; ++i) {
        frustums[i] = cams[i]->ViewFrustum();
        masks[i] = cams[i]->cullingMask;
    }
    for (MeshRenderer* r : m_renderers) {
        r->m_visible = false;
        if (!r->mesh()) continue;
        const int layer = r->gameObject().layer();
        // A layer outside 0 to 31 gets no bit, so no camera sees it; layer 3 gives 8.
        const std::uint32_t bit = layer >= 0 && layer < 32 ? 1u << layer : 0;
        const Bounds& b = r->WorldBounds();
        for (std::size_t i = 0; i < n && !r->m_visible; ++i)
            if ((masks[i] & bit) && frustums[i].Intersects(b)) r->m_visible = true;
    }
}

const std::vector<Camera*>& RenderWorld::cameras() {
    // Depth may change at any time; a handful of cameras sorts in place without allocating. Equal depths keep
    // the order they were enabled in.
    for (std::size_t i = 1; i < m_cameras.size(); ++i)
        for (std::size_t j = i; j > 0 && m_cameras[j]->depth < m_cameras[j - 1]->depth; --j)
            std::swap(m_cameras[j], m_cameras[j - 1]);
    return m_cameras;
}

void RenderWorld::Add(Camera& c) {
    AddOnce(m_cameras, c);
}
void RenderWorld::Remove(Camera& c) {
    RemoveOrdered(m_cameras, c);
}
void RenderWorld::Add(MeshRenderer& r) {
    AddOnce(m_renderers, r);
}
void RenderWorld::Remove(MeshRenderer& r) {
    SwapRemove(m_renderers, r);
}
void RenderWorld::Add(Light& l) {
    AddOnce(m_lights, l);
}
void RenderWorld::Remove(Light& l) {
    SwapRemove(m_lights, l);
}
void RenderWorld::Add(RenderSettings& s) {
    // Taken out first so that adding it again moves it to the back, where settings() looks.
    RemoveOrdered(m_settings, s);
    m_settings.push_back(&s);
}
void RenderWorld::Remove(RenderSettings& s) {
    RemoveOrdered(m_settings, s);
}
void RenderWorld::Add(BlobShadow& b) {
    AddOnce(m_blobs, b);
}
void RenderWorld::Remove(BlobShadow& b) {
    SwapRemove(m_blobs, b);
}
void RenderWorld::Add(ParticleSystem& p) {
    AddOnce(m_particles, p);
}
void RenderWorld::Remove(ParticleSystem& p) {
    SwapRemove(m_particles, p);
}

}  // namespace Engine
