// Sounds on a device mixed by hand: static and streamed buffers, the ring refilled behind
// the play cursor, the end of a streamed sound, clones, volumes and the bad-file box.
#include "ManualMix.h"

#include "harness/SoundFixtures.h"
#include "sound/DxSound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Stereo 16-bit frames numbered from first: left the number's low 16 bits, right its high bits,
// so that every frame of a long sound can be told apart.
std::string NumberedFrames(int frames, int first = 0)
{
    std::string out;
    out.reserve(static_cast<size_t>(frames) * 4);
    for (int i = first; i < first + frames; ++i) {
        uint32_t v = static_cast<uint32_t>(i);
        out += static_cast<char>(v & 0xFF);
        out += static_cast<char>(v >> 8 & 0xFF);
        out += static_cast<char>(v >> 16 & 0xFF);
        out += static_cast<char>(v >> 24 & 0xFF);
    }
    return out;
}

std::string StereoWav(int frames, uint32_t rate = 44100)
{
    return harness::WavBuilder().Format(1, 2, rate, 16).Data(NumberedFrames(frames)).Build();
}

class SoundTest : public ManualMixTest {
protected:
    void SetUp() override
    {
        ManualMixTest::SetUp();
        ASSERT_EQ(InitDirectSound(), 1);
        ASSERT_NE(SoundDevice, nullptr);
        GroupVolume[0] = GroupVolume[1] = 1.0f;
    }
    void TearDown() override
    {
        ReleaseDirectSound();
        EXPECT_EQ(SoundDevice, nullptr);
        GroupVolume[0] = GroupVolume[1] = 0.0f;
        ManualMixTest::TearDown();
    }

    DxSound* Create(const std::string& path, const std::string& bytes, int group)
    {
        EXPECT_TRUE(dir_.Write(path, bytes));
        return dynamic_cast<DxSound*>(CreateSound(path.c_str(), group));
    }

    // The ring's bytes, read under the lock the streaming thread takes.
    static std::string Contents(DxSound& s)
    {
        SoundListLock lock;
        void* p1 = nullptr;
        void* p2 = nullptr;
        uint32_t n1 = 0, n2 = 0;
        EXPECT_EQ(s.buffer->Lock(0, s.buffer->Size(), &p1, &n1, &p2, &n2), audio::Ok);
        std::string out(static_cast<char*>(p1), n1);
        s.buffer->Unlock(p1, 0, p2, 0);
        return out;
    }

    static uint32_t PlayCursor(DxSound& s)
    {
        uint32_t play = 0;
        s.buffer->GetCurrentPosition(&play, nullptr);
        return play;
    }
};

} // namespace

TEST(SoundVolume, VolumeToDecibelsOnTheGamesCurve)
{
    const std::pair<float, int> cases[] = {{1.0f, 0},   {0.5f, -512},    {0.2f, -1300},
                                           {0.1f, -1973}, {0.0f, -10000}, {2.0f, 0},
                                           {-1.0f, -10000}, {0.01f, -4881}, {0.3f, -931}};
    for (auto [v, db] : cases)
        EXPECT_EQ(VolumeToDecibels(v), db) << v;
    EXPECT_EQ(VolumeToDecibels(std::nanf("")), -10000);
}

TEST_F(SoundTest, EffectsUpToOneMebibyteAreStaticLongerOnesAndMusicStream)
{
    struct Case {
        const char* path;
        int frames;
        int group;
        bool streams;
    };
    const Case cases[] = {
        {"DATA/sound/half.wav", 22050, 0, false},     // 88200 bytes
        {"DATA/sound/limit.wav", 0x40000, 0, false},  // exactly 1 MiB
        {"DATA/sound/over.wav", 0x40001, 0, true},
        {"DATA/sound/ten.wav", 441000, 0, true},      // 1764000 bytes
        {"DATA/sound/music.wav", 22050, 1, true},     // any music streams
    };
    for (const Case& c : cases) {
        DxSound* s = Create(c.path, StereoWav(c.frames), c.group);
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(s->buffer) << c.path;
        EXPECT_EQ(s->IsStreaming(), c.streams) << c.path;
        EXPECT_EQ(s->buffer->Kind(), c.streams ? audio::BufferKind::Streaming : audio::BufferKind::Static);
        EXPECT_EQ(s->buffer->Size(), c.streams ? 0x20000u : static_cast<uint32_t>(c.frames) * 4) << c.path;
        EXPECT_EQ(s->ringPosition, c.streams ? 0x20000 : c.frames * 4);
        EXPECT_EQ(s->Group(), c.group);
        EXPECT_TRUE(AllSounds.Contains(s));
        // A static buffer holds the whole sound, a ring its first 128 KiB.
        std::string expected = NumberedFrames(c.streams ? std::min(c.frames, 0x8000) : c.frames);
        if (c.streams)
            expected.resize(0x20000, '\0'); // a short sound played once: then silence
        EXPECT_TRUE(Contents(*s) == expected) << c.path;
    }
}

