// The streaming thread against the main thread: sounds created, played, stopped and deleted
// while the thread refills and the output mixes. Run under ThreadSanitizer, a race fails it.
#include "harness/ScopedEnv.h"
#include "harness/SoundFixtures.h"
#include "harness/TempWorkDir.h"
#include "platform/audio/TestHooks.h"
#include "platform/system/MessageBox.h"
#include "sound/DxSound.h"
#include "sound/SoundList.h"
#include "sound/SoundManager.h"
#include "sound/SoundSystem.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string Wav(int frames, int channels)
{
    std::string data(static_cast<size_t>(frames) * channels * 2, '\0');
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>(i * 31);
    return harness::WavBuilder().Format(1, static_cast<uint16_t>(channels), 44100, 16).Data(data).Build();
}

void Churn(harness::TempWorkDir& dir, int rounds)
{
    dir.Write("DATA/sound/short.wav", Wav(2000, 2));
    dir.Write("DATA/sound/long.wav", Wav(300000, 2));   // streams
    dir.Write("DATA/sound/theme.wav", Wav(20000, 1));   // music: streams, loops
    dir.Write("DATA/sound/tone.ogg", harness::EncodeOggVorbis(harness::SineTone(30000, 2, 44100, 500.0, 0.4), 2, 44100));
    GroupVolume[0] = GroupVolume[1] = 1.0f;

    Sound* effect = CreateSound("DATA/sound/short.wav", 0);
    Sound* longOne = CreateSound("DATA/sound/long.wav", 0);
    for (int round = 0; round < rounds; ++round) {
        Sound* music = CreateSound(round % 2 ? "DATA/sound/theme.wav" : "DATA/sound/tone.ogg", 1);
        music->Play(round % 3 != 0);
        Sound* clone = CreateSound("DATA/sound/long.wav", 0);
        clone->Play(0);
        longOne->Stop();
        longOne->Play(round % 2);
        for (int i = 0; i < 5; ++i) {
            effect->Stop();
            effect->Play(0);
            SetSoundGroupVolume(0.1f * (i + 1), i % 2);
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
        clone->Pause();
        music->Stop();
        DeleteSound(clone);
        DeleteSound(music);
    }
    DeleteSound(effect);
}

} // namespace

TEST(StreamThread, MainAndStreamingThreadsNeverRace)
{
    harness::TempWorkDir dir;
    audio::test::SetDeviceMode(audio::test::DeviceMode::Manual);
    ASSERT_EQ(InitDirectSound(), 1);
    ASSERT_TRUE(StreamThread.Running());
    // Stands in for the output's own thread.
    std::atomic<bool> stop{false};
    std::thread output([&] {
        std::vector<int16_t> out(512 * 2);
        while (!stop) {
            SoundDevice->Mix(out.data(), 512);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    // And passes far more often than every 50 ms, so that they meet the main thread's calls.
    std::thread passes([&] {
        while (!stop)
            StreamPass();
    });
    Churn(dir, 40);
    stop = true;
    output.join();
    passes.join();
    // Shutdown with streams still playing: the thread ends before any sound is freed.
    CreateSound("DATA/sound/theme.wav", 1)->Play(1);
    ReleaseDirectSound();
    EXPECT_FALSE(StreamThread.Running());
    audio::test::SetDeviceMode(audio::test::DeviceMode::System);
}

TEST(StreamThread, TheSystemOutputAndTheSoundManagerTogether)
{
    harness::TempWorkDir dir;
    plat::SetMessageBoxSink([](const std::string&, const std::string&) {});
    const std::string effect = harness::EncodeOggVorbis(harness::SineTone(4410, 1, 22050, 700.0, 0.5), 1, 22050);
    for (const char* path : EffectPaths)
        dir.Write(path, effect);
    dir.Write(MusicPaths[0], harness::EncodeOggVorbis(harness::SineTone(22050, 2, 44100, 300.0, 0.5), 2, 44100));
    // SDL's disk output: a real callback thread, and what it mixed captured.
    harness::ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    harness::ScopedEnv file("SDL_DISKAUDIOFILE", dir.PathOf("capture.raw"));
    SoundManager::Init();
    ASSERT_NE(SoundDevice, nullptr);
    ASSERT_TRUE(SoundDevice->HasOutput());
    for (int i = 0; i < 60; ++i) {
        SoundManager::PlaySound(i % SoundEffectCount);
        if (i % 20 == 0)
            SoundManager::PlayMusic(i % 40 ? 0 : 7);
        SoundManager::SetVolumes(i % 100, 100 - i % 100);
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
    // Then the theme alone at full volume, the effects stopped.
    SoundManager::StopAllSounds();
    SoundManager::SetVolumes(0, 100);
    SoundManager::PlayMusic(0);
    const uint64_t themeAt = SoundDevice->FramesMixed();
    for (int i = 0; i < 2000 && SoundDevice->FramesMixed() < themeAt + 22050; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_GE(SoundDevice->FramesMixed(), themeAt + 22050);
    SoundManager::Release();
    EXPECT_FALSE(StreamThread.Running());
    plat::SetMessageBoxSink({});

    // What the output carried: the effects during the churn, then only the theme.
    std::string bytes;
    ASSERT_TRUE(dir.Read("capture.raw", bytes));
    const std::vector<int16_t> out = harness::PcmSamples(bytes);
    ASSERT_GE(out.size() / 2, themeAt + 22050);
    EXPECT_LT(harness::ToneOnset(out, 700.0, 1000.0), themeAt) << "no effect was heard";
    for (int channel = 0; channel < 2; ++channel) {
        EXPECT_NEAR(harness::ToneAmplitude(out, themeAt + 4410, 8820, channel, 300.0), 0.5 * 32767, 0.1 * 32767);
        EXPECT_LT(harness::ToneAmplitude(out, themeAt + 4410, 8820, channel, 700.0), 30.0);
    }
}
