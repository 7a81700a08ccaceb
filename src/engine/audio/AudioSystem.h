#pragma once
/// The game's sound: opens the audio device and mixes what the sources play. Without a device it says so in
/// one line and the game runs silent: every source call still keeps its state. Clips are shared by path.
/// A long clip plays on its channel through a stream that decodes it as the device asks for more.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/FrameLoop.h"

namespace Engine {

class AudioClip;
class AudioSource;

class AudioSystem final : public FrameSystem {
public:
    /// Opens the device unless openDevice is false (a silent game, as if there were none).
    explicit AudioSystem(bool openDevice = true);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static AudioSystem* Current();

    bool silent() const { return !m_open; }
    /// Shared clip of a resource path; null when it cannot be loaded (logged once per path).
    std::shared_ptr<AudioClip> Clip(std::string_view path);
    /// Clips loaded from now on that are longer than this (seconds) are decoded as they play.
    void SetStreamFrom(double seconds) { m_streamFrom = seconds; }
    /// Starts a clip's file bytes decoding on a channel, from the start.
    void PlayStream(int channel, std::shared_ptr<const std::string> encoded, bool loop);
    std::size_t PlayingCount() const;

    /// Animate phase: the sources' clocks advance by the frame's unscaled time.
    void RunPhase(FramePhase phase) override;

    /// Sources join while enabled.
    void Add(AudioSource& source);
    void Remove(AudioSource& source);
    /// A mixer channel of its own for a source; -1 when silent.
    int TakeChannel();
    void GiveChannel(int channel);

private:
    bool m_open = false;
    struct ClipEntry;
    std::vector<ClipEntry> m_clips;
    std::vector<AudioSource*> m_sources;
    std::vector<int> m_freeChannels;
    int m_channelCount = 0;
    double m_streamFrom;
    struct Device;
    std::unique_ptr<Device> m_device;
};

}  // namespace Engine
