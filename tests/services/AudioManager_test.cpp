/*
 * Steps the audio manager frame by frame and checks which sounds it lists, how music fades and how
 * the settings cut in. Sound requests arrive as notifications and scene music through direct
 * calls; fades move only as frames run, so the expected volumes depend on the number of frames
 * stepped. One test records the real mixed output to a file and measures its loudness, while the
 * others run without a device.
 */
#include "services/audio/AudioManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <fmt/format.h>
#include "../data/DataTestWorld.h"
#include "../frame/FrameWorld.h"
#include "data/GameData.h"
#include "data/SettingData.h"
#include "data/types/ThemeType.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "frame/messages/NotificationUtil.h"
#include "frame/state/StateManager.h"
#include "run/states/RunStateManager.h"

namespace CustomGame {
namespace {

struct Audio : ::testing::Test {
    Testing::DataWorld data;
    Testing::FrameWorld w;
    std::unique_ptr<Engine::AudioSystem> system;
    AudioManager* manager = nullptr;

    // Called by the tests themselves because only one of them wants a device. The config is put in
    // place before FirstInit, and the system is already in the loop when the manager is created.
    void Make(bool device) {
        data.Start();
        system = std::make_unique<Engine::AudioSystem>(device);
        w.loop.AddSystem(Engine::FramePhase::Animate, *system);
        manager = &w.world.CreateObject("AudioManager").AddComponent<AudioManager>();
        manager->Config = AudioGlobalConfig::Load("Sound/AudioConfig");
        manager->FirstInit();
        manager->ReActivity();
    }
    // The order matters: the manager is destroyed and a frame is run while the audio system still
    // exists, and the system leaves the loop before it is deleted, since the loop was given a
    // reference to it. The null checks cover a test that stopped before Make had finished.
    void TearDown() override {
        if (manager) w.world.Destroy(&manager->gameObject());
        w.Frame();
        AudioManager::ReleaseInstance();
        if (system) w.loop.RemoveSystem(*system);
        system.reset();
    }
    SettingData& Settings() { return *DataManager::Instance().SettingData(); }
    // Follows whichever track is active at the moment, so during a change of music two calls may
    // read different sources.
    float MusicVolume() { return manager->Source(manager->ActivityMusic())->volume(); }
};

TEST_F(Audio, SoundsAreListedUntilRemovedOrFinishedAndUnknownIdsAreLoggedOnce) {
    Make(false);
    // The list keeps duplicates: two adds give two entries, and one remove takes away only one of
    // them.
    NotificationUtil::SoundChange("UIButton", AudioChangeType::AudioAdd, nullptr);
    NotificationUtil::SoundChange("UIButton", AudioChangeType::AudioAdd, nullptr);
    EXPECT_EQ(manager->ActivitySounds(), (std::vector<std::string>{"UIButton", "UIButton"}));
    NotificationUtil::SoundChange("UIButton", AudioChangeType::AudioRemove, nullptr);
    EXPECT_EQ(manager->ActivitySounds(), std::vector<std::string>{"UIButton"});
    // Switched off, a started sound plays silent; switched on, it is heard.
    Settings().SetOpenSound(false);
    w.Frame();
    NotificationUtil::SoundChange("CharacterDrop", AudioChangeType::AudioAdd, nullptr);
    EXPECT_EQ(manager->Source("CharacterDrop")->volume(), 0);
    Settings().SetOpenSound(true);
    w.Frame();
    EXPECT_GT(manager->Source("CharacterDrop")->volume(), 0);
    // A click that has played to its end leaves the list.
    for (int i = 0; i < 600 && !manager->ActivitySounds().empty(); ++i) w.Frame();
    // The cap of 600 frames above ends the loop even if a sound never finishes, and this check
    // then fails.
    EXPECT_TRUE(manager->ActivitySounds().empty());
    const int errors = Engine::Log::ErrorCount();
    NotificationUtil::SoundChange("NoSuchSound", AudioChangeType::AudioAdd, nullptr);
    NotificationUtil::SoundChange("NoSuchSound", AudioChangeType::AudioRemove, nullptr);
    // Adding and removing the unknown id logs one error in total, not two. The counter is global,
    // so only the difference is compared.
    EXPECT_EQ(Engine::Log::ErrorCount(), errors + 1);
    EXPECT_TRUE(manager->ActivitySounds().empty());
}

TEST_F(Audio, ARunningFadeObeysTheMusicSwitchAtOnce) {
    Make(false);
    manager->ChangeBgMusic(SceneType::EduScene);
    w.Frames(120);
    EXPECT_TRUE(manager->Source("GameEdu")->isPlaying());
    EXPECT_FLOAT_EQ(MusicVolume(), 0.7f);
    manager->MusicBackGroud();
    // Going to the background dims to a tenth of the current volume: 0.7 becomes 0.07.
    w.Frames(60);
    EXPECT_NEAR(MusicVolume(), 0.07f, 1e-4);
    manager->MusicForeGround();
    // Ten frames leave the restore still running, so the switch has to win over a live fade and
    // not just over a settled volume.
    w.Frames(10);
    Settings().SetOpenMusic(false);
    w.Frame();
    EXPECT_EQ(MusicVolume(), 0);
    w.Frames(60);  // the restore would have ended at full volume
    EXPECT_EQ(MusicVolume(), 0);
    // Scenes without their own music change nothing and leave a running fade alone.
    Settings().SetOpenMusic(true);
    w.Frame();
    manager->ChangeBgMusic(SceneType::RunScene);
    w.Frames(20);
    // Taken in the middle of the fade-out. The tutorial call must not halt it, so one frame later
    // the volume has to be lower still.
    const float midFade = MusicVolume();
    manager->ChangeBgMusic(SceneType::TutorialScene);
    w.Frame();
    EXPECT_LT(MusicVolume(), midFade);
    w.Frames(120);
    EXPECT_EQ(manager->ActivityMusic(), "GameMain");
    EXPECT_FALSE(manager->Source("GameEdu")->isPlaying());
}

TEST_F(Audio, APauseDuringTheRunMusicsFadeInDimsFromTheVolumeReachedAndCandyHasItsOwnTune) {
    Make(false);
    // The stored start island picks the run's tune: candy gives GameCandy, where the test before
    // this ends on GameMain.
    DataManager::Instance().GameData()->StartThemeId = int(ThemeType::ThemeCandy);
    manager->ChangeBgMusic(SceneType::RunScene);
    w.Frames(48 + 3 + 20);  // the hub music fades out, then 20 frames into the fade-in
    EXPECT_EQ(manager->ActivityMusic(), "GameCandy");
    const float reached = MusicVolume();
    // These two bounds prove that the frame count landed inside the fade-in, neither before its
    // start nor at full volume.
    EXPECT_GT(reached, 0);
    EXPECT_LT(reached, 0.7f);
    manager->MusicBackGroud();
    w.Frames(60);
    // The target is a tenth of the volume reached, not of the full 0.7: a fade stopped at 0.35
    // would settle at 0.035.
    EXPECT_NEAR(MusicVolume(), reached * 0.1f, 1e-4);  // the fade-in stopped where it was
}

/// Root mean square of 16-bit stereo samples between two byte offsets of the recording.
double Level(const std::string& file, std::uintmax_t from, std::uintmax_t to) {
    std::ifstream in(file, std::ios::binary);
    // Clearing the two lowest bits rounds down to a whole stereo frame of four bytes, so byte 1003
    // becomes 1000 and reading never starts in the middle of a sample.
    in.seekg(static_cast<std::streamoff>(from & ~std::uintmax_t(3)));
    std::vector<std::int16_t> samples((to - from) / 2);
    in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
    double sum = 0;
    // Summed as double because two squares of -32768 would already overflow an int.
    for (std::int16_t s : samples) sum += double(s) * s;
    // An empty range gives 0 instead of a division by zero.
    return samples.empty() ? 0 : std::sqrt(sum / double(samples.size()));
}

TEST_F(Audio, TheMixedOutputPlaysDimsComesBackAndFallsSilent) {
    const std::string file =
        (std::filesystem::temp_directory_path() / ("varrolin-disk-audio-" + std::to_string(::getpid()) + ".raw"))
            .string();
    const char* oldDriver = std::getenv("SDL_AUDIODRIVER");
    // Copied into a string because the pointer from getenv may no longer be valid once setenv has
    // run.
    const std::string keep = oldDriver ? oldDriver : "";
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    // The variables must be set before this, since SDL reads them when it opens the device. Its
    // disk driver writes raw samples to the file instead of playing them.
    Make(true);
    ASSERT_FALSE(system->silent());
    // The device writes in real time: each level is taken over a window after the volume has settled.
    auto window = [&] {
        // The first wait lets sound mixed at the old volume drain into the file, and the second
        // fills the stretch that is measured. No frame is stepped meanwhile, so the volume holds
        // still.
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        const auto from = std::filesystem::file_size(file);
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        return Level(file, from, std::filesystem::file_size(file));
    };
    manager->ChangeBgMusic(SceneType::EduScene);
    w.Frames(120);
    const double playing = window();
    manager->MusicBackGroud();
    w.Frames(60);
    const double dimmed = window();
    manager->MusicForeGround();
    w.Frames(60);
    const double back = window();
    Settings().SetOpenMusic(false);
    w.Frame();
    const double off = window();
    if (keep.empty())
        ::unsetenv("SDL_AUDIODRIVER");
    else
        ::setenv("SDL_AUDIODRIVER", keep.c_str(), 1);
    std::filesystem::remove(file);
    RecordProperty("levels", fmt::format("{:.0f} {:.0f} {:.0f} {:.1f}", playing, dimmed, back, off));
    EXPECT_GT(playing, 300);
    // The volume falls to a tenth, but the tune itself is louder in some windows than in others,
    // so the limits are kept wide.
    EXPECT_LT(dimmed, playing * 0.3);
    EXPECT_GT(dimmed, 0);
    EXPECT_GT(back, playing * 0.6);
    EXPECT_LT(off, 1);
}

TEST_F(Audio, TheEnvironmentSoundIsTheRunsCurrentIsland) {
    Make(false);
    w.world.CreateObject("StateManager").AddComponent<StateManager>().FirstInit();
    // Set on the live run state and not as the stored start island, because the sound has to
    // follow the island the run is on now.
    StateManager::Instance().RunState->Theme->CurThemeType = ThemeType::ThemeDesert;
    manager->Source("Environment0")->Play();
    manager->ChangeEnvironmentAudio(nullptr, nullptr);
    // Desert is number 3, and Environment0, started by hand above, has to be stopped by the
    // change.
    for (int t = 0; t < 9; ++t) EXPECT_EQ(manager->Source("Environment" + std::to_string(t))->isPlaying(), t == 3) << t;
}

}  // namespace
}  // namespace CustomGame
