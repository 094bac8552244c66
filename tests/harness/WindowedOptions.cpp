/*
 * Builds an options record as the raw bytes of the Options struct and stores it in a test's
 * working directory.
 */
#include "harness/WindowedOptions.h"

#include "app/Options.h"

#include <filesystem>
#include <system_error>

namespace harness {

std::string WindowedOptions(int videoMode)
{
    // Value-initialised, so fields not named below are zero.
    Options o{};
    o.soundVolume = 20;
    o.musicVolume = 10;
    o.videoMode = videoMode;
    o.lightQuality = 1;
    o.fullScreen = 0;
    return std::string(reinterpret_cast<const char*>(&o), sizeof o);
}

void UseWindowedOptions(const TempWorkDir& dir, int videoMode)
{
    std::error_code ec;
    std::filesystem::remove(dir.PathOf("DATA/options.dat"), ec);
    dir.Write("DATA/options.dat", WindowedOptions(videoMode));
}

} // namespace harness
