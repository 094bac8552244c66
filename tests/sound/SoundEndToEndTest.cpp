// The game's sound as a player hears it: the game runs in-process, plays the menu theme and an
// effect, and its output holds both at their times and levels. The test stands in for the
// output and the streaming thread, mixing period by period and making a streaming pass after
// each, so what is checked is what the mixer made of what it was given, however much time the
// machine gives the threads (SDL's own output is tested in audio/). Without any output device
// the game runs on, silent.
#include "harness/GameHarness.h"
#include "harness/ScopedEnv.h"
#include "harness/SoundFixtures.h"
#include "platform/audio/TestHooks.h"
#include "sound/Sound.h"
#include "sound/SoundManager.h"
#include "sound/SoundSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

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

// The output's period, as the system output asks for it.
constexpr uint32_t kPeriod = 1024;

// Mixes the next periods up to at least frames more, each followed by a streaming pass and a
// frame of the game, and appends them to out.
void MixPeriods(harness::GameHarness& game, std::vector<int16_t>& out, uint32_t frames)
{
    for (uint32_t mixed = 0; mixed < frames; mixed += kPeriod) {
        size_t at = out.size();
        out.resize(at + kPeriod * 2);
        SoundDevice->Mix(out.data() + at, kPeriod);
        StreamPass();
        game.RunFrames(1);
    }
}

class ManualOutput {
public:
    ManualOutput() { audio::test::SetDeviceMode(audio::test::DeviceMode::Manual); }
    ~ManualOutput() { audio::test::SetDeviceMode(audio::test::DeviceMode::System); }
};

} // namespace

TEST(SoundEndToEnd, TheMenuThemeAndAnEffectReachTheListener)
{
    // The software renderer draws on the main thread: ThreadSanitizer then looks at our
    // threads only, not at the renderer's own workers.
    harness::ScopedEnv renderer("LP_NUM_THREADS", "0");
    harness::GameHarness game;
    WriteSoundFiles(game.Dir());
    ManualOutput output;
    ASSERT_TRUE(game.Start());
    ASSERT_NE(SoundDevice, nullptr);
    EXPECT_EQ(game.RunFrames(2), 2);

    std::vector<int16_t> out;
    MixPeriods(game, out, 4 * kPeriod);
    SoundManager::PlayMusic(ThemeMenu);
    const size_t musicAt = out.size() / 2;
    MixPeriods(game, out, 22050);
    SoundManager::PlaySound(SfxPlayerGun01);
    const size_t effectAt = out.size() / 2;
    MixPeriods(game, out, 2 * 44100);
    EXPECT_EQ(game.Finish(), 0);

    // The option defaults: effects at 20 % (-13 dB), music at 10 % (-19.73 dB).
    const double effectLevel = 0.5 * 32767 * std::pow(10.0, -1300 / 2000.0);
    const double musicLevel = 0.5 * 32767 * std::pow(10.0, -1973 / 2000.0);
    const size_t music = harness::ToneOnset(out, 220.0, musicLevel / 2);
    const size_t effect = harness::ToneOnset(out, 2000.0, effectLevel / 2);
    ASSERT_NE(music, SIZE_MAX);
    ASSERT_NE(effect, SIZE_MAX);
    // Each sound starts with the next mix after its call; a detection window of slack.
    EXPECT_NEAR(static_cast<double>(music), static_cast<double>(musicAt), 441);
    EXPECT_NEAR(static_cast<double>(effect), static_cast<double>(effectAt), 441);
    ASSERT_GT(out.size() / 2, effect + 22050 + 44100);

    // The levels, in both channels: the effect over its 0.3 s, the theme before and after it.
    for (int channel = 0; channel < 2; ++channel) {
        EXPECT_NEAR(harness::ToneAmplitude(out, effect + 1000, 8820, channel, 2000.0), effectLevel,
                    effectLevel * 0.1);
        EXPECT_NEAR(harness::ToneAmplitude(out, music + 2000, 8820, channel, 220.0), musicLevel, musicLevel * 0.1);
        EXPECT_NEAR(harness::ToneAmplitude(out, effect + 22050, 8820, channel, 220.0), musicLevel, musicLevel * 0.1);
        // A second of the theme across the end of its streamed ring: the tone holds its phase
        // only where the streaming passes refilled the ring with what follows.
        EXPECT_NEAR(harness::ToneAmplitude(out, effect + 22050, 44100, channel, 220.0), musicLevel, musicLevel * 0.1);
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
