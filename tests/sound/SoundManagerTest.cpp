// The sound manager on a device mixed by hand: the 25 effects at the option volumes,
// re-triggers, the themes, the volume changes, bad files, and the calls after Release.
#include "ManualMix.h"

#include "app/Options.h"
#include "harness/SoundFixtures.h"
#include "sound/DxSound.h"
#include "sound/SoundManager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The effect is 2 kHz for 0.2 s and the theme 220 Hz for one second. The different pitches let a
// test measure either one in a mix of both.
struct Fixtures {
    std::string effect = harness::EncodeOggVorbis(harness::SineTone(8820, 2, 44100, 2000.0, 0.5), 2, 44100);
    std::string theme = harness::EncodeOggVorbis(harness::SineTone(44100, 2, 44100, 220.0, 0.5), 2, 44100);
};

const Fixtures& Files()
{
    // Encoded at the first call and kept for the whole run, since each test writes the same bytes.
    static Fixtures f;
    return f;
}

class SoundManagerTest : public ManualMixTest {
protected:
    void SetUp() override
    {
        // The base comes first: it sets the manual device mode, which has to be in place before a
        // test calls Init, and catches the message boxes.
        ManualMixTest::SetUp();
        for (const char* path : EffectPaths)
            ASSERT_TRUE(dir_.Write(path, Files().effect));
        for (int t = 0; t < 6; ++t)
            ASSERT_TRUE(dir_.Write(MusicPaths[t], Files().theme));
        GameOptions.soundVolume = 20;
        GameOptions.musicVolume = 10;
    }
    void TearDown() override
    {
        // The sounds go before the base switches the device mode back and removes the box sink.
        // Tests that have already called Release rely on a second call doing no harm.
        SoundManager::Release();
        ManualMixTest::TearDown();
    }

    static DxSound* Dx(Sound* s) { return dynamic_cast<DxSound*>(s); }

    // The cursor is a byte offset into the buffer, 4 bytes for each stereo frame. The sound must
    // be a DxSound with a buffer, as neither is checked.
    static uint32_t PlayCursor(Sound* s)
    {
        uint32_t play = 0;
        Dx(s)->buffer->GetCurrentPosition(&play, nullptr);
        return play;
    }

    static int ListedSounds()
    {
        // The lock keeps the list still while it is counted. Slots below count can be null, so
        // count itself is not the number of sounds.
        SoundListLock lock;
        int n = 0;
        for (int i = 0; i < AllSounds.count; ++i)
            n += AllSounds.items[i] != nullptr;
        return n;
    }
};

} // namespace

TEST_F(SoundManagerTest, TheEffectsLoadAtTheOptionVolumes)
{
    ASSERT_EQ(SoundManager::Init(), 1);
    ASSERT_NE(SoundDevice, nullptr);
    EXPECT_TRUE(boxes_.empty());
    for (int i = 0; i < SoundEffectCount; ++i) {
        DxSound* s = Dx(EffectSounds[i]);
        ASSERT_NE(s, nullptr) << i;
        EXPECT_EQ(s->name, EffectPaths[i]);
        ASSERT_TRUE(s->buffer) << i;
        EXPECT_FALSE(s->IsStreaming());
        // Volumes are in hundredths of a decibel: the option's 20 percent becomes -13 dB.
        EXPECT_EQ(s->buffer->Volume(), -1300) << i; // VolumeToDecibels(0.2)
    }
    EXPECT_EQ(MusicSound, nullptr);
    SoundManager::PlayMusic(ThemeMenu);
    ASSERT_NE(MusicSound, nullptr);
    EXPECT_TRUE(Dx(MusicSound)->IsStreaming());
    EXPECT_EQ(Dx(MusicSound)->buffer->Volume(), -1973); // VolumeToDecibels(0.1)
    EXPECT_EQ(MusicSound->IsPlaying(), 1);
    EXPECT_TRUE(MusicSound->HasFlag(SoundFlagLoop));
}

