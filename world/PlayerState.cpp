/*
 * Moves whole player records between the working copy, the current profile and its backup by plain
 * struct assignment. Changes made during play stay in WorkingPlayerState until SavePlayerState or
 * StorePlayerState copies it over the profile.
 */
#include "world/PlayerState.h"

#include "app/LogFile.h"
#include "world/LevelIni.h"
#include "world/LevelStatistics.h"
#include "world/ProfileFile.h"

#include <cstring>

PlayerState WorkingPlayerState{};

namespace {

void LogRecordMove() { LogFile::Write("profile.dat", " Save player state OK"); }

float LevelCapacity(int level)
{
    char section[16];
    LevelIni::LevelSection(level, section);
    return static_cast<float>(LevelIni::Collect(section));
}

} // namespace

int StartLevelState()
{
    WorkingPlayerState = CurrentProfile();
    // A level outside 1 to 10, such as 11 when all are done, keeps the capacity stored in the
    // record.
    if (WorkingPlayerState.level >= 1 && WorkingPlayerState.level <= 10)
        WorkingPlayerState.honeyCapacity = LevelCapacity(WorkingPlayerState.level);
    ClearLevelStatistics();
    // Only the level's honey restarts; the total from the profile is kept.
    WorkingPlayerState.levelHoney = 0.0f;
    return 1;
}

int FreshGameState()
{
    PlayerState& s = WorkingPlayerState;
    // Read before the record is cleared, or the caller's value would be lost.
    const int32_t startCell = s.startCell;
    const PlayerState& profile = CurrentProfile();
    s = PlayerState{};
    // The record was just zeroed, so copying at most 15 characters leaves the terminating NUL in
    // place.
    std::memcpy(s.name, profile.name, strnlen(profile.name, sizeof s.name - 1));
    s.countersChanged = 1;
    s.beeVariant = 1;
    s.level = 1;
    s.startCell = startCell;
    s.reserved1 = 2;
    s.savedStartCell = 2;
    s.energy = 100;
    s.cartridges = 200;
    s.rockets = 100;
    s.reserved2 = 3;
    s.repairDroids = 3;
    s.honeyCapacity = LevelCapacity(1);
    s.hintsEnabled = 1;
    for (int32_t& pending : s.hintPending)
        pending = 1;
    ClearLevelStatistics();
    return 1;
}

int SavePlayerState()
{
    // Stamped before the copy, so the profile receives both values.
    WorkingPlayerState.savedStartCell = WorkingPlayerState.startCell;
    WorkingPlayerState.savedGame = 1;
    CurrentProfile() = WorkingPlayerState;
    LogRecordMove();
    return 1;
}

int StorePlayerState()
{
    CurrentProfile() = WorkingPlayerState;
    LogRecordMove();
    return 1;
}

int BackupProfile()
{
    CurrentBackup() = CurrentProfile();
    LogRecordMove();
    return 1;
}

int RestoreProfile()
{
    CurrentProfile() = CurrentBackup();
    LogRecordMove();
    return 1;
}
