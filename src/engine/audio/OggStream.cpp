/*
 * Decodes Ogg Vorbis from a string in memory and converts it to the device's format on demand. The
 * constructor opens the data through the memory callbacks and sets up an SDL converter; Fill then
 * drains that converter and calls Decode whenever it runs short. If opening fails, m_convert stays
 * null and Fill gives silence.
 */
#include "engine/audio/OggStream.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace Engine {
namespace {

constexpr int kDecodeBytes = 4096;

// The read position stays between 0 and the string's size, which ReadMemory needs for its
// subtraction.
struct Memory {
    const std::string* bytes = nullptr;
    std::size_t at = 0;
};

std::size_t ReadMemory(void* out, std::size_t size, std::size_t count, void* source) {
    auto& m = *static_cast<Memory*>(source);
    const std::size_t n = std::min(size * count, m.bytes->size() - m.at);
    std::memcpy(out, m.bytes->data() + m.at, n);
    m.at += n;
    return size ? n / size : 0;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto& m = *static_cast<Memory*>(source);
    const auto size = static_cast<ogg_int64_t>(m.bytes->size());
    ogg_int64_t to = offset;
    if (whence == SEEK_CUR) to += static_cast<ogg_int64_t>(m.at);
    if (whence == SEEK_END) to += size;
    // A position equal to the size is valid: the decoder seeks to the end to learn the length.
    if (to < 0 || to > size) return -1;
    m.at = static_cast<std::size_t>(to);
    return 0;
}

long TellMemory(void* source) {
    return static_cast<long>(static_cast<Memory*>(source)->at);
}

}  // namespace

struct OggStream::File {
    Memory memory;
    OggVorbis_File vorbis{};
    bool open = false;
    ~File() {
        // Only a successful open leaves something to clear.
        if (open) ov_clear(&vorbis);
    }
};

OggStream::OggStream(std::shared_ptr<const std::string> bytes, Format device, bool loop)
    : m_bytes(std::move(bytes)), m_file(std::make_unique<File>()), m_loop(loop) {
    m_silence = device.format == AUDIO_U8 ? 0x80 : 0;
    if (!m_bytes) return;
    m_file->memory.bytes = m_bytes.get();
    // No close callback, because the bytes belong to m_bytes, which is declared before m_file and
    // so outlives it.
    const ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
    if (ov_open_callbacks(&m_file->memory, &m_file->vorbis, nullptr, 0, callbacks) != 0) return;
    m_file->open = true;
    const vorbis_info* info = ov_info(&m_file->vorbis, -1);
    if (!info) return;
    m_convert = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(info->channels), static_cast<int>(info->rate),
                                   device.format, static_cast<Uint8>(device.channels), device.rate);
}

OggStream::~OggStream() {
    if (m_convert) SDL_FreeAudioStream(m_convert);
}

bool OggStream::Decode() {
    char buffer[kDecodeBytes];
    int section = 0;
    const int bigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
    // The limit keeps a run of gaps, or a looping stream that yields no samples, from holding up
    // the audio thread forever.
    for (int attempt = 0; attempt < 4; ++attempt) {
        // Word size 2 and signed 1 ask for signed 16-bit samples in native byte order, matching
        // the converter's AUDIO_S16SYS input.
        const long n = ov_read(&m_file->vorbis, buffer, kDecodeBytes, bigEndian, 2, 1, &section);
        if (n > 0) return SDL_AudioStreamPut(m_convert, buffer, static_cast<int>(n)) == 0;
        if (n == OV_HOLE) continue;  // a gap in the data: go on after it
        if (n < 0) break;            // a damaged stream ends here
        // The end: a looping stream starts again without a gap.
        if (!m_loop || ov_pcm_seek(&m_file->vorbis, 0) != 0) break;
    }
    // Releases the samples the converter holds back for resampling, so the tail is not lost.
    SDL_AudioStreamFlush(m_convert);
    return false;
}

void OggStream::Fill(std::uint8_t* out, int len) {
    int given = 0;
    if (m_convert) {
        while (given < len) {
            const int got = SDL_AudioStreamGet(m_convert, out + given, len - given);
            if (got < 0) break;
            given += got;
            if (given >= len) break;
            // After the end nothing more is decoded, but the converter is read until it returns 0.
            if (m_ended) {
                if (got == 0) break;
                continue;
            }
            if (!Decode()) m_ended = true;
        }
    }
    if (given < len) {
        // If 4096 bytes are asked for and 1000 remain, the other 3096 become silence.
        std::memset(out + given, m_silence, static_cast<std::size_t>(len - given));
        if (m_ended || !m_convert) m_finished = true;
    }
}

}  // namespace Engine
