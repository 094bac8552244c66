#pragma once
// One player's 148-byte record, the working copy the world plays with, and the moves of a
// record between the working copy, the current profile and its backup.
#include <cstddef>
#include <cstdint>

// This is also the layout of every profile and backup in "DATA/profile.dat".
struct PlayerState {
    char name[16]; // NUL-terminated, at most 12 typed characters
    int32_t countersChanged;
    int32_t beeVariant; // 1 or 2
    int32_t level;      // 1..10; 11 all done; 0 in a profile: empty slot
    int32_t startCell;
    int32_t reserved1;
    int32_t kills;
    float levelHoney;
    float totalHoney;
    int32_t savedStartCell;
    int32_t savedGame;
    int32_t energy;
    int32_t armourLevel;       // 0..3
    int32_t gaussGunLevel;     // 0..4
    int32_t machineGunLevel;   // 0..4
    int32_t cartridges;
    int32_t cartridgeClipLevel; // 0..3
    int32_t rocketSystemLevel;  // 0..3
    int32_t rockets;
    int32_t reserved2;
    int32_t repairDroids;
    int32_t selectedWeapon; // 0..4, 0 none
    float honeyCapacity;
    int32_t expertShotAwarded;
    int32_t bestPollinatorAwarded;
    int32_t bestHoneyCollectorAwarded;
    int32_t hintsEnabled;
    int32_t hintPending[7]; // element 0 is hint 4
};
static_assert(sizeof(PlayerState) == 148, "a player record is 148 bytes");
static_assert(offsetof(PlayerState, countersChanged) == 16);
static_assert(offsetof(PlayerState, level) == 24);
static_assert(offsetof(PlayerState, startCell) == 28);
static_assert(offsetof(PlayerState, reserved1) == 32);
static_assert(offsetof(PlayerState, levelHoney) == 40);
static_assert(offsetof(PlayerState, totalHoney) == 44);
static_assert(offsetof(PlayerState, savedStartCell) == 48);
static_assert(offsetof(PlayerState, savedGame) == 52);
static_assert(offsetof(PlayerState, energy) == 56);
static_assert(offsetof(PlayerState, armourLevel) == 60);
static_assert(offsetof(PlayerState, cartridges) == 72);
static_assert(offsetof(PlayerState, rockets) == 84);
static_assert(offsetof(PlayerState, repairDroids) == 92);
static_assert(offsetof(PlayerState, selectedWeapon) == 96);
static_assert(offsetof(PlayerState, honeyCapacity) == 100);
static_assert(offsetof(PlayerState, expertShotAwarded) == 104);
static_assert(offsetof(PlayerState, hintsEnabled) == 116);
static_assert(offsetof(PlayerState, hintPending) == 120);

extern PlayerState WorkingPlayerState;

// The working copy from the current profile, for a level start.
int StartLevelState();
// The working copy as a new game under the current profile's name; startCell is the caller's.
int FreshGameState();
// Checkpoints and level ends: stamps the continue point, then the current profile = working copy.
int SavePlayerState();
// The current profile = working copy, continue point untouched.
int StorePlayerState();
// The current backup = the current profile.
int BackupProfile();
// The current profile = the current backup.
int RestoreProfile();
