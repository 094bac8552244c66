#pragma once
// "DATA/profile.dat": the current player, the high-score table, ten profiles and ten backups,
// read and written whole as one 3164-byte image.
#include "world/PlayerState.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr int ProfileSlots = 10;
constexpr int HighScoreRows = 10;
constexpr const char* ProfileFileName = "DATA/profile.dat";

struct ProfileFile {
    int32_t currentPlayer; // 0..9
    int32_t highScore[HighScoreRows]; // row 0 the best
    char highScoreName[HighScoreRows][16];
    PlayerState profile[ProfileSlots];
    PlayerState backup[ProfileSlots]; // each slot as it was at the start of its last run
};
static_assert(sizeof(ProfileFile) == 3164, "the profile file is 3164 bytes");
static_assert(offsetof(ProfileFile, currentPlayer) == 0);
static_assert(offsetof(ProfileFile, highScore) == 4);
static_assert(offsetof(ProfileFile, highScoreName) == 44);
static_assert(offsetof(ProfileFile, profile) == 204);
static_assert(offsetof(ProfileFile, backup) == 1684);

// The one image of the profile file.
extern ProfileFile Profiles;

PlayerState& CurrentProfile();
PlayerState& CurrentBackup();

// The image of a first run: named empty slots and the default high-score table.
void FillDefaultProfiles(ProfileFile& file);

// The image held by bytes as read from disk: up to 3164 bytes, the rest zero, then made
// safe to index and draw, each repair described in repairs. Returns the number of repairs.
int ProfileFileFromBytes(const void* data, size_t size, ProfileFile& file,
                         std::vector<std::string>* repairs = nullptr);

// Loads or creates "DATA/profile.dat", then the thresholds and the hive baseline.
int LoadProfileFile();
// Writes the image; the previous file survives a failed write.
int SaveProfileFile();
