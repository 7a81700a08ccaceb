#pragma once
/// The samples of a clip, private to the audio module (the mixer's type stays out of public headers): decoded
/// whole, or the file's bytes of a clip decoded as it plays.
#include <SDL_mixer.h>

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace Engine {

struct AudioClip::Samples {
    ~Samples();
    Mix_Chunk* chunk = nullptr;
    std::shared_ptr<const std::string> encoded;
};

}  // namespace Engine
