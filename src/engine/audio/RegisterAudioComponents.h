#pragma once
/// Adds the audio module's components to the table of component names: "AudioSource".
namespace Engine {

class ComponentRegistry;
void RegisterAudioComponents(ComponentRegistry& registry);

}  // namespace Engine
