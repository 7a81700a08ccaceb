/*
 * Builds the engine's parts, wires them into the frame loop and steps that loop with the frames a
 * host supplies. The constructor sets the process-wide current preferences and phone services,
 * seeds the random source, registers components and then adds the systems phase by phase. Drawing
 * is separate: until EnableDrawing has run, the drawing calls do nothing and renderStats() is
 * null. Run repeats NextFrame, RunFrame and EndFrame until the host reports quit, then commits the
 * preferences. All parts live in one Parts object, whose member order fixes the order of
 * construction and destruction.
 */
#include "engine/platform/EngineRuntime.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/RegisterAnimationComponents.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RegisterAssetsComponents.h"
#include "engine/assets/RenderBinding.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RegisterAudioComponents.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RegisterPhysicsComponents.h"
#include "engine/platform/PhoneServices.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsCommitSystem.h"
#include "engine/widgets/RegisterWidgetComponents.h"
#include "engine/widgets/WidgetRenderer.h"
#include "engine/widgets/WidgetSystem.h"

namespace Engine {

namespace {
/// Lets the GPU copies of what only the last scene used go as soon as the next scene is in, before that one
/// uploads its own: otherwise both scenes' meshes would be held until the renderer's next periodic release.
class ReleaseAfterSwap final : public FrameSystem {
public:
    ReleaseAfterSwap(const World& world, Renderer& renderer) : m_world(world), m_renderer(renderer) {}
    void RunPhase(FramePhase) override {
        // Comparing with the last count seen means that several swaps between two draws cost one
        // release, and a draw without a swap costs none.
        if (m_world.swaps() == m_seen) return;
        m_seen = m_world.swaps();
        m_renderer.ReleaseUnused();
    }

private:
    const World& m_world;
    Renderer& m_renderer;
    // If swaps() is already past 0 when drawing is enabled, the first draw releases once.
    unsigned m_seen = 0;
};
}  // namespace

struct EngineRuntime::Parts {
    // Declared so that the world goes first: its components leave a live audio system and may still write
    // preferences while they are destroyed.
    std::unique_ptr<Prefs> prefs;
    // Borrowed from the host, so it has to outlive the runtime: the destructor still uses it.
    PhoneServices& phone;
    AudioSystem audio;
    PhysicsWorld physics;
    AnimationSystem animation;
    RenderWorld renderWorld;
    WidgetSystem widgets;
    // The three drawing parts stay null until EnableDrawing; renderer is the one tested to know
    // whether drawing is on.
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<WidgetRenderer> widgetRenderer;
    std::unique_ptr<ReleaseAfterSwap> releaseAfterSwap;
    World world;
    // Refers to world, so it is declared after it and destroyed before it.
    FrameLoop loop{world};
    PrefsCommitSystem commit;

