#pragma once
// The meshes of the level being played, one per row of its built-in table, and the map from
// a placement's type id to its mesh index.
#include "world/LevelMeshTables.h"

class Mesh;

constexpr int TypeIdLimit = 1002; // type ids 0..1001

extern LevelMeshDef* LevelMeshDefs; // heap copy of the current level's table, null when none
extern int LevelMeshCount;          // rows and meshes; 0 when no level is loaded
extern Mesh** LevelMeshes;          // indexed by row: the mesh index used everywhere
// Type id -> mesh index; 0 for one no table had. Never cleared, so a type id the current
// table lacks keeps the row an earlier level gave it.
extern int TypeToMesh[TypeIdLimit];
extern int EnvPaletteBegin, EnvPaletteEnd;     // mesh indices of the environment palette
extern int EnemyPaletteBegin, EnemyPaletteEnd; // and of the enemy palette

// The level mesh of a type id, or null when no level mesh list holds it.
Mesh* LevelMeshOfType(int typeId);

// Copies the table of the working record's level (1..10; any other copies nothing).
int LoadLevelMeshDef();

class LevelMeshList {
public:
    static int FillLevelMeshList();
    static int DeleteLevelMeshList();

    static int envMeshCount;   // group-1 rows
    static int enemyMeshCount; // group-2 rows

    // Walks the copied rows group by group as the meshes load: counts, TypeToMesh, palettes.
    // loadRow (may be null) is called for every row in that order.
    static void AssignRows(void (*loadRow)(int row));
};
