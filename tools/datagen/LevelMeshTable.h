#pragma once
// The ten built-in level mesh tables, spelled out from the patterns the game's tables follow:
// 101 rows per level, the environment layer first, the boss last.
#include <string>
#include <vector>

namespace datagen {

struct LevelMeshRow {
    std::string path; // with the ".X" extension the game's tables use
    int group = 0;    // 1 environment layer, 2 enemy layer
    int typeId = 0;
};

constexpr int LevelCount = 10;
constexpr int LevelMeshRowCount = 101;

std::vector<LevelMeshRow> LevelMeshRows(int level); // level 1..10
// The terrain set (1..5) and boss type id of a level.
int TerrainSetOf(int level);
int BossTypeOf(int level);

} // namespace datagen
