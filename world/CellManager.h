#pragma once
// Moves the level past the bee: ScrollPosition runs along +z at ScrollSpeed and sideways in
// lane shifts; each frame the cells in view get one of the four game processors, cells that
// left the view give theirs back, and entering a cell reacts to its kind (lane shift, fork,
// corridor checkpoint, boss stop, level end). Finally the populated cells' objects update.
#include "engine/ScrollPosition.h"
#include "platform/mathx/Matrix.h"

extern float ScrollSpeed;       // units per second forward; 25 on a corridor
extern int ScrollingEnabled;    // 0 while a fork's way choice is open
// Only x is ever set: -1 left, 0 none or straight on, +1 right.
extern mathx::Vector3 LaneShiftDirection;
extern float LaneShiftSpeed;     // sideways units per second, 0 when no shift runs
extern float LaneShiftRemaining; // sideways distance left in the running shift
extern int CurrentCell;          // the cell ScrollPosition was last found strictly inside
// The points that decide which cells are in view; they move with ScrollPosition.
extern mathx::Vector3 ViewCorners[4];

constexpr float CorridorScrollSpeed = 25.0f;
// Where a level starts when the record's start cell lies outside the grid.
constexpr int StartCellFallback = 2;
constexpr float LaneShiftWidth = 400.0f;

class CellManager {
public:
    static int InitCellManager();
    static int Update();
    static int DestroyCellManager();
    static int ApplyCellKind(int kind);
    static int IsCellInView(int cell);
    // Strict, x and z only.
    static int PointInCellXZ(mathx::Vector3 low, mathx::Vector3 high, mathx::Vector3 point);

    // The speed-up before a lane shift or fork: a run-in of 190 units, then acceleration.
    static int speedUpActive;
    static int speedUpRunIn;
    static float speedUpDistance;
};
