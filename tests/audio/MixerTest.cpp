// The mixer, pumped by hand: cursors, play once and looping, gains, pan, frequency,
// duplicates, clamping and the buffer lock.
#include "platform/audio/SoundDevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

audio::WaveFormat Pcm(uint16_t channels, uint16_t bits, uint32_t rate)
{
    audio::WaveFormat f{};
    f.formatTag = audio::kFormatPcm;
    f.channels = channels;
    f.bitsPerSample = bits;
    f.samplesPerSec = rate;
    // Bytes per frame, from which the byte rate follows: stereo 16-bit at 44100 Hz gives 4 and
    // 176400.
    f.blockAlign = static_cast<uint16_t>(channels * bits / 8);
    f.avgBytesPerSec = f.blockAlign * rate;
    return f;
}

// Copies through the lock, which may hand back two regions when the range runs past the buffer's
// end; the second takes the bytes after the first n1. A failed ASSERT here leaves this helper but
// not the test that called it.
void Write(audio::Buffer& buffer, uint32_t offset, const void* bytes, uint32_t size)
{
    void* p1 = nullptr;
    void* p2 = nullptr;
    uint32_t n1 = 0, n2 = 0;
    ASSERT_EQ(buffer.Lock(offset, size, &p1, &n1, &p2, &n2), audio::Ok);
    std::memcpy(p1, bytes, n1);
    if (n2)
        std::memcpy(p2, static_cast<const uint8_t*>(bytes) + n1, n2);
    ASSERT_EQ(buffer.Unlock(p1, n1, p2, n2), audio::Ok);
}

// A 16-bit buffer holding the given interleaved samples.
std::unique_ptr<audio::Buffer> MakeBuffer(audio::Device& device, const std::vector<int16_t>& samples,
                                          uint16_t channels = 2, uint32_t rate = 44100)
{
    // Sizes the buffer to the samples exactly, two bytes apiece, so that play once ends and loops
    // wrap right after the last one given. A refused description comes back as null.
    audio::BufferDesc desc;
    desc.format = Pcm(channels, 16, rate);
    desc.bytes = static_cast<uint32_t>(samples.size() * 2);
    auto buffer = device.CreateBuffer(desc);
    if (buffer)
        Write(*buffer, 0, samples.data(), desc.bytes);
    return buffer;
}

std::vector<int16_t> Mix(audio::Device& device, uint32_t frames)
{
    // Output is interleaved stereo, hence two samples a frame. The 12345 fill makes a frame that
    // Mix leaves unwritten show up, since silence has to be written as zeros.
    std::vector<int16_t> out(frames * 2, 12345);
    device.Mix(out.data(), frames);
    return out;
}

// Stereo frames whose left sample is the frame number and right its negative.
std::vector<int16_t> Ramp(int frames)
{
    std::vector<int16_t> s;
    for (int i = 0; i < frames; ++i) {
        s.push_back(static_cast<int16_t>(i));
        s.push_back(static_cast<int16_t>(-i));
    }
    return s;
}

// The cursor is a byte offset, not a frame number; the tests multiply frames by 4 for 16-bit
// stereo.
uint32_t PlayCursor(const audio::Buffer& b)
{
    uint32_t play = 0, write = 0;
    EXPECT_EQ(b.GetCurrentPosition(&play, &write), audio::Ok);
    return play;
}

} // namespace

TEST(Mixer, PlayOnceFollowsTheCursorAndStopsAtItsEnd)
{
    auto device = audio::Device::CreateManual();
    auto buffer = MakeBuffer(*device, Ramp(1000));
    ASSERT_TRUE(buffer);
    // Nothing plays before Play.
    auto silent = Mix(*device, 10);
    for (int16_t s : silent)
        EXPECT_EQ(s, 0);

    ASSERT_EQ(buffer->Play(false), audio::Ok);
    auto first = Mix(*device, 300);
    EXPECT_EQ(PlayCursor(*buffer), 300u * 4);
    EXPECT_EQ(first[0], 0);
    EXPECT_EQ(first[2 * 299], 299);
    EXPECT_EQ(first[2 * 299 + 1], -299);
    // The 10 silent frames count as well: 10 + 300.
    EXPECT_EQ(device->FramesMixed(), 310u);

    // 700 frames are left of the 1000, so the last 100 of these 800 are silence.
    auto rest = Mix(*device, 800);
    EXPECT_EQ(rest[2 * 699], 999); // the last frame
    EXPECT_EQ(rest[2 * 700], 0);   // then silence
    EXPECT_EQ(buffer->Status(), 0u);
    EXPECT_EQ(PlayCursor(*buffer), 0u); // a finished buffer starts over at the next Play
}

