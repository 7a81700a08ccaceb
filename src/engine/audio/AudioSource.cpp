/*
 * Plays one clip and keeps its own clock beside the mixer. Play, Pause, Resume and Stop change the
 * state and, if a channel is held, the channel too; Advance moves the time and decides when a clip
 * has ended. Without samples the same states and times run silently.
 */
#include "engine/audio/AudioSource.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSamples.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Engine {

AudioSource::~AudioSource() {
    if (m_system) m_system->Remove(*this);
}

// Setting the same path again leaves playback alone. A new path stops it and drops the old clip;
// Play fetches the new one.
void AudioSource::SetClip(std::string path) {
    if (path == m_clipPath) return;
    Stop();
    m_clipPath = std::move(path);
    m_clip.reset();
}

void AudioSource::SetVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::ApplyVolume() const {
    // MIX_MAX_VOLUME is 128, so a volume of 0.5 becomes 64.
    if (m_channel >= 0) Mix_Volume(m_channel, int(std::lround(m_volume * MIX_MAX_VOLUME)));
}

void AudioSource::Play() {
    if (!m_system) {
        Log::Warning("{}: the audio source plays only while its object is active", gameObject().name());
        return;
    }
    if (!m_clip && !m_clipPath.empty()) m_clip = m_system->Clip(m_clipPath);
    if (!m_clip) return;  // missing clip: already reported when it was loaded
    m_state = State::Playing;
    m_time = 0;
    if (AudioClip::Samples* samples = m_clip->samples()) {
        // The channel is kept after Stop and used again by the next Play.
        if (m_channel < 0) m_channel = m_system->TakeChannel();
        // Set before the sound starts, so that it does not begin at the channel's earlier volume.
        ApplyVolume();
        // For Mix_PlayChannel, -1 repeats without end and 0 plays once.
        if (samples->encoded)
            m_system->PlayStream(m_channel, samples->encoded, loop);
        else
            Mix_PlayChannel(m_channel, samples->chunk, loop ? -1 : 0);
    }
}

void AudioSource::Stop() {
    if (m_channel >= 0) Mix_HaltChannel(m_channel);
    m_state = State::Stopped;
    m_time = 0;
}

void AudioSource::Pause() {
    if (m_state != State::Playing) return;
    if (m_channel >= 0) Mix_Pause(m_channel);
    m_state = State::Paused;
}

void AudioSource::Resume() {
    if (m_state != State::Paused) return;
    if (m_channel >= 0) Mix_Resume(m_channel);
    m_state = State::Playing;
}

void AudioSource::Advance(double dt) {
    if (m_state != State::Playing || !m_clip) return;
    m_time += dt;
    const double length = m_clip->length();
    if (m_time < length) return;
    if (loop && length > 0) {
        // Keeps the overshoot: at length 2, a time of 2.2 becomes 0.2. The check for a length
        // above 0 matters because fmod by zero gives NaN.
        m_time = std::fmod(m_time, length);
    } else {
        Stop();
    }
}

// Joins the system first, since Play refuses to start without one.
void AudioSource::OnEnable() {
    if (AudioSystem* system = AudioSystem::Current()) system->Add(*this);
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
    if (m_system) m_system->Remove(*this);
}

// Clip and volume go through their setters, so a new clip stops the old one and a volume of 3 is
// stored as 1.
void AudioSource::LoadFields(const Fields& fields) {
    std::string path;
    if (fields.Read("clip", path)) SetClip(std::move(path));
    fields.Read("loop", loop);
    fields.Read("playOnAwake", playOnAwake);
    float v = m_volume;
    if (fields.Read("volume", v)) SetVolume(v);
}

}  // namespace Engine
