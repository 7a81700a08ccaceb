/*
 * Ties the AudioSource type to the name the registry knows it by.
 */
#include "engine/audio/RegisterAudioComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"

namespace Engine {

void RegisterAudioComponents(ComponentRegistry& registry) {
    registry.Add<AudioSource>("AudioSource");
}

}  // namespace Engine