TEST(Mixer, LoopingWrapsAndStopPausesInPlace)
{
    auto device = audio::Device::CreateManual();
    auto buffer = MakeBuffer(*device, Ramp(1000));
    ASSERT_EQ(buffer->Play(true), audio::Ok);
    EXPECT_EQ(buffer->Status(), uint32_t{audio::StatusPlaying | audio::StatusLooping});
    // Two full passes and half a third: 2500 - 2 * 1000 leaves the cursor at frame 500, and the
    // last frame heard is 499.
    auto out = Mix(*device, 2500);
    EXPECT_EQ(out[2 * 999], 999);
    EXPECT_EQ(out[2 * 1000], 0);
    EXPECT_EQ(out[2 * 2499], 499);
    EXPECT_EQ(PlayCursor(*buffer), 500u * 4);

    buffer->Stop();
    // Mixing goes on while the buffer is stopped, but its cursor must not move; Play then resumes
    // at frame 500.
    Mix(*device, 100);
    EXPECT_EQ(PlayCursor(*buffer), 500u * 4);
    buffer->Play(true);
    EXPECT_EQ(Mix(*device, 1)[0], 500);

    // Byte 40 is frame 10. Byte 4000 is the buffer's size, one past the last valid position, and
    // is refused.
    ASSERT_EQ(buffer->SetCurrentPosition(40), audio::Ok);
    EXPECT_EQ(Mix(*device, 1)[0], 10);
    EXPECT_EQ(buffer->SetCurrentPosition(4000), audio::InvalidParam);
}

// Volume and pan are hundredths of a decibel, a gain of 10^(v / 2000). A positive pan attenuates
// the left channel and a negative one the right, on top of the volume: volume -2000 with pan 2000
// gives 10000 * 0.1 * 0.1 = 100 on the left and 1000 on the right. -600 gives 0.5012, hence 5012.
TEST(Mixer, VolumeAndPanGains)
{
    struct Case {
        int32_t volume, pan;
        int16_t left, right;
    };
    const Case cases[] = {
        {0, 0, 10000, 10000},         {-2000, 0, 1000, 1000},     {-10000, 0, 0, 0},
        {0, 2000, 1000, 10000},       {0, -2000, 10000, 1000},    {-2000, 2000, 100, 1000},
        {0, 10000, 0, 10000},         {0, -10000, 10000, 0},      {-600, 0, 5012, 5012},
    };
    for (const Case& c : cases) {
        // A new device and buffer for each case, so no setting or still-looping buffer from the
        // case before gets into the mix.
        auto device = audio::Device::CreateManual();
        auto buffer = MakeBuffer(*device, std::vector<int16_t>(200, 10000));
        ASSERT_EQ(buffer->SetVolume(c.volume), audio::Ok);
        ASSERT_EQ(buffer->SetPan(c.pan), audio::Ok);
        EXPECT_EQ(buffer->Volume(), c.volume);
        EXPECT_EQ(buffer->Pan(), c.pan);
        buffer->Play(true);
        auto out = Mix(*device, 50);
        // Samples 40 and 41 are the left and right of frame 20; the input is constant, so the gain
        // alone decides their values.
        EXPECT_EQ(out[40], c.left) << c.volume << " " << c.pan;
        EXPECT_EQ(out[41], c.right) << c.volume << " " << c.pan;
    }
    auto device = audio::Device::CreateManual();
    auto buffer = MakeBuffer(*device, Ramp(4));
    EXPECT_EQ(buffer->SetVolume(1), audio::InvalidParam);
    EXPECT_EQ(buffer->SetVolume(-10001), audio::InvalidParam);
    EXPECT_EQ(buffer->SetPan(10001), audio::InvalidParam);
}

TEST(Mixer, MonoFeedsBothChannelsAndEightBitIsCentred)
{
    auto device = audio::Device::CreateManual();
    auto mono = MakeBuffer(*device, {1000, -2000, 3000, -4000}, 1);
    mono->Play(false);
    auto out = Mix(*device, 4);
    EXPECT_EQ(out, (std::vector<int16_t>{1000, 1000, -2000, -2000, 3000, 3000, -4000, -4000}));

    audio::BufferDesc desc;
    desc.format = Pcm(1, 8, 44100);
    desc.bytes = 3;
    auto eight = device->CreateBuffer(desc);
    ASSERT_TRUE(eight);
    const uint8_t bytes[3] = {0x80, 0xFF, 0x00};
    Write(*eight, 0, bytes, 3);
    eight->Play(false);
    out = Mix(*device, 3);
    // Eight-bit samples are unsigned around 0x80 and widen as (b - 128) * 256: 0x80 is silence,
    // 0xFF gives 32512 and 0x00 gives -32768.
    EXPECT_EQ(out, (std::vector<int16_t>{0, 0, 127 * 256, 127 * 256, -32768, -32768}));
}

