#pragma once
// The game's one pseudo-random sequence: the 15-bit linear-congruential generator whose
// results run 0..32767, so that "Rand() % n" means what the game's rules say.
// Drawn from the main thread only.
#include <cstdint>

namespace plat {

void SeedRand(uint32_t seed);
int Rand();

} // namespace plat
