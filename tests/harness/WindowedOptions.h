#pragma once
// The options file of a game started windowed in a chosen row of the video mode table.
#include "harness/TempWorkDir.h"

#include <string>

namespace harness {

// Rows of the video mode table (32-bit colour).
constexpr int VideoMode640x480 = 1;
constexpr int VideoMode800x600 = 3;
constexpr int VideoMode1024x768 = 5;

// The record: windowed, that mode, quiet sound.
std::string WindowedOptions(int videoMode);

// Puts the record in the working directory's DATA/options.dat, replacing a link a mirrored
// data set may hold there rather than writing through it.
void UseWindowedOptions(const TempWorkDir& dir, int videoMode);

} // namespace harness
