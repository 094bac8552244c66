#pragma once
// The level end: the bee flies on ahead of the view for a while, then the run's results go
// into the player record (next level, honey total, medals, the weapon the total unlocks),
// the record is saved and the menu opens on the player page, or the victory or failure page
// after the tenth level.

// How long the fly-out lasts.
constexpr float FlyOutSeconds = 2.5f;

// One frame of the fly-out mode.
void FlyOutFrame();
// The results of a finished level, then the save.
void FinishLevel();
// The highest "UPDATE_0N_TOTAL" weapon threshold the honey total passes selects weapon N.
void UnlockWeapon();
// The three medals, against this level's statistics.
void AwardMedals();
// At every level start.
void ClearLevelEndMessages();
