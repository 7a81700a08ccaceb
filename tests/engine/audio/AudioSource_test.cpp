/*
 * Plays a half-second clip through AudioSource components and checks their state, position and
 * logging. The fixture tests run twice, once with an SDL audio device and once with a driver name
 * that cannot open, and expect the same results from both. The fixture puts an AudioSystem in the
 * loop's Animate phase, so a test moves playback on by calling Frames and then compares positions
 * with the number of frames run. The streaming test at the end instead measures sound levels
 * through a DiskAudio helper and runs no frames.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "DiskAudio.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

/// The same source behaviour with the dummy device and with none at all.
class AudioSourceTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        Time::Reset();
        Resources::SetRoot(VARROLIN_TEST_FIXTURES);
        if (!GetParam()) {
            // An audio driver that does not exist: the device cannot open.
            const char* old = std::getenv("SDL_AUDIODRIVER");
            // An unset variable is kept as an empty string, which TearDown reads as the sign to
            // unset it again.
            m_oldDriver = old ? old : "";
            ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
        } else if (!std::getenv("SDL_AUDIODRIVER")) {
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        }
        // Counted before the AudioSystem is built, so a warning logged during its construction
        // shows up in the difference.
        m_warnings = Log::WarningCount();
        m_audio = std::make_unique<AudioSystem>();
        loop.AddSystem(FramePhase::Animate, *m_audio);
    }
    void TearDown() override {
        // The loop was given a reference to the system, so it is removed there before it is
        // destroyed.
        loop.RemoveSystem(*m_audio);
        m_audio.reset();
        if (!GetParam()) {
            if (m_oldDriver.empty())
                ::unsetenv("SDL_AUDIODRIVER");
            else
                ::setenv("SDL_AUDIODRIVER", m_oldDriver.c_str(), 1);
        }
        Resources::SetRoot("assets");
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop.RunFrame(1.0f / 60, 0, {}, false);
    }
    // The component belongs to the world, so the reference lasts as long as its object. Two calls
    // make two separate objects, both named Beep.
    AudioSource& Source(bool loopClip) {
        auto& source = world.CreateObject("Beep").AddComponent<AudioSource>();
        source.SetClip("Sound/Beep");
        source.loop = loopClip;
        return source;
    }

    World world;
    FrameLoop loop{world};
    std::unique_ptr<AudioSystem> m_audio;
    std::string m_oldDriver;
    int m_warnings = 0;
};

TEST_P(AudioSourceTest, DeviceOrSilenceIsSaidOnceAndChangesNothingElse) {
    EXPECT_EQ(m_audio->silent(), !GetParam());
    // The missing device costs exactly one warning, while a device that opens costs none.
    EXPECT_EQ(Log::WarningCount() - m_warnings, GetParam() ? 0 : 1);
    auto clip = m_audio->Clip("Sound/Beep");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length(), 0.5, 0.01);
    EXPECT_EQ(m_audio->Clip("Sound/Beep"), clip);  // shared by path
}

TEST_P(AudioSourceTest, AClipPlaysToItsEndUnlessItLoops) {
    AudioSource& once = Source(false);
    AudioSource& looped = Source(true);
    once.Play();
    looped.Play();
    EXPECT_TRUE(once.isPlaying());
    // 29 frames of 1/60 s make 0.483 s, just short of the 0.5 s clip. Two more make 0.517 s, just
    // past it.
    Frames(29);  // 0.48 s
    EXPECT_TRUE(once.isPlaying());
    Frames(2);  // past 0.5 s
    EXPECT_FALSE(once.isPlaying());
    EXPECT_TRUE(looped.isPlaying());
    // The position wraps at the end of the clip: 0.517 s played leaves about 0.017 s.
    EXPECT_LT(looped.time(), 0.1);
    Frames(120);
    EXPECT_TRUE(looped.isPlaying());
    EXPECT_EQ(m_audio->PlayingCount(), 1u);
}

TEST_P(AudioSourceTest, PauseHoldsThePlaceAndStopGoesBackToTheStart) {
    AudioSource& source = Source(false);
    // A volume above 1 is clamped to 1.
    source.SetVolume(1.5f);
    EXPECT_EQ(source.volume(), 1.0f);
    source.Resume();  // not paused: nothing
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    Frames(12);  // 0.2 s
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.isPaused());
    Frames(60);
    // The 60 frames spent paused add nothing to the 12 frames (0.2 s) already played, and the next
    // 12 bring it to 0.4 s.
    EXPECT_NEAR(source.time(), 0.2, 1e-6);
    source.Resume();
    Frames(12);
    EXPECT_NEAR(source.time(), 0.4, 1e-6);
    EXPECT_TRUE(source.isPlaying());
    source.Play();  // again from the start
    EXPECT_EQ(source.time(), 0);
    source.Stop();
    EXPECT_FALSE(source.isPlaying() || source.isPaused());
    // Pausing a stopped source does nothing, so it does not become paused.
    source.Pause();
    EXPECT_FALSE(source.isPaused());
}

TEST_P(AudioSourceTest, GoingInactiveStopsTheSource) {
    AudioSource& source = Source(true);
    source.Play();
    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(m_audio->PlayingCount(), 0u);
    source.gameObject().SetActive(true);
    // The flag acts when the object becomes active. It is active already here, so it has to go off
    // and on again before the source starts.
    source.playOnAwake = true;
    source.gameObject().SetActive(false);
    source.gameObject().SetActive(true);
    EXPECT_TRUE(source.isPlaying());
}

TEST_P(AudioSourceTest, AMissingOrBrokenClipIsAnErrorNamingTheFile) {
    const int errors = Log::ErrorCount();
    std::string line;
    // The sink keeps only the latest line and refers to a local string, so it must be removed
    // before this test returns.
    Log::SetSink([&](LogLevel, std::string_view text) { line = text; });
    AudioSource& source = Source(false);
    source.SetClip("Sound/NoSuchSound");
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_NE(line.find("Sound/NoSuchSound.ogg"), std::string::npos);
    Log::SetSink(nullptr);
    // SetClip and Play together log one error, not one each.
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
    Log::ResetCounts();
}

INSTANTIATE_TEST_SUITE_P(DeviceOrNone, AudioSourceTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Device" : "Silent"; });

TEST(AudioClip, OggLengthNeedsAVorbisStream) {
    EXPECT_LT(AudioClip::OggVorbisLength(""), 0);
    EXPECT_LT(AudioClip::OggVorbisLength(std::string(64, 'x')), 0);
    // The text starts like an Ogg page, with 4 + 23 bytes filling the 27-byte page header, but no
    // Vorbis data follows it.
    std::string notVorbis = "OggS" + std::string(23, '\0') + std::string(40, 'y');
    EXPECT_LT(AudioClip::OggVorbisLength(notVorbis), 0);
}

TEST(StreamedAudio, AClipDecodedAsItPlaysIsHeardLoopsAndEndsSilent) {
    Time::Reset();
    Resources::SetRoot(VARROLIN_TEST_FIXTURES);
    // Declared before the AudioSystem, so it is set up first and destroyed last.
    const ::Testing::DiskAudio disk("stream-audio");
    World world;
    FrameLoop loop(world);
    AudioSystem audio;
    ASSERT_FALSE(audio.silent());
    audio.SetStreamFrom(0.1);  // the half-second beep plays as a stream
    loop.AddSystem(FramePhase::Animate, audio);
    auto& source = world.CreateObject("Beep").AddComponent<AudioSource>();
    source.SetClip("Sound/Beep");
    source.loop = true;
    source.Play();
    ASSERT_TRUE(audio.Clip("Sound/Beep")->streamed());
    const double first = disk.Level(300, 50);
    const double looped = disk.Level(300, 600);  // over a second in: past two ends of the clip
    source.loop = false;
    source.Play();
    const double once = disk.Level(100, 50);
    const double after = disk.Level(300, 500);  // the clip's end has passed
    source.Stop();
    loop.RemoveSystem(audio);
    Resources::SetRoot("assets");
    // Recorded before the checks, so the measured levels are kept even when one of them fails.
    RecordProperty("levels", std::to_string(first) + " " + std::to_string(looped) + " " + std::to_string(once) + " " +
                                 std::to_string(after));
    EXPECT_GT(first, 300);
    EXPECT_GT(looped, first * 0.5);
    EXPECT_GT(once, 300);
    EXPECT_LT(after, 1);
}

}  // namespace
}  // namespace Engine
