#pragma once
// The two data files of a level, held whole while the level runs: the environment layer
// ("DATA/LevelData/EnvLevData_NN.dat") and the enemy layer ("DATA/Enemy/EneLevData_NN.dat"),
// NN the level of the working player record.
#include "world/LevelRecords.h"

#include <cstddef>
#include <string>
#include <vector>

extern EnvCellRecord* EnvLevelData;     // 220 records while a level is loaded, else null
extern EnemyCellRecord* EnemyLevelData; // likewise

class LevelData {
public:
    // The grid, both files of the current level, and each cell's kind from its record.
    static int InitCells();
    // Both files of the current level; a missing file is created with empty records.
    static int LoadLevelData();
    // Recomputes counts and kinds, then writes both files whole.
    static int SaveLevelData();
    // The kind of environment record cell, from a terrain type id.
    static int SetCellKind(int cell, int typeId);
    static int FreeLevelData();

    // File names exist for levels 0..19; false (and an empty name) for any other.
    static bool EnvFileName(int level, std::string& name);
    static bool EnemyFileName(int level, std::string& name);

    // The 220 records held by bytes as read from a file: whole records in order, the rest
    // zero, each count brought into 0..entries. Problems are described in problems.
    static void EnvRecordsFromBytes(const void* data, size_t size, EnvCellRecord* records,
                                    std::vector<std::string>* problems = nullptr);
    static void EnemyRecordsFromBytes(const void* data, size_t size, EnemyCellRecord* records,
                                      std::vector<std::string>* problems = nullptr);
};
