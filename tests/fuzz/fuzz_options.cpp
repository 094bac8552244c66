// "DATA/options.dat" as the loader reads it (up to 48 bytes, the rest zero), then repaired:
// every value the window, the device and the sound take from it is in its range, and what
// the game does not interpret comes back as read.
#include "FuzzRequire.h"

#include "app/Options.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Options read{};
    if (size)
        std::memcpy(&read, data, std::min(size, sizeof read));
    Options o = read;
    bool changed = RepairOptions(o);
    Require(changed == (std::memcmp(&o, &read, sizeof o) != 0));
    Require(o.soundVolume >= 0 && o.soundVolume <= 100 && o.musicVolume >= 0 && o.musicVolume <= 100);
    Require(o.videoMode >= 0 && o.videoMode <= 11);
    Require(o.lightQuality >= 0 && o.lightQuality <= 2);
    Require(o.fullScreen == 0 || o.fullScreen == 1);
    Require(std::memcmp(o.reserved, read.reserved, sizeof o.reserved) == 0);
    Require(std::memcmp(&o.screenWidth, &read.screenWidth, sizeof o.screenWidth) == 0);
    Require(std::memcmp(&o.screenHeight, &read.screenHeight, sizeof o.screenHeight) == 0);
    Options again = o;
    Require(!RepairOptions(again));
    return 0;
}
