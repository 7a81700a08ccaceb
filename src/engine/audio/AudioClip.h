#pragma once
/// A sound loaded from an Ogg Vorbis file ("Sound/UIButton" is assets/Sound/UIButton.ogg), shared by the
/// sources that play it. Its length is read from the file itself, so a game without an audio device still
/// knows when a clip has finished.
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
    /// A tune (longer than this) is let go when it stops, and decoded again when it plays next.
    static constexpr double kTuneLength = 40;
    bool tune() const { return m_length > kTuneLength; }

    /// Reads the file of a resource path; null (and an error naming the file and what is wrong) when it is
    /// missing or not Ogg Vorbis. The samples are decoded only when withSamples is set (an open device).
    static std::shared_ptr<AudioClip> Load(std::string_view path, bool withSamples);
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
