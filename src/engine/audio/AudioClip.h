#pragma once
/// A sound loaded from an Ogg Vorbis file ("Sound/UIButton" is assets/Sound/UIButton.ogg), shared by the
/// sources that play it. Its length is read from the file itself, so a game without an audio device still
/// knows when a clip has finished. A short clip is decoded once, whole; a long one (a tune, an ambience) keeps
/// only its file's bytes and is decoded as it plays.
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class AudioClip {
public:
    ~AudioClip();
    const std::string& path() const { return m_path; }
    /// Seconds.
    double length() const { return m_length; }
    /// Clips longer than this (seconds) are decoded as they play: decoding a whole tune takes some 100 ms and
    /// 10 MB, an ambience 20 ms and 4 MB, and opening a stream a tenth of a millisecond.
    static constexpr double kStreamLength = 1;
    bool streamed() const;

    /// Reads the file of a resource path; null (and an error naming the file and what is wrong) when it is
    /// missing or not Ogg Vorbis. The samples are made ready only when withSamples is set (an open device):
    /// decoded whole, or kept to be decoded as they play when the clip is longer than streamFrom seconds.
    static std::shared_ptr<AudioClip> Load(std::string_view path, bool withSamples, double streamFrom = kStreamLength);
    /// Seconds of an Ogg Vorbis stream held in memory; negative when it is not one.
    static double OggVorbisLength(std::string_view bytes);

    struct Samples;
    Samples* samples() const { return m_samples.get(); }

private:
    AudioClip() = default;
    std::string m_path;
    double m_length = 0;
    std::unique_ptr<Samples> m_samples;
};

}  // namespace Engine
