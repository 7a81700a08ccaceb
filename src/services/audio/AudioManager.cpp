/*
 * Creates one audio source per configured clip and steers them by the settings, the scene and the
 * ads. LoadFields has to fill Config before FirstInit builds the sources, and Update does nothing
 * until then. m_index maps an id to a position in m_entries and m_activitySoundList holds such
 * positions, so entries must not be reordered or removed singly. Fades run as routines, and their
 * starters stop the running ones first so that two never fight over a volume. Update sets volumes
 * only when a setting changes, so a fade has to check the music switch itself.
 */
#include "services/audio/AudioManager.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/SettingData.h"
#include "data/types/ThemeType.h"
#include "engine/assets/Fields.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "frame/messages/EventArgs.h"
#include "run/states/RunStateManager.h"
#include "services/ads/AdManager.h"

namespace CustomGame {
namespace {

constexpr float kFadeSeconds = 0.8f;
/// The dim and restore fades step by a fixed 1/60 s a frame, so they run the same while the game stands still.
constexpr float kFixedStep = 1.0f / 60;
constexpr float kDimFactor = 0.1f;
constexpr int kEnvironmentCount = 9;

float SmoothStep(float a, float b, float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return a + (b - a) * (3 * x * x - 2 * x * x * x);
}

}  // namespace

void AudioManager::LoadFields(const Engine::Fields& fields) {
    std::string path;
    if (fields.Read("Config", path)) Config = AudioGlobalConfig::Load(path);
}

// The root has to exist and be kept across scene loads before Init hangs the sources under it.
// m_init comes last, as it opens Update.
void AudioManager::FirstInit() {
    m_entries.clear();
    m_index.clear();
    m_activitySoundList.clear();
    m_activitySoundList.reserve(64);
    m_activityMusic.clear();
    Engine::GameObject& root = gameObject().world().CreateObject("AudioRoot");
    root.DontDestroyOnLoad();
    m_rootTrans = &root.transform();
    Init();
    m_init = true;
}

void AudioManager::Init() {
    // Both flags start as on, matching the configured volumes set below; if a setting is off, the
    // first Update sees the difference and mutes.
    m_playMusic = true;
    m_playSound = true;
    m_entries.reserve(Config.AudioClipList.size());
    for (const AudioElementConfig& element : Config.AudioClipList) {
        if (m_index.contains(element.Id)) {
            Engine::Log::Error("The audio configuration holds the id \"{}\" twice; the second is left out", element.Id);
            continue;
        }
        Engine::GameObject& object = gameObject().world().CreateObject(element.Id, &m_rootTrans->gameObject());
        auto& source = object.AddComponent<Engine::AudioSource>();
        source.SetClip(element.Clip);
        source.loop = element.Loop;
        source.playOnAwake = false;
        source.SetVolume(element.Volume);
        m_index.emplace(element.Id, static_cast<int>(m_entries.size()));
        m_entries.push_back({element.Id, &source, &object.transform(), element.Volume});
    }
    m_activityMusic = "GameEdu";
}

// Removing first keeps a repeated call from registering the handler twice, which would start each
// sound twice.
void AudioManager::ReActivity() {
    const auto handler = EventHandler::Bind<&AudioManager::OnSoundChange>(this);
    RemoveEventHandler(MessageType::SoundChange, handler);
    AddEventHandler(MessageType::SoundChange, handler);
}

// The pointer goes into m_entries and holds until that vector is next changed, which only
// FirstInit and Init do.
AudioManager::Entry* AudioManager::Find(std::string_view id) {
    const auto it = m_index.find(id);
    if (it != m_index.end()) return &m_entries[static_cast<std::size_t>(it->second)];
    if (!m_reportedUnknown.contains(id)) {
        m_reportedUnknown.emplace(id);
        Engine::Log::Error("The sound \"{}\" is not in the audio configuration; it is not played", id);
    }
    return nullptr;
}

Engine::AudioSource* AudioManager::Source(std::string_view id) const {
    const auto it = m_index.find(id);
    return it == m_index.end() ? nullptr : m_entries[static_cast<std::size_t>(it->second)].source;
}

std::vector<std::string> AudioManager::ActivitySounds() const {
    std::vector<std::string> ids;
    for (int i : m_activitySoundList) ids.push_back(m_entries[static_cast<std::size_t>(i)].id);
    return ids;
}

bool AudioManager::MusicOn() const {
    const DataManager* data = DataManager::Live();
    const SettingData* setting = data ? data->SettingData() : nullptr;
    return !setting || setting->OpenMusic();
}

bool AudioManager::SoundOn() const {
    const DataManager* data = DataManager::Live();
    const SettingData* setting = data ? data->SettingData() : nullptr;
    return !setting || setting->OpenSound();
}

void AudioManager::OnSoundChange(void* /*sender*/, RecyclableEventArgs* args) {
    auto* change = dynamic_cast<AudioChangeEventArgs*>(args);
    if (!change) return;
    Entry* entry = Find(change->AudioId);
    if (!entry) return;
    const int index = static_cast<int>(entry - m_entries.data());
    if (change->ChangeType == AudioChangeType::AudioAdd) {
        entry->source->SetVolume(SoundOn() ? entry->volume : 0);
        entry->source->Play();
        m_activitySoundList.push_back(index);
    } else {
        entry->source->Stop();
        // Only one listing goes. If the sound was started twice, the other stays until
        // DropFinishedSounds finds the source no longer playing.
        const auto it = std::find(m_activitySoundList.begin(), m_activitySoundList.end(), index);
        if (it != m_activitySoundList.end()) m_activitySoundList.erase(it);
    }
}

void AudioManager::DropFinishedSounds() {
    // A sound that has played to its end is no longer listed; a paused one (an ad plays) still is.
    std::erase_if(m_activitySoundList, [this](int i) {
        const Engine::AudioSource* s = m_entries[static_cast<std::size_t>(i)].source;
        return !s->isPlaying() && !s->isPaused();
    });
}

void AudioManager::Update() {
    if (!m_init) return;
    // The new value is stored first because UpdateMusic reads m_playMusic.
    if (const bool music = MusicOn(); music != m_playMusic) {
        m_playMusic = music;
        UpdateMusic();
    }
    if (const bool sound = SoundOn(); sound != m_playSound) {
        m_playSound = sound;
        UpdateSound();
    }
    if (AdManager::PlayAd != m_playAd) {
        m_playAd = AdManager::PlayAd;
        // Resume goes only to sources that report being paused.
        auto apply = [this](Engine::AudioSource& s) {
            if (m_playAd)
                s.Pause();
            else if (s.isPaused())
                s.Resume();
        };
        if (Entry* music = Find(m_activityMusic)) apply(*music->source);
        for (int i : m_activitySoundList) apply(*m_entries[static_cast<std::size_t>(i)].source);
    }
    DropFinishedSounds();
}

void AudioManager::UpdateMusic() {
    if (Entry* music = Find(m_activityMusic)) music->source->SetVolume(m_playMusic ? music->volume : 0);
}

void AudioManager::UpdateSound() {
    SetSoundVolumes(m_playSound);
}

void AudioManager::SetSoundVolumes(bool on) {
    for (int i : m_activitySoundList) {
        Entry& e = m_entries[static_cast<std::size_t>(i)];
        e.source->SetVolume(on ? e.volume : 0);
    }
}

void AudioManager::ChangeBgMusic(SceneType changeToScene) {
    std::string next;
    if (changeToScene == SceneType::RunScene) {
        const DataManager* data = DataManager::Live();
        const GameData* game = data ? data->GameData() : nullptr;
        // The choice follows the stored start island, not the run's current one; without game data
        // it is GameMain.
        next = game && game->StartThemeId == static_cast<int>(ThemeType::ThemeCandy) ? "GameCandy" : "GameMain";
    } else if (changeToScene == SceneType::EduScene) {
        next = "GameEdu";
    } else {
        return;
    }
    StopAllRoutines();
    StartRoutine(MusicCrossFade(m_activityMusic, std::move(next)));
}

void AudioManager::MusicBackGroud() {
    StopAllRoutines();
    StartRoutine(MusicDim());
}

void AudioManager::MusicForeGround() {
    StopAllRoutines();
    StartRoutine(MusicRestore());
}

// Runs in two halves: the old music falls to silence over kFadeSeconds and stops, then the new one
// starts at 0 and rises to its configured volume. With music off both halves are cut short, but
// the track is still swapped, so switching music on later finds the right one playing.
Engine::Routine AudioManager::MusicCrossFade(std::string from, std::string to) {
    Entry* current = Find(from);
    Entry* next = Find(to);
    if (!current || !next) co_return;
    float elapsed = 0;
    // Starting from the present volume rather than the configured one avoids a jump when an
    // earlier fade was cut off.
    const float start = current->source->volume();
    if (!MusicOn()) {
        current->source->SetVolume(0);
    } else {
        while (true) {
            co_await Engine::EndOfFrame{};
            // The switch is obeyed at once: the fade-out ends silent.
            if (!MusicOn()) {
                current->source->SetVolume(0);
                break;
            }
            elapsed += Engine::Time::Delta();
            if (elapsed >= kFadeSeconds) {
                current->source->SetVolume(0);
                break;
            }
            current->source->SetVolume(SmoothStep(start, 0, elapsed / kFadeSeconds));
        }
    }
    co_await Engine::EndOfFrame{};
    current->source->Stop();
    co_await Engine::EndOfFrame{};
    current->source->SetVolume(0);
    next->source->SetVolume(0);
    co_await Engine::EndOfFrame{};
    // Set only when the new music is about to play: a routine stopped earlier leaves the old name,
    // and from here on UpdateMusic and the dim act on the new source.
    m_activityMusic = to;
    next->source->Play();
    elapsed = 0;
    const float target = next->volume;
    if (!MusicOn()) {
        next->source->SetVolume(0);  // it goes on playing, silent
        co_return;
    }
    while (true) {
        co_await Engine::EndOfFrame{};
        if (!MusicOn()) {
            next->source->SetVolume(0);
            co_return;
        }
        elapsed += Engine::Time::Delta();
        if (elapsed >= kFadeSeconds) {
            next->source->SetVolume(target);
            co_return;
        }
        next->source->SetVolume(SmoothStep(0, target, elapsed / kFadeSeconds));
    }
}

// Fades from the volume found at the start, so a second dim goes on from the first: 0.5 becomes
// 0.05, then 0.005. The step adds 1/60 s per frame, making about 48 frames; at 30 frames a second
// that takes some 1.6 s.
Engine::Routine AudioManager::MusicDim() {
    SetSoundVolumes(false);  // the sounds keep playing, silent
    Entry* music = Find(m_activityMusic);
    if (!music) co_return;
    float elapsed = 0;
    const float start = music->source->volume();
    while (true) {
        if (!MusicOn()) {
            music->source->SetVolume(0);
            co_return;
        }
        if (elapsed >= kFadeSeconds) {
            music->source->SetVolume(start * kDimFactor);
            co_return;
        }
        if (elapsed > 0) music->source->SetVolume(SmoothStep(start, start * kDimFactor, elapsed / kFadeSeconds));
        co_await Engine::EndOfFrame{};
        elapsed += kFixedStep;
    }
}

Engine::Routine AudioManager::MusicRestore() {
    SetSoundVolumes(SoundOn());
    Entry* music = Find(m_activityMusic);
    if (!music) co_return;
    float elapsed = 0;
    // The target is the configured volume, so one restore undoes any number of dims.
    const float target = music->volume;
    const float start = music->source->volume();
    while (true) {
        // Music switched off, now or during the fade: it stays silent rather than coming back to full volume.
        if (!MusicOn()) {
            music->source->SetVolume(0);
            co_return;
        }
        if (elapsed >= kFadeSeconds) {
            music->source->SetVolume(target);
            co_return;
        }
        if (elapsed > 0) music->source->SetVolume(SmoothStep(start, target, elapsed / kFadeSeconds));
        co_await Engine::EndOfFrame{};
        elapsed += kFixedStep;
    }
}

// Stops Environment0 to Environment8, then plays the one whose number is the current island's enum
// value, such as Environment3 for 3. Without a live run it ends after the stopping.
void AudioManager::ChangeEnvironmentAudio(void* /*sender*/, RecyclableEventArgs* /*args*/) {
    for (int t = 0; t < kEnvironmentCount; ++t)
        if (Engine::AudioSource* s = Source("Environment" + std::to_string(t))) s->Stop();
    const RunStateManager* run = RunStateManager::Live();
    if (!run) return;
    const int theme = static_cast<int>(run->Theme->CurThemeType);
    if (Entry* e = Find("Environment" + std::to_string(theme))) {
        e->transform->SetLocalPosition({0, 0, 0});
        e->source->Play();
    }
}

// Mutes the listed sounds without stopping them and puts them back under the root. Once off the
// list, they are out of reach of UpdateSound; a later AudioAdd sets the volume anew.
void AudioManager::DeactivityAllSound() {
    for (int i : m_activitySoundList) {
        Entry& e = m_entries[static_cast<std::size_t>(i)];
        e.source->SetVolume(0);
        e.transform->gameObject().SetParent(&m_rootTrans->gameObject(), false);
    }
    m_activitySoundList.clear();
}

}  // namespace CustomGame