TEST(Mixer, FrequencyResamplesToTheOutputRate)
{
    auto device = audio::Device::CreateManual();
    auto buffer = MakeBuffer(*device, Ramp(1000), 2, 22050);
    EXPECT_EQ(buffer->Frequency(), 22050u);
    buffer->Play(false);
    auto out = Mix(*device, 100);
    // Half the output rate: each frame twice, the second time halfway to the next.
    EXPECT_EQ(out[2 * 10], 5);
    EXPECT_EQ(out[2 * 11], 6); // 5.5 rounds to even
    EXPECT_EQ(out[2 * 11 + 1], -6);
    // 100 output frames at half a source frame each.
    EXPECT_EQ(PlayCursor(*buffer), 50u * 4);

    ASSERT_EQ(buffer->SetFrequency(88200), audio::Ok);
    // At 88200 Hz each output frame steps two source frames. Starting from frame 50, the tenth
    // output frame reads 50 + 9 * 2 = 68 and the cursor ends at 70.
    out = Mix(*device, 10);
    EXPECT_EQ(out[2 * 9], 68);
    EXPECT_EQ(PlayCursor(*buffer), 70u * 4);
    ASSERT_EQ(buffer->SetFrequency(audio::kFrequencyOriginal), audio::Ok);
    EXPECT_EQ(buffer->Frequency(), 22050u);
    // The accepted range ends at 100000 inclusive; a refused value is reported rather than
    // clamped.
    EXPECT_EQ(buffer->SetFrequency(99), audio::InvalidParam);
    EXPECT_EQ(buffer->SetFrequency(100001), audio::InvalidParam);
    EXPECT_EQ(buffer->SetFrequency(100000), audio::Ok);

    // A whole buffer shorter than one output step still loops in place.
    auto tiny = MakeBuffer(*device, {7, 7}, 2, 100000);
    // One frame at 100000 Hz against an output of 44100 steps about 2.27 frames at a time, so the
    // wrap has to take off more than one buffer length per step. The cursor can then only be at
    // byte 0.
    tiny->Play(true);
    Mix(*device, 1000);
    EXPECT_EQ(PlayCursor(*tiny), 0u);
    EXPECT_NE(tiny->Status(), 0u);
}

TEST(Mixer, DuplicatesShareDataButNotCursorOrParameters)
{
    auto device = audio::Device::CreateManual();
    auto source = MakeBuffer(*device, Ramp(100));
    source->SetVolume(-2000);
    source->SetCurrentPosition(40);
    auto copy = device->DuplicateBuffer(*source);
    ASSERT_TRUE(copy);
    // The duplicate starts at the beginning, not at the source's byte 40, but takes over the
    // volume the source had at that moment. Later changes to either volume stay separate.
    EXPECT_EQ(PlayCursor(*copy), 0u);
    EXPECT_EQ(copy->Volume(), -2000);
    copy->SetVolume(0);
    EXPECT_EQ(source->Volume(), -2000);

    // New data written through the source is what the duplicate plays.
    const int16_t frame[2] = {3000, -3000};
    Write(*source, 0, frame, 4);
    copy->Play(false);
    auto out = Mix(*device, 2);
    EXPECT_EQ(out[0], 3000);
    // Sample 3 is the right of frame 1, still the ramp's -1, as the write replaced frame 0 alone.
    EXPECT_EQ(out[3], -1);
    EXPECT_EQ(PlayCursor(*copy), 8u);
    EXPECT_EQ(PlayCursor(*source), 40u);
    EXPECT_EQ(source->Status(), 0u);

    // The duplicate outlives its source.
    source.reset();
    // The duplicate goes on from its own cursor at frame 2, so the shared samples must still be
    // there after the source is destroyed.
    out = Mix(*device, 1);
    EXPECT_EQ(out[0], 2);
}

TEST(Mixer, TheMixIsClamped)
{
    auto device = audio::Device::CreateManual();
    auto a = MakeBuffer(*device, {30000, -30000});
    auto b = MakeBuffer(*device, {30000, -30000});
    a->Play(false);
    b->Play(false);
    // The sums are 60000 and -60000, which would wrap around in 16 bits if they were not limited
    // to the range ends.
    auto out = Mix(*device, 1);
    EXPECT_EQ(out[0], 32767);
    EXPECT_EQ(out[1], -32768);
}

