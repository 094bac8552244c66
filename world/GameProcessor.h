#pragma once
// The live objects of one level cell while it is in view: one object per used placement of
// the cell's two records, its class chosen by the type id, its mesh by TypeToMesh. Four
// processors exist, so at most four cells are populated at once. This file holds the one
// table from type ids to classes.
#include "world/LevelRecords.h"
#include "world/LevelStatistics.h"

#include <cstdint>

class EnvObject;
class EnemyObject;

constexpr int GameProcessorCount = 4;

class GameProcessor {
public:
    int InitCell(int cell);
    int Update();
    int DestoryGameProcessor();

    int active = 0; // 1 while it holds a cell
    int cell = 0;   // the held cell, 0 when idle
    int slot = 0;   // its own number 0..3; enemy-layer objects copy it
    EnvObject** envObjects = nullptr;
    EnemyObject** enemyObjects = nullptr;
    int envCount = 0;
    int enemyCount = 0;
};

extern GameProcessor GameProcessors[GameProcessorCount];

// The type-id table: the inclusive range of each class, and the statistics counter its
// creation adds to (null for none). An id in no row makes no object.
struct EnvTypeRow {
    int first, last;
    EnvObject* (*make)();
};
struct EnemyTypeRow {
    int first, last;
    EnemyObject* (*make)();
    int32_t LevelStatisticsCounters::*counter;
};

// The row of a type id in each layer; null for an id in no row.
const EnvTypeRow* FindEnvTypeRow(int typeId);
const EnemyTypeRow* FindEnemyTypeRow(int typeId);

// One object of the row's class for a placement, set up from the level mesh of its type id
// and initialised; null when no level mesh is loaded for it.
EnvObject* CreateEnvObject(const EnvTypeRow& row, const EnvEntry& entry);
EnemyObject* CreateEnemyObject(const EnemyTypeRow& row, const EnemyEntry& entry, int processorSlot);

// The update window of the enemy layer around ScrollPosition, every bound inclusive: x within
// the half width of the view's x, y between the two heights, z from behind the view's z to
// ahead of it.
namespace UpdateWindow {
constexpr float HalfWidth = 150.0f;
constexpr float LowY = -20.0f, HighY = 200.0f;
constexpr float Behind = 50.0f, Ahead = 400.0f;
} // namespace UpdateWindow

bool InsideUpdateWindow(float x, float y, float z);
