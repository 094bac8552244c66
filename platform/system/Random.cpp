/*
 * Each draw steps one shared state modulo 2^32 and returns bits 16 to 30.
 */
#include "platform/system/Random.h"

namespace plat {

namespace {
uint32_t g_randState = 1;
}

void SeedRand(uint32_t seed) { g_randState = seed; }

int Rand()
{
    g_randState = g_randState * 214013u + 2531011u;
    return static_cast<int>((g_randState >> 16) & 0x7FFF);
}

} // namespace plat
