// The sound decoders on small files the tests write: lengths, whole and piecewise reads,
// the end of a sound with and without looping, accepted and broken WAV files.
#include "harness/SoundFixtures.h"
#include "harness/TempWorkDir.h"
#include "sound/OggDecoder.h"
#include "sound/SoundDecoder.h"
#include "sound/WavDecoder.h"

#include <gtest/gtest.h>

#include <dirent.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The count takes in ".", ".." and the descriptor that opendir itself holds. That surplus is the
// same at each call, so tests compare two counts and don't read one as a number of open files.
int OpenFileCount()
{
    int n = 0;
    if (DIR* d = ::opendir("/proc/self/fd")) {
        while (::readdir(d))
            ++n;
        ::closedir(d);
    }
    return n;
}

// Reads on from where the decoder stands, so callers also use it to skip. With loop 0 they may ask
// for no more than is left, since a short read is recorded as a failure.
std::vector<uint8_t> ReadAll(SoundDecoder& d, int length, int loop = 0)
{
    std::vector<uint8_t> out(static_cast<size_t>(length));
    EXPECT_EQ(d.Read(out.data(), length, loop), length);
    return out;
}

// A stereo 44100 Hz tone of two seconds, encoded once for the whole suite.
class OggDecoderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // 88200 frames are two seconds; each decodes to two channels of 2 bytes, which gives the
        // 352800 bytes the tests expect.
        tone_ = new std::string(
            harness::EncodeOggVorbis(harness::SineTone(88200, 2, 44100, 440.0, 0.5), 2, 44100));
    }
    static void TearDownTestSuite()
    {
        delete tone_;
        tone_ = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(dir_.Write("DATA/sound/Tone.ogg", *tone_)); }

    static std::string* tone_;
    harness::TempWorkDir dir_;
};
std::string* OggDecoderTest::tone_ = nullptr;

} // namespace

TEST_F(OggDecoderTest, TwoSecondsOfStereoAreTheirLength)
{
    OggDecoder d;
    // The resolver finds the file in any letter case.
    ASSERT_EQ(d.Open("data/SOUND/tone.ogg"), 0);
    EXPECT_EQ(d.totalBytes, 352800);
    EXPECT_EQ(d.format.formatTag, 1);
    EXPECT_EQ(d.format.channels, 2);
    EXPECT_EQ(d.format.samplesPerSec, 44100u);
    EXPECT_EQ(d.format.bitsPerSample, 16);
    EXPECT_EQ(d.format.blockAlign, 4);
    EXPECT_EQ(d.format.avgBytesPerSec, 176400u);
    EXPECT_EQ(d.format.extraSize, 0);

    std::vector<uint8_t> first(1000);
    EXPECT_EQ(d.Read(first.data(), 1000, 0), 1000);
    EXPECT_EQ(d.bytesRead, 1000);

    // What is decoded is the tone: a 440 Hz sine at half of full scale.
    d.Rewind();
    std::vector<uint8_t> whole = ReadAll(d, 352800);
    std::vector<int16_t> pcm = harness::PcmSamples(std::string(whole.begin(), whole.end()));
    // Vorbis is lossy, so the level is measured instead of comparing samples: one second from
    // frame 4410, within 600 of 16383.5, in each channel.
    EXPECT_NEAR(harness::ToneAmplitude(pcm, 4410, 44100, 0, 440.0), 0.5 * 32767, 600.0);
    EXPECT_NEAR(harness::ToneAmplitude(pcm, 4410, 44100, 1, 440.0), 0.5 * 32767, 600.0);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), whole.begin()));

    // Piece by piece (whole frames, as buffers and rings always ask) gives the same bytes.
    d.Rewind();
    std::vector<uint8_t> pieces;
    // Each size is a multiple of the 4-byte frame. Together they make 113296 bytes, short of the
    // tone's 352800, so no read meets the end.
    for (int size : {4, 996, 4092, 8192, 100000, 12}) {
        std::vector<uint8_t> part = ReadAll(d, size);
        pieces.insert(pieces.end(), part.begin(), part.end());
    }
    EXPECT_TRUE(std::equal(pieces.begin(), pieces.end(), whole.begin()));
}

