#include "app/Options.h"

#include "app/LogFile.h"
#include "app/SavedFiles.h"
#include "engine/Graphics.h"
#include "platform/system/Paths.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

Options GameOptions{};

namespace {
const char* const kOptionsPath = OptionsFileName;
}

bool RepairOptions(Options& o)
{
    Options before = o;
    o.soundVolume = std::clamp(o.soundVolume, 0, 100);
    o.musicVolume = std::clamp(o.musicVolume, 0, 100);
    if (o.videoMode < 0 || o.videoMode > 11)
        o.videoMode = 5;
    if (o.lightQuality < 0 || o.lightQuality > 2)
        o.lightQuality = 1;
    // The device takes any value but 0 as full screen, the window any value but 1 as a
    // window: one value makes them agree.
    if (o.fullScreen != 0 && o.fullScreen != 1)
        o.fullScreen = 1;
    return std::memcmp(&before, &o, sizeof o) != 0;
}

int Graphics::LoadOptions()
{
    std::FILE* f = plat::OpenFile(kOptionsPath, "rb");
    Options read{};
    // A short file leaves what it lacks at zero; anything past 48 bytes is ignored.
    bool readable = false;
    if (f) {
        size_t got = std::fread(&read, 1, sizeof read, f);
        (void)got;
        readable = !std::ferror(f);
        std::fclose(f);
    }
    if (!readable) {
        // There but unreadable: the defaults hold, and the file is kept beside the new one.
        if (plat::FileExists(kOptionsPath)) {
            LogFile::WriteError("Load OPTIONS", " options.dat cannot be read");
            NoteUnreadableFile(kOptionsPath);
        }
        std::memset(&GameOptions, 0, sizeof GameOptions);
        LogFile::Write("Load OPTIONS", " Load DEFAULT Options OK");
        GameOptions.fullScreen = 1;
        GameOptions.musicVolume = 10;
        GameOptions.soundVolume = 20;
        GameOptions.videoMode = 5;
        GameOptions.lightQuality = 1;
        // A missing DATA folder makes this fail; the defaults hold all the same.
        SaveWholeFile(kOptionsPath, &GameOptions, sizeof GameOptions);
        return 0;
    }
    LogFile::Write("Load OPTIONS", " Load Options OK");
    GameOptions = read;
    if (RepairOptions(GameOptions))
        LogFile::WriteError("Load OPTIONS", " values out of range were replaced");
    return 0;
}

int Graphics::SaveOptions()
{
    if (!SaveWholeFile(kOptionsPath, &GameOptions, sizeof GameOptions))
        LogFile::WriteError("Save OPTIONS", " options.dat was not saved");
    return 0;
}
