#pragma once
/// An Ogg Vorbis clip held in memory, decoded a little at a time into the device's format as it plays, so
/// that a tune or an ambience never lies decoded whole in memory. Private to the audio module.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class OggStream {
public:
    /// The device's rate, sample format and channel count.
    struct Format {
        int rate = 44100;
        SDL_AudioFormat format = AUDIO_S16SYS;
        int channels = 2;
    };
    OggStream(std::shared_ptr<const std::string> bytes, Format device, bool loop);
    ~OggStream();
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;

    /// Opened and convertible; a stream that is not fills silence.
    bool ok() const { return m_convert != nullptr; }
    /// Writes len bytes of sound; silence past the end of a stream that does not loop.
    void Fill(std::uint8_t* out, int len);
    /// The end was reached and everything decoded has been given out (never for a looping stream).
    bool finished() const { return m_finished; }

private:
    /// Decodes one packet's worth into the converter; false when nothing more will come.
    bool Decode();

    struct File;
    std::shared_ptr<const std::string> m_bytes;
    std::unique_ptr<File> m_file;
    SDL_AudioStream* m_convert = nullptr;
    std::uint8_t m_silence = 0;
    bool m_loop = false;
    bool m_ended = false;     ///< the decoder reached the end (not looping)
    bool m_finished = false;  ///< and the converter is empty
};

}  // namespace Engine
