// The sounds, through the game's own tables and decoder: 44100 Hz stereo Ogg Vorbis; effects
// short enough for a static buffer and audible, music long enough to stream and loopable.
#include "GeneratedSet.h"

#include "sound/SoundDecoder.h"
#include "sound/SoundManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace datagentest;

namespace {

struct Decoded {
    int rate = 0, channels = 0, total = 0;
    std::vector<int16_t> pcm; // interleaved
};

bool Decode(const std::string& gamePath, Decoded& out)
{
    std::string path = Root() + "/" + gamePath;
    std::unique_ptr<SoundDecoder> decoder = CreateSoundDecoder(path.c_str());
    if (!decoder || decoder->Open(path.c_str()) != 0)
        return false;
    out.rate = static_cast<int>(decoder->format.samplesPerSec);
    out.channels = decoder->format.channels;
    out.total = decoder->totalBytes;
    out.pcm.resize(static_cast<size_t>(out.total) / 2);
    int got = decoder->Read(reinterpret_cast<uint8_t*>(out.pcm.data()), out.total, 0);
    return got == out.total;
}

double Rms(const Decoded& d)
{
    double sum = 0;
    for (int16_t s : d.pcm)
        sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(std::max<size_t>(1, d.pcm.size()))) / 32768.0;
}

} // namespace

TEST(Sounds, EffectsAreShortAudibleAndDistinct)
{
    std::vector<Decoded> all;
    for (int id = 0; id < SoundEffectCount; ++id) {
        SCOPED_TRACE(EffectPaths[id]);
        Decoded d;
        ASSERT_TRUE(Decode(EffectPaths[id], d));
        EXPECT_EQ(d.rate, 44100);
        EXPECT_EQ(d.channels, 2);
        EXPECT_GT(d.total, 4000);
        EXPECT_LE(d.total, 0x100000); // decoded once into a static buffer
        EXPECT_GT(Rms(d), 0.03);
        all.push_back(d);
    }
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j)
            EXPECT_FALSE(all[i].total == all[j].total && std::abs(Rms(all[i]) - Rms(all[j])) < 1e-3)
                << EffectPaths[i] << " and " << EffectPaths[j] << " sound alike";
}

TEST(Sounds, ThemesStreamAndLoopWithoutASeam)
{
    bool streamed = false;
    for (int theme = 0; theme < MusicThemeCount; ++theme) {
        SCOPED_TRACE(MusicPaths[theme]);
        EXPECT_LT(Read(MusicPaths[theme]).size(), 300000u); // small on disk
        Decoded d;
        ASSERT_TRUE(Decode(MusicPaths[theme], d));
        EXPECT_EQ(d.rate, 44100);
        EXPECT_EQ(d.channels, 2);
        streamed = streamed || d.total > 0x100000;
        EXPECT_GT(Rms(d), 0.05);
        // The step from the last sample back to the first is like the music's own steps.
        double mean = 0;
        for (size_t i = 2; i < d.pcm.size(); ++i)
            mean += std::abs(d.pcm[i] - d.pcm[i - 2]);
        mean /= static_cast<double>(d.pcm.size() - 2);
        for (int c = 0; c < 2; ++c)
            EXPECT_LE(std::abs(d.pcm[d.pcm.size() - 2 + c] - d.pcm[c]), 6 * mean + 50) << "channel " << c;
    }
    EXPECT_TRUE(streamed);
}
