#pragma once
// The generator's own random numbers: a fixed-seed generator with its own float conversion, so
// the data set comes out the same on every run and with every standard library.
#include <cstdint>

namespace datagen {

class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) { Next(); }

    uint32_t Next()
    {
        // splitmix64
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
    }
    // 0 <= result < 1
    float Unit() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
    int Int(int lo, int hiInclusive) { return lo + static_cast<int>(Next() % static_cast<uint32_t>(hiInclusive - lo + 1)); }
    bool Chance(float p) { return Unit() < p; }

private:
    uint64_t state_;
};

// Stateless lattice noise for textures: a hash of integer coordinates to 0..1.
inline float HashNoise(int x, int y, uint32_t seed)
{
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFFF) * (1.0f / 16777215.0f);
}

} // namespace datagen
