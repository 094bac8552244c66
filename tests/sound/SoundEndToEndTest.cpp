// The game's sound as a player hears it: the game runs in-process on SDL's disk audio
// driver, plays the menu theme and an effect, and the captured output holds both at their
// times and levels. Without any output device the game runs on, silent.
#include "harness/GameHarness.h"
#include "harness/ScopedEnv.h"
#include "harness/SoundFixtures.h"
#include "sound/Sound.h"
#include "sound/SoundManager.h"
#include "sound/SoundSystem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>

namespace {

void WriteSoundFiles(harness::TempWorkDir& dir)
{
    // Every effect a 2 kHz tone of 0.3 s, the menu theme 220 Hz for 3 s; both at half scale.
    const std::string effect = harness::EncodeOggVorbis(harness::SineTone(13230, 2, 44100, 2000.0, 0.5), 2, 44100);
    for (const char* path : EffectPaths)
        ASSERT_TRUE(dir.Write(path, effect));
    ASSERT_TRUE(dir.Write(MusicPaths[ThemeMenu],
                          harness::EncodeOggVorbis(harness::SineTone(132300, 2, 44100, 220.0, 0.5), 2, 44100)));
}

// Runs frames while the output mixes on in real time, until it has mixed up to frames.
bool RunUntilMixed(harness::GameHarness& game, uint64_t frames)
{
    for (int i = 0; i < 4000 && SoundDevice->FramesMixed() < frames; ++i) {
        game.RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return SoundDevice->FramesMixed() >= frames;
}

} // namespace

TEST(SoundEndToEnd, TheMenuThemeAndAnEffectReachTheListener)
{
    // The software renderer draws on the main thread: ThreadSanitizer then looks at our
    // threads only, not at the renderer's own workers.
    harness::ScopedEnv renderer("LP_NUM_THREADS", "0");
    harness::GameHarness game;
    WriteSoundFiles(game.Dir());
    harness::ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    harness::ScopedEnv file("SDL_DISKAUDIOFILE", game.Dir().PathOf("capture.raw"));
    ASSERT_TRUE(game.Start());
    ASSERT_NE(SoundDevice, nullptr);
    ASSERT_TRUE(SoundDevice->HasOutput());
    EXPECT_EQ(game.RunFrames(2), 2);

    SoundManager::PlayMusic(ThemeMenu);
    const uint64_t musicAt = SoundDevice->FramesMixed();
    ASSERT_TRUE(RunUntilMixed(game, musicAt + 22050));
    SoundManager::PlaySound(SfxPlayerGun01);
    const uint64_t effectAt = SoundDevice->FramesMixed();
    ASSERT_TRUE(RunUntilMixed(game, effectAt + 2 * 44100));
    EXPECT_EQ(game.Finish(), 0);

    std::string bytes;
    ASSERT_TRUE(game.Dir().Read("capture.raw", bytes));
    const std::vector<int16_t> out = harness::PcmSamples(bytes);

    // The option defaults: effects at 20 % (-13 dB), music at 10 % (-19.73 dB).
    const double effectLevel = 0.5 * 32767 * std::pow(10.0, -1300 / 2000.0);
    const double musicLevel = 0.5 * 32767 * std::pow(10.0, -1973 / 2000.0);
    const size_t music = harness::ToneOnset(out, 220.0, musicLevel / 2);
    const size_t effect = harness::ToneOnset(out, 2000.0, effectLevel / 2);
    ASSERT_NE(music, SIZE_MAX);
    ASSERT_NE(effect, SIZE_MAX);
    // Each sound starts with the next mix after its call: one output period of 1024 frames,
    // and a detection window, of slack.
    EXPECT_NEAR(static_cast<double>(effect) - static_cast<double>(music),
                static_cast<double>(effectAt - musicAt), 1024 + 441);
    EXPECT_LT(effect, music + 44100); // well inside the three seconds of the theme
    ASSERT_GT(out.size() / 2, effect + 22050 + 8820);

    // The levels, in both channels: the effect over its 0.3 s, the theme before and after it.
    for (int channel = 0; channel < 2; ++channel) {
        EXPECT_NEAR(harness::ToneAmplitude(out, effect + 1000, 8820, channel, 2000.0), effectLevel,
                    effectLevel * 0.1);
        EXPECT_NEAR(harness::ToneAmplitude(out, music + 2000, 8820, channel, 220.0), musicLevel, musicLevel * 0.1);
        EXPECT_NEAR(harness::ToneAmplitude(out, effect + 22050, 8820, channel, 220.0), musicLevel, musicLevel * 0.1);
        // The effect played once: gone after its 0.3 s.
        EXPECT_LT(harness::ToneAmplitude(out, effect + 22050, 8820, channel, 2000.0), 20.0);
    }
    // Before the theme, silence.
    for (size_t i = 0; i + 64 < music; ++i)
        ASSERT_EQ(out[i * 2], 0) << i;
}

TEST(SoundEndToEnd, WithoutAnOutputDeviceTheGameRunsSilent)
{
    harness::ScopedEnv renderer("LP_NUM_THREADS", "0");
    harness::GameHarness game;
    WriteSoundFiles(game.Dir());
    harness::ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    ASSERT_TRUE(game.Start());
    EXPECT_EQ(SoundDevice, nullptr);
    EXPECT_FALSE(StreamThread.Running());
    for (Sound* effect : EffectSounds)
        ASSERT_NE(effect, nullptr); // every effect exists, silent
    SoundManager::PlayMusic(ThemeMenu);
    SoundManager::PlaySound(SfxBrook);
    EXPECT_EQ(MusicSound->IsPlaying(), 0);
    EXPECT_EQ(game.RunFrames(10), 10);
    EXPECT_EQ(game.Finish(), 0);
    // The game runs on, and its log says why it is quiet.
    const std::string log = game.Log();
    EXPECT_EQ(log.rfind("Log file opened  ", 0), 0u);
    EXPECT_NE(log.find("Init  Windows"), std::string::npos);
    EXPECT_NE(log.find("! Error ! Init Sound -  no sound device, the game runs silent\n"), std::string::npos);
    EXPECT_NE(log.find("Log file closed  "), std::string::npos);
}
