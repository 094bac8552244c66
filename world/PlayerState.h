#pragma once
// The player's records: one player's 148-byte state, its working copy, and the profile file.
#include <cstdint>

struct PlayerState {
    char name[16];
    int32_t countersChanged;
    int32_t beeVariant;
    int32_t level;
    int32_t startCell;
    int32_t reserved1;
    int32_t kills;
    float levelHoney;
    float totalHoney;
    int32_t savedStartCell;
    int32_t savedGame;
    int32_t energy;
    int32_t armourLevel;
    int32_t gaussGunLevel;
    int32_t machineGunLevel;
    int32_t cartridges;
    int32_t cartridgeClipLevel;
    int32_t rocketSystemLevel;
    int32_t rockets;
    int32_t reserved2;
    int32_t repairDroids;
    int32_t selectedWeapon;
    float honeyCapacity;
    int32_t expertShotAwarded;
    int32_t bestPollinatorAwarded;
    int32_t bestHoneyCollectorAwarded;
    int32_t hintsEnabled;
    int32_t hintPending[7]; // element 0 is hint 4
};
static_assert(sizeof(PlayerState) == 148, "a player record is 148 bytes");

extern PlayerState WorkingPlayerState;

int LoadProfileFile();
int SaveProfileFile();