TEST_F(SoundTest, AStaticEffectPlaysOnceAndRestarts)
{
    DxSound* s = Create("DATA/sound/shot.wav", StereoWav(1000), 0);
    s->Play(0);
    EXPECT_EQ(s->IsPlaying(), 1);
    auto out = Mix(1200);
    EXPECT_EQ(out[2 * 999], 999);
    EXPECT_EQ(out[2 * 1000], 0);
    EXPECT_EQ(s->IsPlaying(), 0);
    EXPECT_FALSE(s->HasFlag(SoundFlagPlaying));

    s->Play(0);
    Mix(300);
    s->Stop();
    s->Play(0);
    EXPECT_EQ(Mix(1)[0], 0); // from the beginning again
}

TEST_F(SoundTest, TheRingIsRefilledFromTheWritePointUpToThePlayCursor)
{
    const int frames = 300000;
    DxSound* s = Create("DATA/sound/long.wav", StereoWav(frames), 0);
    ASSERT_TRUE(s->IsStreaming());
    s->Play(0);
    EXPECT_TRUE(s->HasFlag(SoundFlagStreamActive));

    Mix(10000);
    EXPECT_EQ(PlayCursor(*s), 40000u);
    StreamPass();
    EXPECT_EQ(s->ringPosition, 0x20000 + 40000);
    std::string ring = Contents(*s);
    // [0, play) now holds what follows the first 128 KiB; the rest is untouched.
    EXPECT_TRUE(ring.substr(0, 40000) == NumberedFrames(10000, 0x8000));
    EXPECT_TRUE(ring.substr(40000) == NumberedFrames(0x8000 - 10000, 10000));

    // Across the end of the ring the refill comes in two regions.
    Mix(0x8000 - 10000 + 500);
    StreamPass();
    ring = Contents(*s);
    EXPECT_TRUE(ring.substr(40000) == NumberedFrames(0x8000 - 10000, 0x8000 + 10000));
    EXPECT_TRUE(ring.substr(0, 2000) == NumberedFrames(500, 0x10000));
    // What the mixer played is the sound, frame after frame.
    auto out = Mix(4);
    EXPECT_EQ(static_cast<uint16_t>(out[0]), static_cast<uint16_t>(0x8000 + 500));
    EXPECT_EQ(out[1], 0); // high bits of 0x8000 + 500
}

TEST_F(SoundTest, ANonLoopingStreamStopsWithinOnePassAfterItsEnd)
{
    const int frames = 50000; // 200000 bytes: longer than the ring
    DxSound* s = Create("DATA/sound/theme.wav", StereoWav(frames), 1);
    s->Play(0);
    const uint32_t pass = 2205; // 50 ms of output between passes
    uint64_t mixed = 0;
    while (s->HasFlag(SoundFlagPlaying) && mixed < 200000) {
        auto out = Mix(pass);
        // The sound, then silence: never its start again before it stopped.
        for (uint32_t i = 0; i < pass; ++i) {
            uint64_t frame = mixed + i;
            int16_t expected = frame < static_cast<uint64_t>(frames) ? static_cast<int16_t>(frame & 0xFFFF) : 0;
            ASSERT_EQ(out[2 * i], expected) << frame;
        }
        mixed += pass;
        StreamPass();
    }
    EXPECT_GE(mixed, static_cast<uint64_t>(frames));
    EXPECT_LT(mixed, static_cast<uint64_t>(frames) + pass);
    EXPECT_EQ(s->IsPlaying(), 0);
    EXPECT_FALSE(s->HasFlag(SoundFlagStreamActive));
    // Stopped, it holds its beginning again, ready to play.
    EXPECT_TRUE(Contents(*s) == NumberedFrames(0x8000));
    EXPECT_EQ(PlayCursor(*s), 0u);
    EXPECT_EQ(s->ringPosition, 0x20000);
}