    // commit refers to the Prefs object that prefs owns. prefs is declared first, so it is already
    // set when commit is built; it must not be null.
    Parts(std::unique_ptr<Prefs> p, PhoneServices& services, bool openAudio)
        : prefs(std::move(p)), phone(services), audio(openAudio), commit(*prefs) {}
};

EngineRuntime::EngineRuntime(std::unique_ptr<Prefs> prefs, PhoneServices& phone, std::uint64_t seed, bool openAudio)
    : m(std::make_unique<Parts>(std::move(prefs), phone, openAudio)) {
    // The parts already exist here, but no component does, so whatever a scene creates later finds
    // the current preferences and phone services in place.
    Prefs::SetCurrent(m->prefs.get());
    PhoneServices::SetCurrent(&phone);
    Random::Seed(seed);
    // The engine's own components, once per process: a second runtime (tests) finds them there.
    ComponentRegistry& registry = ComponentRegistry::Global();
    // One name stands for its whole group: if "Model" is registered, the asset components are
    // taken as present and the group is skipped. The same goes for each line below.
    if (!registry.Contains("Model")) RegisterAssetsComponents(registry);
    if (!registry.Contains("AudioSource")) RegisterAudioComponents(registry);
    if (!registry.Contains("Rigidbody")) RegisterPhysicsComponents(registry);
    if (!registry.Contains("MeshRenderer")) RegisterRenderComponents(registry);
    if (!registry.Contains("Animator")) RegisterAnimationComponents(registry);
    if (!registry.Contains("Canvas")) RegisterWidgetComponents(registry);
    InstallRenderBinding();
    InstallSceneLoader(m->world);
    // Without the file, physics keeps the settings it was constructed with.
    if (Resources::Exists(PhysicsWorld::kConfigPath)) m->physics.LoadConfig();
    // The road of one frame (FrameLoop): input, physics, updates, animation and looks, drawing, commit.
    m->loop.AddSystem(FramePhase::Input, phone);
    // The widgets run in two phases, here for input and again under Animate, so their RunPhase is
    // entered twice a frame.
    m->loop.AddSystem(FramePhase::Input, m->widgets);
    m->loop.AddSystem(FramePhase::Physics, m->physics);
    m->loop.AddSystem(FramePhase::Animate, m->animation);
    m->loop.AddSystem(FramePhase::Animate, m->renderWorld);
    m->loop.AddSystem(FramePhase::Animate, m->widgets);
    m->loop.AddSystem(FramePhase::Animate, m->audio);
    m->loop.AddSystem(FramePhase::Commit, m->commit);
}

EngineRuntime::~EngineRuntime() {
    // Runs while every part is still alive. After Run this is a second commit, which picks up
    // anything written since the loop ended.
    Commit();
    m->loop.RemoveSystem(m->phone);
    // Cleared only if it is still this runtime's object; services that someone else has made
    // current in the meantime stay.
    if (PhoneServices::Current() == &m->phone) PhoneServices::SetCurrent(nullptr);
    Prefs::SetCurrent(nullptr);
}

World& EngineRuntime::world() {
    return m->world;
}
FrameLoop& EngineRuntime::loop() {
    return m->loop;
}
Prefs& EngineRuntime::prefs() {
    return *m->prefs;
}
AudioSystem& EngineRuntime::audio() {
    return m->audio;
}
PhoneServices& EngineRuntime::phone() {
    return m->phone;
}
// The system stays owned by the caller and is held by reference, so it must live as long as the
// loop may run it.
void EngineRuntime::AddSystem(FramePhase phase, FrameSystem& system) {
    m->loop.AddSystem(phase, system);
}

void EngineRuntime::EnableDrawing() {
    // A second call changes nothing, so the systems are not added to the Draw phase twice.
    if (m->renderer) return;
    m->renderer = std::make_unique<Renderer>(m->renderWorld);
    m->widgetRenderer = std::make_unique<WidgetRenderer>(m->widgets);
    m->releaseAfterSwap = std::make_unique<ReleaseAfterSwap>(m->world, *m->renderer);
    // Added ahead of the renderer so that the old scene's GPU copies go before the new scene's are
    // uploaded; the widgets are added last, to be drawn over the 3D picture.
    m->loop.AddSystem(FramePhase::Draw, *m->releaseAfterSwap);
    m->loop.AddSystem(FramePhase::Draw, *m->renderer);
    m->loop.AddSystem(FramePhase::Draw, *m->widgetRenderer);
}

bool EngineRuntime::drawing() const {
    return m->renderer != nullptr;
}

void EngineRuntime::DrawNow() {
    if (!m->renderer) return;
    // Same order as the Draw systems in EnableDrawing; a new drawing system has to be added in
    // both places. The release costs nothing if this swap was already seen.
    m->releaseAfterSwap->RunPhase(FramePhase::Draw);
    m->renderer->RunPhase(FramePhase::Draw);
    m->widgetRenderer->RunPhase(FramePhase::Draw);
}

void EngineRuntime::SetPictureRect(int x, int y, int width, int height) {
    // Before EnableDrawing the rectangle is dropped, not remembered; RunFrame passes it again with
    // the next drawn frame that has a width.
    if (m->renderer) m->renderer->SetViewport({float(x), float(y), float(width), float(height)});
}

const RenderStats* EngineRuntime::renderStats() const {
    return m->renderer ? &m->renderer->stats() : nullptr;
}

bool EngineRuntime::Start(std::string_view firstScene) {
    // A missing scene is not an error: it is logged, false is returned and frames can still run.
    if (!Resources::Exists(firstScene)) {
        Log::Info("No scene {} in {}: running an empty world", firstScene, Resources::Root());
        return false;
    }
    // The world loads scenes by name; their files are "Scene/<name>".
    const auto slash = firstScene.find_last_of('/');
    // "Scene/Main" becomes "Main"; a name without a slash is passed as it is.
    m->world.LoadScene(slash == std::string_view::npos ? firstScene : firstScene.substr(slash + 1));
    return true;
}

void EngineRuntime::RunFrame(const HostFrame& frame) {
    // Applied in the order they came, so a loss and a return within one frame both reach the loop.
    for (bool focused : frame.focusChanges) m->loop.SetFocus(focused);
    if (frame.draw && frame.picture.width > 0)
        SetPictureRect(frame.picture.x, frame.picture.y, frame.picture.width, frame.picture.height);
    m->loop.RunFrame(frame.realDelta, frame.localWallClock, frame.input, frame.draw);
}

bool EngineRuntime::Commit() {
    return m->prefs->Commit();
}

void EngineRuntime::Run(Host& host) {
    HostFrame frame;
    for (;;) {
        host.NextFrame(frame);
        // Leaves before RunFrame and EndFrame, so the input that came with the quit frame is not
        // processed.
        if (frame.quit) break;
        RunFrame(frame);
        host.EndFrame(frame);
    }
    Commit();
}

}  // namespace Engine