TEST_F(SoundManagerTest, ATriggerRestartsItsEffect)
{
    SoundManager::Init();
    SoundManager::PlaySound(SfxPlayerGun01);
    // Half of the 0.2 s effect, so the second trigger meets a sound still playing. The cursor must
    // drop to 0 before the next mix, then move on by 100 * 4 bytes.
    Mix(4410); // 0.1 s
    EXPECT_EQ(PlayCursor(EffectSounds[5]), 4410u * 4);
    SoundManager::PlaySound(SfxPlayerGun01);
    EXPECT_EQ(PlayCursor(EffectSounds[5]), 0u);
    EXPECT_EQ(EffectSounds[5]->IsPlaying(), 1);
    Mix(100);
    EXPECT_EQ(PlayCursor(EffectSounds[5]), 400u);

    SoundManager::PlayMenuSound();
    SoundManager::PlayMenuToggle();
    EXPECT_EQ(EffectSounds[SfxMenuSound]->IsPlaying(), 1);
    EXPECT_EQ(EffectSounds[SfxMenuToggle]->IsPlaying(), 1);

    // Ids outside the table play nothing: everything stopped, the mix stays silent and no
    // effect moves.
    SoundManager::StopAllSounds();
    // StopAllSounds may leave cursors away from 0, so they are noted here and compared later. Ids
    // -1 and 25 lie just outside the table of 25 effects.
    std::vector<uint32_t> cursors;
    for (Sound* e : EffectSounds)
        cursors.push_back(PlayCursor(e));
    for (int id : {-1, 25, 1000000})
        SoundManager::PlaySound(id);
    for (int16_t v : Mix(4410))
        ASSERT_EQ(v, 0);
    for (int i = 0; i < SoundEffectCount; ++i) {
        EXPECT_EQ(EffectSounds[i]->IsPlaying(), 0) << i;
        EXPECT_EQ(PlayCursor(EffectSounds[i]), cursors[static_cast<size_t>(i)]) << i;
    }

    SoundManager::PlayMusic(1);
    EXPECT_EQ(SoundManager::StopAllSounds(), 1);
    for (Sound* e : EffectSounds)
        EXPECT_EQ(e->IsPlaying(), 0);
    EXPECT_EQ(MusicSound->IsPlaying(), 1); // the music goes on
}

TEST_F(SoundManagerTest, ThemesRestartAndAThemeOutsideTheTableLeavesSilence)
{
    SoundManager::Init();
    SoundManager::PlayMusic(5);
    EXPECT_STREQ(MusicPaths[5], MusicPaths[6]);
    // Moves the first theme on, so that the zero cursor and ring position checked below can come
    // only from a new start.
    Mix(10000);
    StreamPass();
    SoundManager::PlayMusic(6);
    ASSERT_NE(MusicSound, nullptr);
    EXPECT_EQ(MusicSound->name, MusicPaths[5]);
    EXPECT_EQ(PlayCursor(MusicSound), 0u);
    // 0x20000 bytes are 32768 stereo frames, about 0.74 s of the one-second theme.
    EXPECT_EQ(Dx(MusicSound)->ringPosition, 0x20000); // from its beginning
    EXPECT_EQ(ListedSounds(), SoundEffectCount + 1); // the old music is gone

    // An id past the table still ends the current theme: the old sound leaves the list and
    // MusicSound becomes null.
    SoundManager::PlayMusic(7);
    EXPECT_EQ(MusicSound, nullptr);
    SoundManager::PlayMusic(-1);
    EXPECT_EQ(MusicSound, nullptr);
    EXPECT_EQ(ListedSounds(), SoundEffectCount);
    for (int16_t v : Mix(4410))
        ASSERT_EQ(v, 0);
}