TEST_F(OggDecoderTest, TheEndPadsWithSilenceOrStartsOver)
{
    OggDecoder d;
    ASSERT_EQ(d.Open("DATA/sound/Tone.ogg"), 0);
    std::vector<uint8_t> start = ReadAll(d, 400);
    d.Rewind();
    ReadAll(d, 352800 - 600);

    // 600 bytes are left. The 0xAA fill shows that Read writes the 400 bytes of padding itself,
    // although its result leaves them out.
    std::vector<uint8_t> end(1000, 0xAA);
    EXPECT_EQ(d.Read(end.data(), 1000, 0), 600);
    for (int i = 600; i < 1000; ++i)
        ASSERT_EQ(end[i], 0) << i;
    // Past the end nothing more comes, only silence.
    EXPECT_EQ(d.Read(end.data(), 1000, 0), 0);

    d.Rewind();
    ReadAll(d, 352800 - 600);
    std::vector<uint8_t> looped(1000);
    // With loop set, the 400 bytes after the end are sound again and do count. bytesRead starts
    // over at the wrap, so it ends at 400 and not at 353200.
    EXPECT_EQ(d.Read(looped.data(), 1000, 1), 1000);
    EXPECT_TRUE(std::equal(start.begin(), start.end(), looped.begin() + 600));
    EXPECT_EQ(d.bytesRead, 400);
}

TEST_F(OggDecoderTest, MissingNotVorbisAndReopened)
{
    // Open tells its failures apart: 1 for a file that isn't found, 2 for one whose content is
    // refused.
    OggDecoder d;
    EXPECT_EQ(d.Open("DATA/sound/missing.ogg"), 1);
    ASSERT_TRUE(dir_.Write("DATA/sound/text.ogg", std::string(5000, 'x')));
    int before = OpenFileCount();
    EXPECT_EQ(d.Open("DATA/sound/text.ogg"), 2);
    EXPECT_EQ(OpenFileCount(), before); // the refused file is closed
    // A truncated stream is refused too.
    ASSERT_TRUE(dir_.Write("DATA/sound/cut.ogg", tone_->substr(0, 60)));
    EXPECT_EQ(d.Open("DATA/sound/cut.ogg"), 2);
    EXPECT_EQ(OpenFileCount(), before);
    // The same decoder opens a good file afterwards, and again.
    EXPECT_EQ(d.Open("DATA/sound/Tone.ogg"), 0);
    // There is no Close between the two: the second Open must let go of the first file, or two
    // descriptors would stay open.
    EXPECT_EQ(d.Open("DATA/sound/Tone.ogg"), 0);
    EXPECT_EQ(d.totalBytes, 352800);
    EXPECT_EQ(OpenFileCount(), before + 1);
    d.Close(0);
    EXPECT_EQ(OpenFileCount(), before);
}

TEST(OggDecoder, ATinyLoopFillsARingByLooping)
{
    // 100 mono samples loop over and over into 128 KiB.
    std::string tiny = harness::EncodeOggVorbis(harness::SineTone(100, 1, 22050, 1000.0, 0.3), 1, 22050);
    OggDecoder d;
    ASSERT_EQ(d.OpenMemory(tiny.data(), tiny.size()), 0);
    EXPECT_EQ(d.totalBytes, 200);
    std::vector<uint8_t> once = ReadAll(d, 200);
    d.Rewind();
    std::vector<uint8_t> ring = ReadAll(d, 0x20000, 1);
    // The ring holds 655 whole passes of 200 bytes and 72 bytes more, which the loop condition
    // leaves out. A wrap that lost one byte would shift each later pass and fail here.
    for (size_t at = 0; at + 200 <= ring.size(); at += 200)
        ASSERT_TRUE(std::equal(once.begin(), once.end(), ring.begin() + static_cast<long>(at))) << at;
}

