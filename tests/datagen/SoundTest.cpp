// The sounds: Ogg Vorbis the game's decoder opens, 44100 Hz stereo; effects that are short
// enough for a static buffer and audible, music long enough to stream and loopable.
#include "GeneratedSet.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstring>

using namespace datagentest;

namespace {

struct Decoded {
    int rate = 0, channels = 0;
    std::vector<int16_t> pcm; // interleaved
};

struct Memory {
    const std::string* bytes;
    size_t at = 0;
};

size_t ReadMemory(void* out, size_t size, size_t count, void* source)
{
    Memory* m = static_cast<Memory*>(source);
    size_t n = std::min(size * count, m->bytes->size() - m->at);
    std::memcpy(out, m->bytes->data() + m->at, n);
    m->at += n;
    return size ? n / size : 0;
}

bool Decode(const std::string& bytes, Decoded& out)
{
    Memory source{&bytes};
    OggVorbis_File vf;
    ov_callbacks cb{ReadMemory, nullptr, nullptr, nullptr};
    if (ov_open_callbacks(&source, &vf, nullptr, 0, cb) != 0)
        return false;
    vorbis_info* info = ov_info(&vf, 0);
    out.rate = static_cast<int>(info->rate);
    out.channels = info->channels;
    char buffer[8192];
    int section = 0;
    for (;;) {
        long n = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &section);
        if (n <= 0)
            break;
        size_t old = out.pcm.size();
        out.pcm.resize(old + static_cast<size_t>(n) / 2);
        std::memcpy(out.pcm.data() + old, buffer, static_cast<size_t>(n));
    }
    ov_clear(&vf);
    return true;
}

double Rms(const Decoded& d)
{
    double sum = 0;
    for (int16_t s : d.pcm)
        sum += static_cast<double>(s) * s;
    return std::sqrt(sum / std::max<size_t>(1, d.pcm.size())) / 32768.0;
}

const char* const Effects[25] = {"MenuSound", "menutoggle", "BeeToFlower", "BeeToEnemy", "EnemyToBee", "Player_gun_01",
                                 "Player_gun_02", "Player_gun_03", "Player_gun_04", "Enemy_gun_01", "Enemy_gun_02",
                                 "Enemy_gun_03", "Enemy_gun_04", "Strekozoid_Wings", "Bugs_Wings", "brook", "GetBonus",
                                 "TakeHoney", "DestroyedFlower", "Bee_To_bad_mush", "bad_mush_destroy", "Enemy_ZZZ",
                                 "Bugs_Legs", "Slug_Move", "WaterBugs_Legs"};

} // namespace

TEST(Sounds, EffectsAreShortAudibleAndDistinct)
{
    std::vector<Decoded> all;
    for (const char* name : Effects) {
        SCOPED_TRACE(name);
        Decoded d;
        ASSERT_TRUE(Decode(Read(std::string("DATA/sound/") + name + ".ogg"), d));
        EXPECT_EQ(d.rate, 44100);
        EXPECT_EQ(d.channels, 2);
        size_t bytes = d.pcm.size() * 2;
        EXPECT_GT(bytes, 4000u);
        EXPECT_LE(bytes, 0x100000u); // fits a static buffer
        EXPECT_GT(Rms(d), 0.03);
        all.push_back(d);
    }
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j)
            EXPECT_FALSE(all[i].pcm.size() == all[j].pcm.size() && std::abs(Rms(all[i]) - Rms(all[j])) < 1e-3)
                << Effects[i] << " and " << Effects[j] << " sound alike";
}

TEST(Sounds, ThemesStreamAndLoopWithoutASeam)
{
    bool streamed = false;
    for (const char* name : {"theme_menu", "theme_1", "theme_2", "theme_3", "theme_4", "theme_5"}) {
        SCOPED_TRACE(name);
        std::string bytes = Read(std::string("DATA/sound/") + name + ".ogg");
        EXPECT_LT(bytes.size(), 300000u); // small on disk
        Decoded d;
        ASSERT_TRUE(Decode(bytes, d));
        EXPECT_EQ(d.rate, 44100);
        EXPECT_EQ(d.channels, 2);
        streamed = streamed || d.pcm.size() * 2 > 0x100000;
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
