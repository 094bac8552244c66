#pragma once
// The player's settings: the whole 48-byte image of "DATA/options.dat", read at start-up
// (written with defaults when missing) and written back whole at exit.
#include <cstdint>

struct Options {
    int32_t soundVolume;  // percent, 0..100
    int32_t musicVolume;  // percent, 0..100
    int32_t videoMode;    // row 0..11 of the video mode table
    int32_t lightQuality; // 0..2, shown and stored only
    int32_t fullScreen;   // 1 full screen, 0 window
    float screenWidth;    // pixels of the mode in use, written by the device set-up
    float screenHeight;
    uint8_t reserved[20]; // not ours to interpret: written back as read
};
static_assert(sizeof(Options) == 48, "options.dat is a 48-byte record");

extern Options GameOptions;

constexpr const char* OptionsFileName = "DATA/options.dat";

// Brings values read from a file into their ranges; true when something had to change.
bool RepairOptions(Options& options);