namespace {

// The Ogg page checksum: CRC-32 of polynomial 0x04C11DB7, unreflected, over the page with
// its checksum field zeroed.
void SetOggPageChecksum(std::string& file, size_t page, size_t pageSize)
{
    for (int i = 0; i < 4; ++i)
        file[page + 22 + i] = 0;
    uint32_t crc = 0;
    for (size_t i = page; i < page + pageSize; ++i) {
        crc ^= static_cast<uint32_t>(static_cast<uint8_t>(file[i])) << 24;
        // The top bit decides at each step whether the polynomial is mixed in. Shift binds tighter
        // than xor: (crc << 1) ^ 0x04C11DB7.
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 0x80000000u ? crc << 1 ^ 0x04C11DB7u : crc << 1;
    }
    for (int i = 0; i < 4; ++i)
        file[page + 22 + i] = static_cast<char>(crc >> (8 * i));
}

// The file with the granule position of its last page replaced: the length it claims.
std::string WithClaimedLength(std::string file, int64_t samples)
{
    // A page header is 27 bytes, the last of them the number of segments. One length byte per
    // segment follows, and their sum is the body: segments of 255, 255 and 10 give 27 + 3 + 520 =
    // 550. Without the cast to uint8_t, a 255 in a signed char would add -1.
    size_t last = file.rfind("OggS");
    size_t segments = static_cast<uint8_t>(file[last + 26]);
    size_t size = 27 + segments;
    for (size_t i = 0; i < segments; ++i)
        size += static_cast<uint8_t>(file[last + 27 + i]);
    for (int i = 0; i < 8; ++i)
        file[last + 6 + i] = static_cast<char>(static_cast<uint64_t>(samples) >> (8 * i));
    // This comes last because the checksum covers the granule position. An Ogg reader drops a page
    // whose checksum doesn't match, and the claim with it.
    SetOggPageChecksum(file, last, size);
    return file;
}

} // namespace

TEST(OggDecoder, ALengthPastWhatAnIntHoldsIsCutToWholeFrames)
{
    // Five seconds, in more than one page: the last one's granule position is the length.
    std::string tone = harness::EncodeOggVorbis(harness::SineTone(110250, 2, 22050, 500.0, 0.3), 2, 22050);
    // 2147483647 is 3 bytes past a multiple of the 4-byte frame, so the limit is 2147483644.
    const int longest = INT_MAX - INT_MAX % 4;
    // The larger claims catch a byte count that overflows before it is cut: at 4 bytes a frame,
    // 2^62 + 1000 samples wrap in 64 bits to 4000, and INT64_MAX wraps to -4.
    for (int64_t claim : {int64_t{1} << 40, (int64_t{1} << 62) + 1000, INT64_MAX}) {
        std::string file = WithClaimedLength(tone, claim);
        OggDecoder d;
        ASSERT_EQ(d.OpenMemory(file.data(), file.size()), 0) << claim;
        EXPECT_EQ(d.totalBytes, longest) << claim;
        // What the file really holds plays, then silence.
        std::vector<uint8_t> out(600000, 0xAA);
        // The stream holds 110250 frames, 441000 bytes. A little more may come out, because the
        // true granule position would trim the last Vorbis block and the false one doesn't.
        int got = d.Read(out.data(), static_cast<int>(out.size()), 0);
        EXPECT_GE(got, 441000) << claim;
        EXPECT_LT(got, 460000) << claim;
        EXPECT_EQ(out.back(), 0) << claim;
    }
}

