#include "engine/platform/EngineRuntime.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RegisterAssetsComponents.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RegisterAudioComponents.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/PhoneServices.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsCommitSystem.h"

namespace Engine {

struct EngineRuntime::Parts {
    // Declared so that the world goes first: its components leave a live audio system and may still write
    // preferences while they are destroyed.
    std::unique_ptr<Prefs> prefs;
    PhoneServices& phone;
    AudioSystem audio;
    World world;
    FrameLoop loop{world};
    PrefsCommitSystem commit;

    Parts(std::unique_ptr<Prefs> p, PhoneServices& services, bool openAudio)
        : prefs(std::move(p)), phone(services), audio(openAudio), commit(*prefs) {}
};

EngineRuntime::EngineRuntime(std::unique_ptr<Prefs> prefs, PhoneServices& phone, std::uint64_t seed, bool openAudio)
    : m(std::make_unique<Parts>(std::move(prefs), phone, openAudio)) {
    Prefs::SetCurrent(m->prefs.get());
    PhoneServices::SetCurrent(&phone);
    Random::Seed(seed);
    // The engine's own components, once per process: a second runtime (tests) finds them there.
    ComponentRegistry& registry = ComponentRegistry::Global();
    if (!registry.Contains("Model")) RegisterAssetsComponents(registry);
    if (!registry.Contains("AudioSource")) RegisterAudioComponents(registry);
    InstallSceneLoader(m->world);
    m->loop.AddSystem(FramePhase::Input, phone);
    m->loop.AddSystem(FramePhase::Animate, m->audio);
    m->loop.AddSystem(FramePhase::Commit, m->commit);
}

EngineRuntime::~EngineRuntime() {
    Commit();
    m->loop.RemoveSystem(m->phone);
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
void EngineRuntime::AddSystem(FramePhase phase, FrameSystem& system) {
    m->loop.AddSystem(phase, system);
}

bool EngineRuntime::Start(std::string_view firstScene) {
    if (!Resources::Exists(firstScene)) {
        Log::Info("No scene {} in {}: running an empty world", firstScene, Resources::Root());
        return false;
    }
    m->world.LoadScene(firstScene);
    return true;
}

void EngineRuntime::RunFrame(const HostFrame& frame) {
    for (bool focused : frame.focusChanges) m->loop.SetFocus(focused);
    m->loop.RunFrame(frame.realDelta, frame.localWallClock, frame.input, frame.draw);
}

bool EngineRuntime::Commit() {
    return m->prefs->Commit();
}

void EngineRuntime::Run(Host& host) {
    HostFrame frame;
    for (;;) {
        host.NextFrame(frame);
        if (frame.quit) break;
        RunFrame(frame);
        host.EndFrame(frame);
    }
    Commit();
}

}  // namespace Engine
