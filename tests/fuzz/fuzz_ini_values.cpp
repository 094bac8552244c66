// The INI values as the kinds use them: the input is "DATA/Enemy/Enemy.ini", then, after
// the first NUL byte, "DATA/Player/Shot.ini". With them the shots read their damage, an
// object of every enemy-layer type is made as the game processor makes it (reading its
// health, toll and the rest), and each is hit by every shot and touched by the bee. The
// sanitizers see any sum, difference or cast that the values could break.
#include "FuzzLevelMeshes.h"

#include "app/Timer.h"
#include "platform/system/IniFile.h"
#include "world/GameProcessor.h"
#include "world/PlayerState.h"
#include "world/effects/ShotSystem.h"
#include "world/objects/EnemyObject.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

std::string g_folder;

void RemoveFolder()
{
    for (const char* f : {"DATA/Enemy/Enemy.ini", "DATA/Player/Shot.ini"})
        std::remove((g_folder + "/" + f).c_str());
    for (const char* d : {"DATA/Enemy", "DATA/Player", "DATA", ""})
        ::rmdir((g_folder + "/" + d).c_str());
}

// The game reads relative to its working folder: a private one for the whole run.
bool EnterScratchFolder()
{
    char name[] = "/tmp/orvanel-fuzz-ini.XXXXXX";
    if (!::mkdtemp(name))
        return false;
    g_folder = name;
    std::atexit(RemoveFolder);
    return ::chdir(name) == 0 && ::mkdir("DATA", 0700) == 0 && ::mkdir("DATA/Enemy", 0700) == 0 &&
           ::mkdir("DATA/Player", 0700) == 0;
}

void WriteFile(const char* path, std::string_view text)
{
    std::FILE* f = std::fopen(path, "wb");
    if (!f)
        std::abort();
    if (!text.empty())
        std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool ready = [] {
        if (!EnterScratchFolder())
            std::abort();
        MakeRecordOnlyLevelMeshes();
        FrameSeconds = 0.02f;
        return true;
    }();
    (void)ready;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    size_t nul = input.find('\0');
    WriteFile("DATA/Enemy/Enemy.ini", input.substr(0, nul));
    WriteFile("DATA/Player/Shot.ini", nul == std::string_view::npos ? std::string_view() : input.substr(nul + 1));
    plat::ClearProfileCache();

    ShotSystem::Init();
    WorkingPlayerState.levelHoney = 100;
    for (int typeId = 0; typeId < TypeIdLimit; ++typeId) {
        const EnemyTypeRow* row = FindEnemyTypeRow(typeId);
        if (!row)
            continue;
        EnemyObject* o = CreateEnemyObject(*row, EnemyEntry{{0, 0, 0}, {0, 0, 0}, typeId, 1, 0}, 0);
        if (!o)
            continue;
        for (int part = 0; part < o->partCount; ++part)
            for (int shot = 0; shot < ShotTypeCount; ++shot)
                o->Damage(part, ShotSystem::damage[shot]);
        o->TouchPlayer(0, 0);
        o->Release();
        delete o;
    }
    ShotSystem::Destroy();
    return 0;
}