TEST(WavDecoder, EachAcceptedFormat)
{
    harness::TempWorkDir dir;
    struct Case {
        uint16_t channels, bits;
        uint32_t rate;
        int fmtExtra;
    };
    // 100 and 100000 Hz are the lowest and highest rates accepted; BrokenFilesAreRefused tries 99
    // and 100001.
    const Case cases[] = {{1, 8, 100, 0},     {2, 8, 11025, 0}, {1, 16, 22050, 2},
                          {2, 16, 44100, 22}, {2, 16, 100000, 0}, {1, 16, 48000, 0}};
    for (const Case& c : cases) {
        std::string data;
        // Stepping by 7 runs through all 256 byte values before it repeats, so data taken from a
        // slightly wrong offset can't match.
        for (int i = 0; i < 301 * c.channels * c.bits / 8; ++i)
            data += static_cast<char>(i * 7 + 3);
        // The LIST chunk has three bytes. RIFF pads odd chunks to an even size, so the decoder
        // must skip one byte more than the chunk states.
        std::string file = harness::WavBuilder()
                               .Format(1, c.channels, c.rate, c.bits, c.fmtExtra)
                               .Chunk("LIST", "odd")
                               .Data(data)
                               .Build();
        ASSERT_TRUE(dir.Write("Case.WAV", file));
        WavDecoder d;
        ASSERT_EQ(d.Open("case.wav"), 0) << c.channels << " " << c.bits << " " << c.rate;
        EXPECT_EQ(d.format.channels, c.channels);
        EXPECT_EQ(d.format.bitsPerSample, c.bits);
        EXPECT_EQ(d.format.samplesPerSec, c.rate);
        EXPECT_EQ(d.format.blockAlign, c.channels * c.bits / 8);
        EXPECT_EQ(d.format.avgBytesPerSec, c.rate * c.channels * c.bits / 8);
        EXPECT_EQ(d.totalBytes, static_cast<int>(data.size()));
        // Ten bytes too many, filled with 1, which is neither kind of silence: 8-bit WAV samples
        // are unsigned around 0x80, 16-bit ones signed around 0.
        std::vector<uint8_t> out(data.size() + 10, 1);
        EXPECT_EQ(d.Read(out.data(), static_cast<int>(out.size()), 0), static_cast<int>(data.size()));
        EXPECT_EQ(std::memcmp(out.data(), data.data(), data.size()), 0);
        // The silence after a sound is silence in its own format.
        EXPECT_EQ(out.back(), c.bits == 8 ? 0x80 : 0);
    }
}

TEST(WavDecoder, BrokenFilesAreRefused)
{
    const std::string data(400, '\x10');
    struct Case {
        const char* what;
        std::string file;
    };
    // Some sizes are counted to the byte. A RIFF size of 4 + 24 covers "WAVE" and the fmt chunk
    // and ends before the data. Cutting at 30 leaves 10 of the 16 format bytes. The junk payload
    // starts at 44, and 44 + 0xFFFFFFF0 in 32 bits would wrap to 28, back inside the file.
    const Case cases[] = {
        {"empty", ""},
        {"only a header", "RIFF"},
        {"not RIFF", harness::WavBuilder().Format(1, 2, 44100, 16).Data(data).Build().replace(0, 4, "RIFX")},
        {"not WAVE", harness::WavBuilder().Format(1, 2, 44100, 16).Data(data).Build("AVI ")},
        {"no fmt", harness::WavBuilder().Data(data).Build()},
        {"no data", harness::WavBuilder().Format(1, 2, 44100, 16).Build()},
        {"fmt of 14 bytes", harness::WavBuilder().Chunk("fmt ", std::string(14, '\x01')).Data(data).Build()},
        {"fmt cut by the end of the file", harness::WavBuilder().Format(1, 2, 44100, 16).Build().substr(0, 30)},
        {"float samples", harness::WavBuilder().Format(3, 2, 44100, 32).Data(data).Build()},
        {"extensible", harness::WavBuilder().Format(0xFFFE, 2, 44100, 16, 22).Data(data).Build()},
        {"three channels", harness::WavBuilder().Format(1, 3, 44100, 16).Data(data).Build()},
        {"no channels", harness::WavBuilder().Format(1, 0, 44100, 16).Data(data).Build()},
        {"24 bits", harness::WavBuilder().Format(1, 2, 44100, 24).Data(data).Build()},
        {"99 Hz", harness::WavBuilder().Format(1, 2, 99, 16).Data(data).Build()},
        {"100001 Hz", harness::WavBuilder().Format(1, 2, 100001, 16).Data(data).Build()},
        {"data past the RIFF chunk",
         harness::WavBuilder().Format(1, 2, 44100, 16).Data(data).Build("WAVE", 4 + 24)},
        {"a chunk size running past everything",
         harness::WavBuilder().Format(1, 2, 44100, 16).Chunk("junk", "abcd", 0xFFFFFFF0).Data(data).Build()},
    };
    for (const Case& c : cases) {
        WavDecoder d;
        EXPECT_EQ(d.OpenMemory(c.file.data(), c.file.size()), 2) << c.what;
    }
    harness::TempWorkDir dir;
    WavDecoder d;
    EXPECT_EQ(d.Open("missing.wav"), 1);
    // cases[4] is the "no fmt" row, so a row added above it shifts this index.
    ASSERT_TRUE(dir.Write("bad.wav", cases[4].file));
    EXPECT_EQ(d.Open("bad.wav"), 2);
}

