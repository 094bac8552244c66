#include "world/ProfileFile.h"

#include "app/LogFile.h"
#include "app/SavedFiles.h"
#include "platform/system/Paths.h"
#include "world/HoneyThresholds.h"
#include "world/ProfileRepair.h"
#include "world/RecordFile.h"

#include <cstdio>
#include <cstring>
#include <string>

ProfileFile Profiles{};

namespace {

struct HighScoreDefault {
    const char* name;
    int32_t score;
};

constexpr HighScoreDefault DefaultHighScores[HighScoreRows] = {
    {"Clover", 24200}, {"Blossom", 22000}, {"BeeBee", 18500}, {"Honey", 17200}, {"Flower", 15500},
    {"Bugzy", 14600},  {"Meadow", 13600},  {"Spider", 12500}, {"Drone", 10500}, {"Cell", 9200},
};

void LogRepairs(const std::vector<std::string>& repairs)
{
    for (const std::string& what : repairs)
        LogFile::WriteError("profile.dat", (" Repaired " + what).c_str());
}

} // namespace

// The index is kept in range when the file loads; the mask keeps a value set in memory from
// reaching past the slots all the same.
PlayerState& CurrentProfile()
{
    int i = Profiles.currentPlayer;
    return Profiles.profile[i >= 0 && i < ProfileSlots ? i : 0];
}

// Falls back to slot 0 on the same test as CurrentProfile, so the two always refer to the same
// slot number.
PlayerState& CurrentBackup()
{
    int i = Profiles.currentPlayer;
    return Profiles.backup[i >= 0 && i < ProfileSlots ? i : 0];
}

void FillDefaultProfiles(ProfileFile& file)
{
    file = ProfileFile{};
    file.currentPlayer = 0;
    // Slot 0 becomes "PLAYER-01" and slot 9 "PLAYER-10".
    for (int i = 0; i < ProfileSlots; ++i)
        std::snprintf(file.profile[i].name, sizeof file.profile[i].name, "PLAYER-%02d", i + 1);
    for (int i = 0; i < HighScoreRows; ++i) {
        // At most 15 characters are copied; the 16th byte is still 0 from the clearing above, so
        // even a name cut short ends properly.
        std::strncpy(file.highScoreName[i], DefaultHighScores[i].name, sizeof file.highScoreName[i] - 1);
        file.highScore[i] = DefaultHighScores[i].score;
    }
}

int ProfileFileFromBytes(const void* data, size_t size, ProfileFile& file, std::vector<std::string>* repairs)
{
    file = ProfileFile{};
    // A short file leaves the rest zero.
    if (data && size)
        std::memcpy(&file, data, size < sizeof file ? size : sizeof file);
    return RepairProfileFile(file, repairs);
}

int LoadProfileFile()
{
    if (!plat::FileExists(ProfileFileName)) {
        Profiles = ProfileFile{};
        LogFile::Write("profile.dat", " Load DEFAULT profile.dat OK");
        FillDefaultProfiles(Profiles);
        if (!SaveWholeFile(ProfileFileName, &Profiles, sizeof Profiles))
            LogFile::WriteError("profile.dat", " Write DEFAULT profile.dat failed");
    } else {
        std::string bytes;
        long long fileSize = 0;
        if (ReadRecordFile(ProfileFileName, sizeof(ProfileFile), bytes, fileSize)) {
            LogFile::Write("profile.dat", " Load profile.dat OK");
            std::vector<std::string> repairs;
            ProfileFileFromBytes(bytes.data(), bytes.size(), Profiles, &repairs);
            LogRepairs(repairs);
            // What was repaired may still be the player's: the first save keeps it aside.
            if (!repairs.empty())
                NoteDamagedFile(ProfileFileName);
        } else {
            // The file may still hold the player's records: play on the defaults, and the
            // first save keeps it aside.
            LogFile::WriteError("profile.dat", " Load profile.dat failed, DEFAULT used");
            NoteUnreadableFile(ProfileFileName);
            FillDefaultProfiles(Profiles);
        }
    }
    WorkingPlayerState.reserved1 = CurrentProfile().reserved1;
    ComputeHoneyThresholds();
    HiveStageBaseline = 10;
    return 1;
}

// Returns 1 after a failed write too; only the log tells the two outcomes apart.
int SaveProfileFile()
{
    if (SaveWholeFile(ProfileFileName, &Profiles, sizeof Profiles))
        LogFile::Write("profile.dat", " Save  profile.dat OK");
    else
        LogFile::WriteError("profile.dat", " Save  profile.dat failed, previous file kept");
    return 1;
}
