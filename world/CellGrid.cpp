/*
 * Holds the level's table of cells, lays it out as an empty grid, tests points against a cell's
 * box and turns terrain type ids into cell kinds.
 */
#include "world/CellGrid.h"

Cell Cells[CellTotal] = {};
int CellCount = 0;

void LayOutCells()
{
    CellCount = CellTotal;
    for (int row = 0; row < CellRows; ++row) {
        for (int lane = 0; lane < CellLanes; ++lane) {
            Cell& c = Cells[CellLanes * row + lane];
            c.kind = KindNone;
            // Lanes 0 to 4 get x -800, -400, 0, 400 and 800, so the middle lane is centred on x =
            // 0; row 2 begins at z 800.
            c.origin = {-800.0f + CellSize * lane, 0.0f, CellSize * row};
            c.boxLow = {c.origin.x - CellSize / 2, 0.0f, c.origin.z};
            c.boxHigh = {c.origin.x + CellSize / 2, 0.0f, c.origin.z + CellSize};
            c.processorSlot = -1;
        }
    }
}

bool CellContains(const Cell& cell, float x, float z)
{
    return cell.boxLow.x < x && x < cell.boxHigh.x && cell.boxLow.z < z && z < cell.boxHigh.z;
}

int TerrainCellKind(int typeId, int current)
{
    if (typeId >= 1 && typeId <= 12)
        return KindCorridor;
    if (typeId == 21 || typeId == 22)
        return KindForkC;
    if (typeId == 23 || typeId == 24)
        return KindForkD;
    if (typeId == 25 || typeId == 26)
        return KindForkB;
    if (typeId == 27 || typeId == 28)
        return KindForkA;
    if (typeId >= 29 && typeId <= 36)
        return KindPlain;
    if (typeId == 41 || typeId == 42)
        return KindLaneShiftRight;
    if (typeId == 43 || typeId == 44)
        return KindLaneShiftLeft;
    if (typeId == 45)
        return KindBossStop;
    if (typeId == 46)
        return KindLevelEnd;
    // Ids between the ranges, such as 13 or 37, leave the cell's kind as it was.
    return current;
}