TEST(WavDecoder, ChunkOrderAndSizesAsFilesHaveThem)
{
    std::string data;
    for (int i = 0; i < 64; ++i)
        data += static_cast<char>(i);
    // "data" before "fmt ", and a data size larger than the file: clipped to what is there.
    std::string file = harness::WavBuilder().Data(data).Format(1, 1, 8000, 16).Build();
    // One decoder takes all three files without a Close, so each Open must replace the length and
    // position left by the one before.
    WavDecoder d;
    ASSERT_EQ(d.OpenMemory(file.data(), file.size()), 0);
    EXPECT_EQ(d.totalBytes, 64);

    std::string clipped = harness::WavBuilder().Format(1, 1, 8000, 16).Data(data, 100000).Build();
    ASSERT_EQ(d.OpenMemory(clipped.data(), clipped.size()), 0);
    EXPECT_EQ(d.totalBytes, 64);
    std::vector<uint8_t> out(100, 0xEE);
    EXPECT_EQ(d.Read(out.data(), 100, 0), 64);
    EXPECT_EQ(out[63], 63);
    EXPECT_EQ(out[64], 0);

    // A RIFF size larger than the file is clipped as well.
    std::string riff = harness::WavBuilder().Format(1, 1, 8000, 16).Data(data).Build("WAVE", 0x7FFFFFFF);
    ASSERT_EQ(d.OpenMemory(riff.data(), riff.size()), 0);
    EXPECT_EQ(d.totalBytes, 64);
}

TEST(WavDecoder, DataOfPartFramesIsCutToWholeFrames)
{
    // Five stereo 16-bit frames and two bytes of a sixth: looped or streamed, every frame
    // must start where a frame starts.
    std::string frames;
    for (int i = 0; i < 5; ++i)
        frames += std::string{static_cast<char>(i), 'L', static_cast<char>(i), 'R'};
    // Each tail is shorter than a frame: 22 and 23 bytes in 4-byte frames, and 21 bytes in 2-byte
    // frames, all come down to 20, so one expected string serves every row.
    const struct {
        uint16_t channels, bits;
        std::string tail;
    } cases[] = {{2, 16, "xy"}, {2, 16, "xyz"}, {1, 16, "x"}, {2, 8, "x"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.channels) + " x " + std::to_string(c.bits) + " + " + c.tail);
        std::string file = harness::WavBuilder().Format(1, c.channels, 22050, c.bits).Data(frames + c.tail).Build();
        WavDecoder d;
        ASSERT_EQ(d.OpenMemory(file.data(), file.size()), 0);
        EXPECT_EQ(d.totalBytes, static_cast<int>(frames.size()));
        // Room for three passes. Were the tail "xy" kept, the second would start at byte 22, half
        // a frame late, with left and right swapped.
        std::vector<uint8_t> out(frames.size() * 3);
        EXPECT_EQ(d.Read(out.data(), static_cast<int>(out.size()), 1), static_cast<int>(out.size()));
        for (int pass = 0; pass < 3; ++pass)
            EXPECT_EQ(std::string(out.begin() + pass * frames.size(), out.begin() + (pass + 1) * frames.size()), frames);
    }
}

