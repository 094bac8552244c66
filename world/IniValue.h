#pragma once
// Numbers from the INI files, brought once where they are read into the range their uses carry:
// no sum, difference or conversion the game builds on one can overflow.
#include <cstdint>

// Ten million: below 2^24, so a float holds every value exactly, and two hundred of them still
// add up inside the int range.
constexpr int32_t IniValueLimit = 10000000;

// An amount (health, honey, damage, a share, a target): 0 .. IniValueLimit.
int32_t IniAmount(const char* text);

// A value with a sign (a speed that points either way): -IniValueLimit .. IniValueLimit.
int32_t IniSignedValue(const char* text);
