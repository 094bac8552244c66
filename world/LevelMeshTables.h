#pragma once
// The ten built-in level mesh tables: every type id a level can show and the mesh it uses.
// The row order is the same in all ten; levels 2k-1 and 2k share terrain and boss rows.
#include <array>
#include <cstddef>
#include <cstdint>

struct LevelMeshDef {
    char path[64];  // NUL-padded, with the extension ".X": the loader reads the ".mes" of that name
    int32_t group;  // 1 environment layer, 2 enemy layer
    int32_t typeId;
};
static_assert(sizeof(LevelMeshDef) == 72);
static_assert(offsetof(LevelMeshDef, group) == 64);
static_assert(offsetof(LevelMeshDef, typeId) == 68);

constexpr int LevelMeshRows = 101;
constexpr int BuiltInLevels = 10;
using LevelMeshTable = std::array<LevelMeshDef, LevelMeshRows>;
static_assert(sizeof(LevelMeshTable) == 7272);

// Element level - 1 is the table of that level.
extern const std::array<LevelMeshTable, BuiltInLevels> BuiltInLevelMeshDefs;
