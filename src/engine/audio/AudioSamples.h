#pragma once
/// The decoded samples of a clip, private to the audio module (the mixer's type stays out of public headers).
#include <SDL_mixer.h>

#include "engine/audio/AudioClip.h"

namespace Engine {

struct AudioClip::Samples {
    ~Samples();
    Mix_Chunk* chunk = nullptr;
};

}  // namespace Engine
