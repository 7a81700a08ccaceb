/*
 * Owns the audio device, the shared clips and the pool of mixer channels, and drives the clocks of
 * the enabled sources. Sources join through Add, take a channel to sound on, and hand it back in
 * Remove, while RunPhase advances them once a frame whether or not a device exists. Long clips go
 * through PlayStream, where the mixer calls back into an OggStream from its audio thread. With no
 * device, m_open stays false and m_device null, so the channel methods check m_open before they
 * touch the mixer.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/OggStream.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {
AudioSystem* g_current = nullptr;
constexpr int kFrequency = 44100;
constexpr int kChunkSamples = 1024;  // about 23 ms of latency at 44.1 kHz
// In 16-bit stereo this is 4096 frames, about 93 ms; the chunk loops, so its size does not limit a
// stream's length.
constexpr std::size_t kSilenceBytes = 16384;

// A stream's channel plays a chunk of silence over and over; this effect writes the stream's sound over it.
void StreamEffect(int /*channel*/, void* out, int len, void* stream) {
    // Runs on the mixer's audio thread, so a slow Fill delays all sound.
    static_cast<OggStream*>(stream)->Fill(static_cast<std::uint8_t*>(out), len);
}
// The mixer calls this when the effect is removed, by a halt or by unregistering, which makes it
// the owner of a registered stream.
void StreamDone(int /*channel*/, void* stream) {
    delete static_cast<OggStream*>(stream);
}
}  // namespace

// silentChunk points into silence without copying it, so the vector must not be resized or freed
// while the chunk is in use.
struct AudioSystem::Device {
    OggStream::Format format;
    std::vector<std::uint8_t> silence;
    Mix_Chunk* silentChunk = nullptr;
};

struct AudioSystem::ClipEntry {
    std::string path;
    std::shared_ptr<AudioClip> clip;  ///< null when it failed to load
};

AudioSystem::AudioSystem(bool openDevice) : m_streamFrom(AudioClip::kStreamLength) {
    // Set before the device is tried, so Current() also finds a system that runs silent.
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
    m_device = std::make_unique<Device>();
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) != 0) m_device->format = {rate, format, channels};
    // Unsigned 8-bit samples rest at the midpoint 0x80; a zero there would be full negative swing.
    m_device->silence.assign(kSilenceBytes, format == AUDIO_U8 ? 0x80 : 0);
    m_device->silentChunk = Mix_QuickLoad_RAW(m_device->silence.data(), Uint32(m_device->silence.size()));
    m_channelCount = Mix_AllocateChannels(16);
    // Pushed from high to low because TakeChannel pops from the back: channel 0 goes out first,
    // then 1.
    for (int c = m_channelCount - 1; c >= 0; --c) m_freeChannels.push_back(c);
}

AudioSystem::~AudioSystem() {
    // Sources can outlive the system, so each is stopped and loses its pointer, channel and clip
    // before the device closes.
    for (AudioSource* s : m_sources) {
        s->Stop();
        s->m_system = nullptr;
        s->m_channel = -1;
        s->m_clip.reset();  // the samples go with the device
    }
    m_clips.clear();
    if (m_open) {
        Mix_HaltChannel(-1);
        for (int c = 0; c < m_channelCount; ++c) Mix_UnregisterAllEffects(c);
        Mix_CloseAudio();
        if (m_device->silentChunk) Mix_FreeChunk(m_device->silentChunk);
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // A newer system may have taken the place of this one and must stay current.
    if (g_current == this) g_current = nullptr;
}

AudioSystem* AudioSystem::Current() {
    return g_current;
}

std::shared_ptr<AudioClip> AudioSystem::Clip(std::string_view path) {
    for (const ClipEntry& e : m_clips)
        if (e.path == path) return e.clip;
    // A failed load is stored as null too, so the same path is not tried again.
    auto clip = AudioClip::Load(path, m_open, m_streamFrom);
    m_clips.push_back({std::string(path), std::move(clip)});
    return m_clips.back().clip;
}

void AudioSystem::PlayStream(int channel, std::shared_ptr<const std::string> encoded, bool loop) {
    if (!m_open || channel < 0 || !m_device->silentChunk) return;
    // The old stream goes with the halt; the new one is set on the idle channel before it plays.
    Mix_HaltChannel(channel);
    Mix_UnregisterAllEffects(channel);
    auto* stream = new OggStream(std::move(encoded), m_device->format, loop);
    // Zero means the mixer refused the effect; StreamDone will then not run for this stream, so it
    // is deleted here.
    if (Mix_RegisterEffect(channel, StreamEffect, StreamDone, stream) == 0) {
        delete stream;
        return;
    }
    // With -1 the silence repeats without end, so the channel stays busy after the stream's last
    // sound until it is halted.
    Mix_PlayChannel(channel, m_device->silentChunk, -1);
}

std::size_t AudioSystem::PlayingCount() const {
    return std::size_t(std::count_if(m_sources.begin(), m_sources.end(), [](auto* s) { return s->isPlaying(); }));
}

void AudioSystem::RunPhase(FramePhase phase) {
    if (phase != FramePhase::Animate) return;
    const double dt = Time::UnscaledDelta();
    // The loop walks m_sources itself, so nothing called from Advance may add or remove a source.
    for (AudioSource* s : m_sources) s->Advance(dt);
}

void AudioSystem::Add(AudioSource& source) {
    // A source listed twice would have its clock advanced twice a frame.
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
        // Doubling keeps growth rare: from 16 to 32, channels 31 down to 16 are pushed and 16 is
        // handed out next.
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
    // Silenced and cleared before it is free, so the next owner inherits neither sound nor stream.
    Mix_HaltChannel(channel);
    Mix_UnregisterAllEffects(channel);
    m_freeChannels.push_back(channel);
}

}  // namespace Engine
