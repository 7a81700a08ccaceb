#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {
AudioSystem* g_current = nullptr;
constexpr int kFrequency = 44100;
constexpr int kChunkSamples = 1024;  // about 23 ms of latency at 44.1 kHz
}  // namespace

struct AudioSystem::ClipEntry {
    std::string path;
    std::shared_ptr<AudioClip> clip;  ///< null when it failed to load
};

AudioSystem::AudioSystem(bool openDevice) {
    g_current = this;
    if (!openDevice) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("No audio device ({}); the game runs silent.", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkSamples) != 0) {
        Log::Warning("No audio device ({}); the game runs silent.", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    m_open = true;
    m_channelCount = Mix_AllocateChannels(16);
    for (int c = m_channelCount - 1; c >= 0; --c) m_freeChannels.push_back(c);
}

AudioSystem::~AudioSystem() {
    for (AudioSource* s : m_sources) {
        s->Stop();
        s->m_system = nullptr;
        s->m_channel = -1;
        s->m_clip.reset();  // the samples go with the device
    }
    m_clips.clear();
    if (m_open) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (g_current == this) g_current = nullptr;
}

AudioSystem* AudioSystem::Current() {
    return g_current;
}

std::shared_ptr<AudioClip> AudioSystem::Clip(std::string_view path) {
    for (const ClipEntry& e : m_clips)
        if (e.path == path) return e.clip;
    auto clip = AudioClip::Load(path, m_open);
    // A new tune replaces the tunes that nothing holds any longer: each scene's would otherwise stay decoded,
    // some ten megabytes each.
    if (clip && clip->tune())
        std::erase_if(m_clips, [](const ClipEntry& e) { return e.clip && e.clip.use_count() == 1 && e.clip->tune(); });
    m_clips.push_back({std::string(path), std::move(clip)});
    return m_clips.back().clip;
}

std::size_t AudioSystem::PlayingCount() const {
    return std::size_t(std::count_if(m_sources.begin(), m_sources.end(), [](auto* s) { return s->isPlaying(); }));
}

void AudioSystem::RunPhase(FramePhase phase) {
    if (phase != FramePhase::Animate) return;
    const double dt = Time::UnscaledDelta();
    for (AudioSource* s : m_sources) s->Advance(dt);
}

void AudioSystem::Add(AudioSource& source) {
    if (std::find(m_sources.begin(), m_sources.end(), &source) == m_sources.end()) m_sources.push_back(&source);
    source.m_system = this;
}

void AudioSystem::Remove(AudioSource& source) {
    auto it = std::find(m_sources.begin(), m_sources.end(), &source);
    if (it != m_sources.end()) {
        *it = m_sources.back();  // order does not matter: swap-remove
        m_sources.pop_back();
    }
    GiveChannel(source.m_channel);
    source.m_channel = -1;
    source.m_system = nullptr;
}

int AudioSystem::TakeChannel() {
    if (!m_open) return -1;
    if (m_freeChannels.empty()) {
        const int grown = Mix_AllocateChannels(m_channelCount * 2);
        for (int c = grown - 1; c >= m_channelCount; --c) m_freeChannels.push_back(c);
        m_channelCount = grown;
    }
    const int c = m_freeChannels.back();
    m_freeChannels.pop_back();
    return c;
}

void AudioSystem::GiveChannel(int channel) {
    if (channel < 0 || !m_open) return;
    Mix_HaltChannel(channel);
    m_freeChannels.push_back(channel);
}

}  // namespace Engine
