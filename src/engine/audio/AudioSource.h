#pragma once
/// Plays one clip on the object it sits on: music and sound effects alike. Volume 0..1. Whether it is playing
/// is followed on the game's unscaled clock, so it reads the same with a device, without one, and in a
/// playtest that runs faster than real time. Leaving the scene or going inactive stops it.
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace Engine {

class AudioClip;
class AudioSystem;

class AudioSource final : public Component {
public:
    ~AudioSource() override;

    /// A resource path, "Sound/<id>"; loaded when first needed. Changing it stops the source.
    void SetClip(std::string path);
    const std::string& clip() const { return m_clipPath; }
    bool loop = false;
    bool playOnAwake = false;
    float volume() const { return m_volume; }
    void SetVolume(float volume);

    /// From the start, also when already playing.
    void Play();
    void Stop();
    void Pause();
    void Resume();
    /// Playing and not paused.
    bool isPlaying() const { return m_state == State::Playing; }
    bool isPaused() const { return m_state == State::Paused; }
    /// Seconds into the clip.
    double time() const { return m_time; }

    void OnEnable() override;
    void OnDisable() override;
    void LoadFields(const Fields& fields) override;

private:
    friend class AudioSystem;
    enum class State { Stopped, Playing, Paused };
    /// Advances the clock by dt seconds; stops at the end of a clip that does not loop.
    void Advance(double dt);
    void ApplyVolume() const;

    std::string m_clipPath;
    std::shared_ptr<AudioClip> m_clip;
    float m_volume = 1;
    State m_state = State::Stopped;
    double m_time = 0;
    int m_channel = -1;  ///< the mixer channel, -1 until it first plays or without a device
    AudioSystem* m_system = nullptr;
};

}  // namespace Engine