TEST(WavDecoder, LoopingWrapsWithoutRecursionAndEmptyDataIsSilence)
{
    // One 16-bit mono frame looped into 4 MiB: two million wraps.
    std::string file = harness::WavBuilder().Format(1, 1, 22050, 16).Data("\x34\x12").Build();
    WavDecoder d;
    ASSERT_EQ(d.OpenMemory(file.data(), file.size()), 0);
    // These are 2097152 frames of 2 bytes. A Read that called itself at each wrap would go that
    // deep and exhaust the stack.
    std::vector<uint8_t> out(4 << 20);
    EXPECT_EQ(d.Read(out.data(), static_cast<int>(out.size()), 1), static_cast<int>(out.size()));
    for (size_t i = 0; i < out.size(); i += 2)
        ASSERT_TRUE(out[i] == 0x34 && out[i + 1] == 0x12) << i;

    // Reading on from the middle, the wrap keeps the order of the bytes.
    std::string three = harness::WavBuilder().Format(1, 1, 22050, 16).Data("abcdef").Build();
    ASSERT_EQ(d.OpenMemory(three.data(), three.size()), 0);
    uint8_t two[2];
    // Takes "ab", so the next read gets the remaining "cdef" and then "abcd" from the start.
    d.Read(two, 2, 1);
    uint8_t eight[8];
    EXPECT_EQ(d.Read(eight, 8, 1), 8);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(eight), 8), "cdefabcd");

    // With no data, starting over brings no progress. Read must still end, return 0 and fill the
    // buffer, even with loop set.
    std::string empty = harness::WavBuilder().Format(1, 2, 44100, 16).Data("").Build();
    ASSERT_EQ(d.OpenMemory(empty.data(), empty.size()), 0);
    EXPECT_EQ(d.totalBytes, 0);
    std::vector<uint8_t> silence(1000, 0xAA);
    EXPECT_EQ(d.Read(silence.data(), 1000, 1), 0);
    for (uint8_t b : silence)
        ASSERT_EQ(b, 0);
}

TEST(SoundDecoder, ExtensionsAndTheDecoderTheyPick)
{
    struct Case {
        const char* path;
        const char* extension;
        const char* found; // the text after the dot, or null
    };
    // The extension has to end the path, after a dot, in any letter case. "ab" is shorter than
    // ".ogg", so looking four characters back from its end would leave the string; ".wav" is just
    // long enough.
    const Case cases[] = {
        {"DATA/sound/Theme.OGG", "ogg", "OGG"},
        {"DATA/sound/a.wav.ogg", "wav", nullptr},
        {"DATA/sound/a.wav.ogg", "ogg", "ogg"},
        {"DATA/sound/noext", "ogg", nullptr},
        {"ab", "ogg", nullptr},
        {"x.og", "ogg", nullptr},
        {"x.oggx", "ogg", nullptr},
        {".wav", "wav", "wav"},
        {nullptr, "ogg", nullptr},
        {"x.ogg", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const char* at = CheckFileExtension(c.path, c.extension);
        if (!c.found) {
            EXPECT_EQ(at, nullptr) << (c.path ? c.path : "(null)");
        } else {
            ASSERT_NE(at, nullptr) << c.path;
            // The result points into the given path, so it keeps that path's letter case and is
            // valid no longer than the string.
            EXPECT_STREQ(at, c.found);
            EXPECT_EQ(at, std::strrchr(c.path, '.') + 1);
        }
    }
    EXPECT_NE(dynamic_cast<WavDecoder*>(CreateSoundDecoder("a/B.WaV").get()), nullptr);
    EXPECT_NE(dynamic_cast<OggDecoder*>(CreateSoundDecoder("a/B.Ogg").get()), nullptr);
    EXPECT_EQ(CreateSoundDecoder("a/b.mp3"), nullptr);
    EXPECT_EQ(CreateSoundDecoder("a/b"), nullptr);

    audio::WaveFormat f{};
    // The sample size isn't passed: 16 bits are implied, so a mono frame is 2 bytes and 22050 of
    // them make 44100.
    MakePcmFormat(f, 22050, 1);
    EXPECT_EQ(f.formatTag, 1);
    EXPECT_EQ(f.channels, 1);
    EXPECT_EQ(f.blockAlign, 2);
    EXPECT_EQ(f.avgBytesPerSec, 44100u);
    EXPECT_EQ(f.bitsPerSample, 16);
}
