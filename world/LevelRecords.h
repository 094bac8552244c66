#pragma once
// The records of a level's two data files: 220 cell records each, in cell order, no header,
// little-endian. The game reads and the editor writes them; the data generator writes them too.
#include <cstdint>

constexpr int CellTotal = 220;
constexpr int EnvEntriesPerCell = 32;
constexpr int EnemyEntriesPerCell = 64;

struct EnvEntry {
    float position[3];
    float rotation[3]; // radians: RotationX x RotationY x RotationZ x Translation
    int32_t typeId;
    int32_t used; // 1: the placement exists
};
static_assert(sizeof(EnvEntry) == 32);

struct EnemyEntry {
    float position[3];
    float rotation[3];
    int32_t typeId;
    int32_t used;
    int32_t reserved; // written back as read
};
static_assert(sizeof(EnemyEntry) == 36);

struct EnvCellRecord {
    int32_t count; // entries whose used is 1
    EnvEntry entries[EnvEntriesPerCell];
    int32_t kind; // CellKind
};
static_assert(sizeof(EnvCellRecord) == 1032);

struct EnemyCellRecord {
    int32_t count;
    EnemyEntry entries[EnemyEntriesPerCell];
};
static_assert(sizeof(EnemyCellRecord) == 2308);

static_assert(sizeof(EnvCellRecord) * CellTotal == 227040);
static_assert(sizeof(EnemyCellRecord) * CellTotal == 507760);