TEST_F(SoundManagerTest, SetVolumesAppliesAtOnceAndToLaterSounds)
{
    SoundManager::Init();
    SoundManager::PlayMusic(2);
    EXPECT_EQ(SoundManager::SetVolumes(0, 100), 0);
    // -10000, or -100 dB, stands for silence and 0 for full level.
    EXPECT_EQ(Dx(EffectSounds[3])->buffer->Volume(), -10000);
    EXPECT_EQ(Dx(MusicSound)->buffer->Volume(), 0);
    SoundManager::PlayMusic(3);
    EXPECT_EQ(Dx(MusicSound)->buffer->Volume(), 0);

    // Effects silent, music at full volume: only the 220 Hz theme is heard.
    SoundManager::PlaySound(SfxGetBonus);
    // The window covers frames 4410 to 17639. The effect lasts 8820 frames, so half of it falls
    // inside and would show at 2 kHz if it were audible.
    std::vector<int16_t> out = Mix(22050);
    EXPECT_NEAR(harness::ToneAmplitude(out, 4410, 13230, 0, 220.0), 0.5 * 32767, 800.0);
    EXPECT_LT(harness::ToneAmplitude(out, 4410, 13230, 0, 2000.0), 30.0);
}

TEST_F(SoundManagerTest, MissingFilesShowTheBoxAndStaySilent)
{
    ASSERT_TRUE(dir_.Write(EffectPaths[SfxBrook], "broken"));
    std::remove(dir_.PathOf(MusicPaths[4]).c_str());
    SoundManager::Init();
    // Init loads the effects, so the broken one is reported here. The missing theme isn't opened
    // until PlayMusic, and adds one box for each of its two starts.
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0], std::string("sound file is bad: ") + EffectPaths[SfxBrook]);
    ASSERT_NE(EffectSounds[SfxBrook], nullptr);
    SoundManager::PlaySound(SfxBrook);
    EXPECT_EQ(EffectSounds[SfxBrook]->IsPlaying(), 0);

    SoundManager::PlayMusic(4);
    SoundManager::PlayMusic(4);
    EXPECT_EQ(boxes_.size(), 3u); // each start of the theme
    EXPECT_EQ(MusicSound->IsPlaying(), 0);
}

TEST_F(SoundManagerTest, AfterReleaseEveryCallIsHarmless)
{
    SoundManager::Init();
    SoundManager::PlayMusic(0);
    SoundManager::PlaySound(5);
    EXPECT_EQ(SoundManager::Release(), 1);
    EXPECT_EQ(SoundDevice, nullptr);
    EXPECT_FALSE(StreamThread.Running());
    EXPECT_EQ(MusicSound, nullptr);
    for (Sound* e : EffectSounds)
        EXPECT_EQ(e, nullptr);
    EXPECT_EQ(ListedSounds(), 0);

    // The menu and the level are torn down after the sound system at shutdown.
    EXPECT_EQ(SoundManager::PlayMusic(0), 1);
    // After Release the calls return what they return with sound running, so callers need no
    // check. The empty list afterwards shows that PlayMusic created nothing.
    EXPECT_EQ(SoundManager::PlaySound(5), 1);
    EXPECT_EQ(SoundManager::PlayMenuSound(), 1);
    EXPECT_EQ(SoundManager::StopAllSounds(), 1);
    EXPECT_EQ(SoundManager::SetVolumes(50, 50), 0);
    EXPECT_EQ(SoundManager::Release(), 1);
    EXPECT_EQ(ListedSounds(), 0);
    EXPECT_TRUE(boxes_.empty());

    // And the system starts again.
    SoundManager::Init();
    EXPECT_NE(EffectSounds[0], nullptr);
    EXPECT_TRUE(StreamThread.Running());
}

TEST_F(SoundManagerTest, WithoutADeviceTheGameIsSilent)
{
    // Replaces the manual mode from SetUp and must come before Init, which still returns 1. The
    // sound objects exist without a device, so callers find no null pointers.
    audio::test::SetDeviceMode(audio::test::DeviceMode::Unavailable);
    EXPECT_EQ(SoundManager::Init(), 1);
    EXPECT_EQ(SoundDevice, nullptr);
    for (Sound* e : EffectSounds)
        ASSERT_NE(e, nullptr);
    SoundManager::PlaySound(3);
    SoundManager::PlayMusic(0);
    ASSERT_NE(MusicSound, nullptr);
    EXPECT_EQ(MusicSound->IsPlaying(), 0);
    SoundManager::StopAllSounds();
    EXPECT_TRUE(boxes_.empty());
}