TEST_F(SoundTest, ALoopingStreamOfATinySoundFillsItsRingWithRepeats)
{
    DxSound* s = Create("DATA/sound/tick.wav", StereoWav(3), 1);
    std::string ring = Contents(*s);
    // Not looping yet when loaded: the sound and silence.
    EXPECT_TRUE(ring.substr(0, 12) == NumberedFrames(3));
    EXPECT_EQ(ring.find_first_not_of('\0', 12), std::string::npos);

    s->Play(1);
    s->Stop(); // the ring is rewound and refilled with the loop flag set
    ring = Contents(*s);
    for (size_t at = 0; at + 12 <= ring.size(); at += 12)
        ASSERT_TRUE(ring.compare(at, 12, NumberedFrames(3)) == 0) << at;

    s->Play(1);
    for (int pass = 0; pass < 40; ++pass) {
        Mix(2205);
        StreamPass();
    }
    EXPECT_TRUE(s->HasFlag(SoundFlagPlaying));
    auto out = Mix(6);
    EXPECT_EQ(out[0], out[6]);
}

TEST_F(SoundTest, TheRingPositionKeepsCountPastTwoGibibytes)
{
    DxSound* s = Create("DATA/sound/loop.wav", StereoWav(60000), 1);
    s->Play(1);
    {
        SoundListLock lock;
        s->ringPosition += int64_t{0x20000} * 16384; // hours of music: past what 32 bits hold
    }
    Mix(1000);
    StreamPass();
    EXPECT_EQ(s->ringPosition, int64_t{0x20000} * 16385 + 4000);
    EXPECT_TRUE(Contents(*s).substr(0, 4000) == NumberedFrames(1000, 0x8000));
    EXPECT_TRUE(s->HasFlag(SoundFlagStreamActive));
}

TEST_F(SoundTest, ASoundWithTheSameKeyIsACloneAndLongNamesStayApart)
{
    DxSound* a = Create("DATA/sound/hit.wav", StereoWav(100), 0);
    auto* b = dynamic_cast<DxSound*>(CreateSound("data/SOUND/HIT.wav", 1));
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(b->key, a->key);
    EXPECT_EQ(b->Group(), 0); // the clone keeps the source's group
    EXPECT_EQ(FindSound("DATA/SOUND/hit.WAV"), a);
    ASSERT_TRUE(b->buffer);
    EXPECT_FALSE(b->IsStreaming());
    b->Play(0);
    EXPECT_EQ(Mix(10)[2 * 7], 7); // the shared data
    EXPECT_EQ(a->IsPlaying(), 0);

    // A streamed source: the clone has its own decoder and ring.
    DxSound* m = Create("DATA/sound/song.wav", StereoWav(40000), 1);
    auto* m2 = dynamic_cast<DxSound*>(CreateSound("DATA/sound/song.wav", 1));
    ASSERT_TRUE(m2 && m2->IsStreaming());
    EXPECT_NE(m2->decoder.get(), m->decoder.get());
    EXPECT_TRUE(Contents(*m2) == Contents(*m));

    // Paths equal in their first 63 characters are two sounds.
    const std::string stem = "DATA/sound/" + std::string(60, 'x');
    DxSound* l1 = Create(stem + "_one.wav", StereoWav(10), 0);
    DxSound* l2 = Create(stem + "_two.wav", StereoWav(20), 0);
    EXPECT_NE(l1, l2);
    EXPECT_EQ(l2->name, stem + "_two.wav");
    EXPECT_EQ(FindSound((stem + "_two.wav").c_str()), l2);
    EXPECT_EQ(l2->buffer->Size(), 80u);
    EXPECT_EQ(CreateSound("", 0), nullptr);
    EXPECT_EQ(CreateSound(nullptr, 0), nullptr);
}

TEST_F(SoundTest, ABadFileShowsTheBoxOutsideTheLockAndStaysSilent)
{
    ASSERT_TRUE(dir_.Write("DATA/sound/bad.ogg", "not a sound"));
    Sound* bad = CreateSound("DATA/sound/bad.ogg", 1);
    ASSERT_NE(bad, nullptr);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0], "sound file is bad: DATA/sound/bad.ogg");
    EXPECT_FALSE(dynamic_cast<DxSound*>(bad)->buffer);
    bad->Play(1);
    bad->SetVolume(1.0f);
    bad->Stop();
    EXPECT_EQ(bad->IsPlaying(), 0);

    // A clone of a sound without a buffer is silent too.
    Sound* clone = CreateSound("DATA/sound/bad.ogg", 1);
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone, bad);
    clone->Play(0);
    EXPECT_EQ(clone->IsPlaying(), 0);

    CreateSound("DATA/sound/missing.ogg", 0);
    CreateSound("DATA/sound/noise.mp3", 0);
    EXPECT_EQ(boxes_.size(), 3u);
    auto out = Mix(100);
    for (int16_t v : out)
        ASSERT_EQ(v, 0);
}

