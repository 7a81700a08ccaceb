#pragma once
/// The one place where the game makes sound. Every clip has a string id from the audio configuration and one
/// audio source under "AudioRoot", which survives scene loads. One background music plays at a time and
/// cross-fades when the scene changes; the music dims while the run is paused; the sound effects started by
/// message SoundChange are listed until they are removed or finish; the settings' music and sound switches are
/// obeyed every frame, also by a fade that is running.
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/types/SceneType.h"
#include "frame/observers/Singletons.h"
#include "services/audio/AudioGlobalConfig.h"

namespace Engine {
class AudioSource;
class Transform;
}  // namespace Engine

namespace CustomGame {

class AudioManager : public PersistentSingleton<AudioManager> {
public:
    /// "Config": the resource path of the audio configuration.
    void LoadFields(const Engine::Fields& fields) override;
    void Update() override;

    /// Start-up step: the root, the sources, the settings' state.
    void FirstInit();
    void Init();
    /// After the scene switcher cleared the notification centre: listens to SoundChange again.
    void ReActivity();

    /// The hub's and the run's music; other scenes change nothing.
    void ChangeBgMusic(SceneType changeToScene);
    /// Dims the music to a tenth and silences the sounds (pause).
    void MusicBackGroud();
    /// Brings the music and the sounds back (resume).
    void MusicForeGround();
    void UpdateMusic();
    void UpdateSound();

    void ChangeEnvironmentAudio(void* sender, RecyclableEventArgs* args);
    void DeactivityAllSound();
    void RegistSound(void* /*sender*/, RecyclableEventArgs* /*args*/) {}

    AudioGlobalConfig Config;

    // For the screens and the tests.
    bool IsInit() const { return m_init; }
    const std::string& ActivityMusic() const { return m_activityMusic; }
    std::vector<std::string> ActivitySounds() const;
    /// The source of an id; null when the configuration lacks it.
    Engine::AudioSource* Source(std::string_view id) const;
    Engine::Transform* RootTransform() const { return m_rootTrans; }

private:
    struct Entry {
        std::string id;
        Engine::AudioSource* source = nullptr;
        Engine::Transform* transform = nullptr;
        float volume = 1;  ///< the configured volume
    };
    struct IdHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    void OnSingletonAwake() override { m_init = false; }
    void OnSoundChange(void* sender, RecyclableEventArgs* args);
    /// The entry of an id; an unknown id is logged once and gives null.
    Entry* Find(std::string_view id);
    bool MusicOn() const;
    bool SoundOn() const;
    void SetSoundVolumes(bool on);
    void DropFinishedSounds();

    Engine::Routine MusicCrossFade(std::string from, std::string to);
    Engine::Routine MusicDim();
    Engine::Routine MusicRestore();

    Engine::Transform* m_rootTrans = nullptr;
    std::vector<Entry> m_entries;
    std::unordered_map<std::string, int, IdHash, std::equal_to<>> m_index;
    std::string m_activityMusic;
    std::vector<int> m_activitySoundList;  ///< entry indexes, in start order; twice when started twice
    std::set<std::string, std::less<>> m_reportedUnknown;
    bool m_playMusic = true, m_playSound = true;
    bool m_playAd = false;
    bool m_init = false;
};

}  // namespace CustomGame
