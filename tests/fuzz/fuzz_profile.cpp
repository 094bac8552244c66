// The profile file as read from disk, then the record moves the menu makes with it.
#include "FuzzRequire.h"

#include "world/HoneyThresholds.h"
#include "world/ProfileFile.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Applied to each slot's profile and its backup alike, so a backup must be as usable as the record
// it stands in for.
void CheckRecord(const PlayerState& s)
{
    Require(std::memchr(s.name, '\0', sizeof s.name) != nullptr);
    Require(s.level >= 0 && s.level <= 11);
    Require(s.startCell >= 0 && s.startCell < 220 && s.savedStartCell >= 0 && s.savedStartCell < 220);
    Require(s.selectedWeapon >= 0 && s.selectedWeapon <= 4);
    // Infinity would pass a bare >= 0, hence isfinite; levelHoney may be negative.
    Require(std::isfinite(s.totalHoney) && s.totalHoney >= 0 && std::isfinite(s.levelHoney));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ProfileFile file;
    // The result is not looked at: the checks below must hold for any input, empty or cut short
    // included.
    ProfileFileFromBytes(data, size, file);
    Require(file.currentPlayer >= 0 && file.currentPlayer < ProfileSlots);
    for (int i = 0; i < HighScoreRows; ++i)
        Require(std::memchr(file.highScoreName[i], '\0', 16) != nullptr);
    for (int i = 0; i < ProfileSlots; ++i) {
        CheckRecord(file.profile[i]);
        CheckRecord(file.backup[i]);
    }
    // Repairing a repaired image changes nothing.
    ProfileFile again;
    // The repaired struct goes back in as raw bytes; a second pass that still altered one would
    // abort here.
    Require(ProfileFileFromBytes(&file, sizeof file, again) == 0);
    Require(std::memcmp(&file, &again, sizeof file) == 0);

    // The calls below are handed no file, so the repaired image must be in Profiles first.
    Profiles = file;
    StartLevelState();
    Require(std::strlen(WorkingPlayerState.name) < 16);
    BackupProfile();
    FreshGameState();
    SavePlayerState();
    RestoreProfile();
    HiveStage(CurrentProfile().totalHoney);
    return 0;
}