TEST_F(SoundTest, GroupVolumeFrequencyAndPanReachTheBuffer)
{
    DxSound* music = Create("DATA/sound/m.wav", StereoWav(1000, 22050), 1);
    DxSound* effect = Create("DATA/sound/e.wav", StereoWav(1000, 22050), 0);
    music->SetVolume(0.8f);
    EXPECT_EQ(music->buffer->Volume(), VolumeToDecibels(0.8f));
    SetSoundGroupVolume(0.5f, 1);
    EXPECT_EQ(music->buffer->Volume(), VolumeToDecibels(0.4f));
    EXPECT_EQ(effect->buffer->Volume(), 0);
    SetSoundGroupVolume(0.0f, 0);
    EXPECT_EQ(effect->buffer->Volume(), -10000);
    SetSoundGroupVolume(0.3f, 2); // no such group
    EXPECT_EQ(GroupVolume[1], 0.5f);

    // The ratio scales the sound's own rate.
    effect->SetFrequency(2.0f);
    EXPECT_EQ(effect->buffer->Frequency(), 44100u);
    EXPECT_FLOAT_EQ(effect->GetFrequency(), 2.0f);
    effect->SetFrequency(0.5f);
    EXPECT_EQ(effect->buffer->Frequency(), 11025u);
    effect->SetFrequency(10.0f);
    EXPECT_EQ(effect->buffer->Frequency(), 100000u);
    effect->SetFrequency(0.0f);
    EXPECT_EQ(effect->buffer->Frequency(), 100u);

    effect->SetPan(1.0f);
    EXPECT_EQ(effect->buffer->Pan(), 10000);
    effect->SetPan(-0.5f);
    EXPECT_EQ(effect->buffer->Pan(), VolumeToDecibels(0.5f));
    effect->SetPan(0.0f);
    EXPECT_EQ(effect->buffer->Pan(), 0);
    EXPECT_FLOAT_EQ(effect->GetPan(), 0.0f);
}

TEST_F(SoundTest, DeletingOnlyEmptiesSlotsAndTheListGrowsByHalf)
{
    {
        SoundListLock lock;
        AllSounds.Reserve(100, 0);
    }
    const std::string wav = StereoWav(10);
    std::vector<Sound*> sounds;
    for (int i = 0; i < 101; ++i)
        sounds.push_back(Create("DATA/sound/s" + std::to_string(i) + ".wav", wav, 0));
    EXPECT_EQ(AllSounds.count, 101);
    EXPECT_EQ(AllSounds.capacity, 150);
    DeleteSound(sounds[5]);
    EXPECT_EQ(AllSounds.count, 101);
    EXPECT_EQ(AllSounds.items[5], nullptr);
    Sound* again = Create("DATA/sound/again.wav", wav, 0);
    EXPECT_EQ(AllSounds.items[5], again);
    // A sound that is not listed is left alone.
    DxSound loose;
    DeleteSound(&loose);
    EXPECT_EQ(AllSounds.count, 101);
}

TEST(SoundWithoutDevice, EverySoundExistsAndDoesNothing)
{
    harness::TempWorkDir dir;
    audio::test::SetDeviceMode(audio::test::DeviceMode::Unavailable);
    std::vector<std::string> boxes;
    plat::SetMessageBoxSink([&](const std::string& t, const std::string&) { boxes.push_back(t); });
    EXPECT_EQ(InitDirectSound(), 0);
    EXPECT_EQ(SoundDevice, nullptr);
    EXPECT_FALSE(StreamThread.Running());
    ASSERT_TRUE(dir.Write("a.wav", StereoWav(10)));
    Sound* s = CreateSound("a.wav", 1);
    ASSERT_NE(s, nullptr);
    Sound* c = CreateSound("a.wav", 1);
    ASSERT_NE(c, nullptr);
    EXPECT_NE(c, s);
    for (Sound* x : {s, c}) {
        x->Play(1);
        x->SetVolume(0.5f);
        x->SetPan(0.5f);
        x->SetFrequency(2.0f);
        x->Update();
        x->Stop();
        EXPECT_EQ(x->IsPlaying(), 0);
        EXPECT_EQ(x->GetFrequency(), 0.0f);
    }
    StreamPass();
    EXPECT_TRUE(boxes.empty()); // no device: no box
    ReleaseDirectSound();
    EXPECT_EQ(FindSound("a.wav"), nullptr);
    plat::SetMessageBoxSink({});
    audio::test::SetDeviceMode(audio::test::DeviceMode::System);
}
