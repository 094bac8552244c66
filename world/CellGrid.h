#pragma once
// The level as 220 square cells, five lanes by 44 rows of 400 x 400 units. Cell i lies in row
// i / 5 and lane i % 5; row 0 is the start, rows grow along +z, lane 0 has the smallest x.
#include "platform/mathx/Matrix.h"
#include "world/LevelRecords.h"

constexpr int CellLanes = 5;
constexpr int CellRows = 44;
constexpr float CellSize = 400.0f;

// What a cell means to the cell manager when the bee enters it.
enum CellKind : int {
    KindNone = 0,
    KindLaneShiftLeft = 1,
    KindLaneShiftRight = 2,
    KindCorridor = 3, // entered from another kind: a checkpoint
    KindForkA = 4,    // terrain 27..28
    KindForkB = 5,    // terrain 25..26
    KindForkC = 6,    // terrain 21..22
    KindForkD = 7,    // terrain 23..24
    KindBossStop = 8,
    KindLevelEnd = 9,
    KindPlain = 10,
};

struct Cell {
    int kind;
    mathx::Vector3 origin;  // middle of the near edge, not the centre
    mathx::Vector3 boxLow;  // flat box: y is 0 at both corners
    mathx::Vector3 boxHigh;
    int processorSlot; // game processor holding the cell's objects, -1 none
};

extern Cell Cells[CellTotal];
extern int CellCount;

// Every cell with kind 0, its origin and box, and no processor.
void LayOutCells();

// Strict, in x and z only: a point on an edge lies in no cell.
bool CellContains(const Cell& cell, float x, float z);

// The kind a terrain piece gives its cell; current when the type id decides nothing.
int TerrainCellKind(int typeId, int current);
