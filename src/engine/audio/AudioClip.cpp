/*
 * Loads a sound and works out its length from the Ogg pages alone, without decoding. Load always
 * measures the length, then, if samples are wanted, either keeps the encoded bytes for streaming
 * or has SDL_mixer decode them into a chunk. A clip without samples is still valid and has a
 * length.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <cstring>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSamples.h"
#include "engine/audio/OggStream.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr std::size_t kPageHeader = 27;  // bytes before an Ogg page's segment table

// Goes from the highest byte down: 44 AC 00 00 gives 0xAC44, or 44100. The caller checks that at +
// size lies within bytes.
std::uint64_t ReadLittle(std::string_view bytes, std::size_t at, int size) {
    std::uint64_t v = 0;
    for (int i = size - 1; i >= 0; --i) v = (v << 8) | std::uint8_t(bytes[at + std::size_t(i)]);
    return v;
}

}  // namespace

AudioClip::Samples::~Samples() {
    if (chunk) Mix_FreeChunk(chunk);
}

// Defined here because the unique_ptr needs the full Samples type to delete it, and the header
// only declares that type.
AudioClip::~AudioClip() = default;

bool AudioClip::streamed() const {
    return m_samples && m_samples->encoded;
}

double AudioClip::OggVorbisLength(std::string_view bytes) {
    // The first page holds the identification header: 0x01 "vorbis", version, channels, sample rate.
    if (bytes.size() < kPageHeader + 1 || bytes.substr(0, 4) != "OggS") return -1;
    // The segment table has one byte per segment, so with one segment the packet starts at 27 + 1
    // = 28.
    const std::size_t segments = std::uint8_t(bytes[26]);
    const std::size_t packet = kPageHeader + segments;
    if (bytes.size() < packet + 16 || bytes.substr(packet, 7) != "\x01vorbis") return -1;
    // The rate follows the type byte, "vorbis" (6), the version (4) and the channel count (1),
    // hence offset 12.
    const auto rate = ReadLittle(bytes, packet + 12, 4);
    if (rate == 0) return -1;
    // The last page's granule position is the number of samples per channel in the whole stream.
    for (std::size_t at = bytes.size() - kPageHeader; at > 0; --at) {
        if (bytes.compare(at, 4, "OggS") != 0) continue;
        const auto granule = ReadLittle(bytes, at + 6, 8);
        if (granule == ~std::uint64_t(0)) continue;  // a page on which no packet ends
        // A granule position of 441000 at 44100 Hz gives 10 seconds.
        return double(granule) / double(rate);
    }
    return -1;
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path, bool withSamples, double streamFrom) {
    const std::string file = Resources::FilePath(path, ".ogg");
    auto bytes = Resources::LoadText(path, ".ogg");
    if (!bytes) return nullptr;
    const double length = OggVorbisLength(*bytes);
    if (length < 0) {
        Log::Error("{}: expected an Ogg Vorbis sound", file);
        return nullptr;
    }
    // The constructor is private, so make_shared could not call it.
    std::shared_ptr<AudioClip> clip(new AudioClip);
    clip->m_path = std::string(path);
    clip->m_length = length;
    if (withSamples && length > streamFrom) {
        clip->m_samples = std::make_unique<Samples>();
        clip->m_samples->encoded = std::make_shared<const std::string>(std::move(*bytes));
        // Opens a stream once just to test the data, so a broken file fails at load and not when
        // it is first played.
        if (!OggStream(clip->m_samples->encoded, {}, false).ok()) {
            Log::Error("{}: cannot decode the sound", file);
            return nullptr;
        }
    } else if (withSamples) {
        // The final 1 makes SDL_mixer close the reader. The chunk holds decoded samples of its
        // own, so bytes may go when this function returns.
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), int(bytes->size())), 1);
        if (!chunk) {
            Log::Error("{}: cannot decode the sound: {}", file, Mix_GetError());
            return nullptr;
        }
        clip->m_samples = std::make_unique<Samples>();
        clip->m_samples->chunk = chunk;
    }
    return clip;
}

}  // namespace Engine