TEST(Mixer, LockWrapsIntoTwoRegions)
{
    auto device = audio::Device::CreateManual();
    auto buffer = MakeBuffer(*device, Ramp(100));
    void* p1 = nullptr;
    void* p2 = nullptr;
    uint32_t n1 = 0, n2 = 0;
    // The buffer has 400 bytes, so 80 from offset 360 split into 40 at the end, frames 90 to 99,
    // and 40 at the start, frames 0 to 9.
    ASSERT_EQ(buffer->Lock(360, 80, &p1, &n1, &p2, &n2), audio::Ok);
    EXPECT_EQ(n1, 40u);
    EXPECT_EQ(n2, 40u);
    ASSERT_NE(p2, nullptr);
    // The regions hold the current contents.
    EXPECT_EQ(static_cast<int16_t*>(p1)[0], 90);
    // Index 2 is the left sample of frame 1, two samples to a frame.
    EXPECT_EQ(static_cast<int16_t*>(p2)[2], 1);
    // The refused call must leave the pointers and sizes of the lock still held as they were: the
    // lines below write and unlock through them.
    EXPECT_EQ(buffer->Lock(0, 4, &p1, &n1, &p2, &n2), audio::InvalidParam); // one lock at a time
    std::memset(p1, 0, n1);
    std::memset(p2, 0, 8); // only the first two frames of the second region are written
    ASSERT_EQ(buffer->Unlock(p1, n1, p2, 8), audio::Ok);
    buffer->Play(true);
    auto out = Mix(*device, 100);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[2 * 1], 0);
    // Frame 2 lies in the second region beyond the 8 bytes written, so it keeps its ramp value.
    EXPECT_EQ(out[2 * 2], 2);
    EXPECT_EQ(out[2 * 89], 89);
    EXPECT_EQ(out[2 * 90], 0);

    // The full length from offset 0 does not wrap: one region, and a null second pointer.
    ASSERT_EQ(buffer->Lock(0, 400, &p1, &n1, &p2, &n2), audio::Ok);
    EXPECT_EQ(n1, 400u);
    EXPECT_EQ(n2, 0u);
    EXPECT_EQ(p2, nullptr);
    // More bytes than were locked are refused and the lock stays held, so the next Unlock can
    // still release it, with nothing written.
    EXPECT_EQ(buffer->Unlock(p1, 401, nullptr, 0), audio::InvalidParam);
    EXPECT_EQ(buffer->Unlock(p1, 0, nullptr, 0), audio::Ok);
    // An offset equal to the size is already outside, and a length may not exceed the whole
    // buffer.
    EXPECT_EQ(buffer->Lock(400, 4, &p1, &n1, &p2, &n2), audio::InvalidParam);
    EXPECT_EQ(buffer->Lock(0, 401, &p1, &n1, &p2, &n2), audio::InvalidParam);
}

TEST(Mixer, OnlyPlayablePcmMakesABuffer)
{
    auto device = audio::Device::CreateManual();
    struct Case {
        audio::WaveFormat format;
        uint32_t bytes;
        bool accepted;
    };
    // A block alignment of 2 contradicts two 16-bit channels, which need 4.
    audio::WaveFormat badAlign = Pcm(2, 16, 44100);
    badAlign.blockAlign = 2;
    audio::WaveFormat notPcm = Pcm(2, 16, 44100);
    notPcm.formatTag = 3;
    // Rates are taken from 100 to 100000 Hz inclusive. The size must hold at least one frame but
    // need not be a multiple of it: 6 bytes of 16-bit stereo, a frame and a half, are accepted,
    // while 2 bytes are not.
    const Case cases[] = {
        {Pcm(1, 8, 100), 1, true},        {Pcm(2, 16, 100000), 4, true}, {Pcm(2, 16, 44100), 6, true},
        {Pcm(2, 16, 99), 4, false},       {Pcm(2, 16, 100001), 4, false}, {Pcm(3, 16, 44100), 6, false},
        {Pcm(2, 24, 44100), 6, false},    {Pcm(2, 16, 44100), 2, false}, {Pcm(2, 16, 44100), 0, false},
        {badAlign, 4, false},             {notPcm, 4, false},
        {Pcm(2, 16, 44100), audio::kMaxBufferBytes + 1, false},
    };
    for (const Case& c : cases) {
        audio::BufferDesc desc;
        desc.format = c.format;
        desc.bytes = c.bytes;
        // Starts as Ok so that a refusal which forgets to set the result fails the check below.
        audio::Result result = audio::Ok;
        auto buffer = device->CreateBuffer(desc, &result);
        EXPECT_EQ(buffer != nullptr, c.accepted) << c.format.channels << "ch " << c.format.bitsPerSample << "bit "
                                                 << c.format.samplesPerSec << "Hz " << c.bytes;
        EXPECT_EQ(result == audio::Ok, c.accepted);
    }
}
