/*
 * Carries the view through the level and gives the cells it touches a processor for their objects.
 * InitCellManager puts the anchor ScrollPosition on a start cell and must run before Update. Each
 * frame Update moves the anchor and ViewCorners by the same step, then goes through the cells near
 * CurrentCell: those out of view lose their processor, those in view get a free one, and one the
 * anchor has moved into goes to EnterCell. ApplyCellKind then turns that cell's kind into speeds,
 * a side shift or a stop, which later scrolling acts on.
 */
#include "world/CellManager.h"

#include "app/InputLatches.h"
#include "app/LogFile.h"
#include "app/Timer.h"
#include "world/CellGrid.h"
#include "world/GameProcessor.h"
#include "world/LevelData.h"
#include "world/Player.h"
#include "world/PlayerState.h"
#include "world/ScreenFlags.h"

#include <algorithm>

float ScrollSpeed = 0.0f;
int ScrollingEnabled = 0;
mathx::Vector3 LaneShiftDirection;
float LaneShiftSpeed = 0.0f;
float LaneShiftRemaining = 0.0f;
int CurrentCell = 0;
mathx::Vector3 ViewCorners[4];

int CellManager::speedUpActive = 0;
int CellManager::speedUpRunIn = 0;
float CellManager::speedUpDistance = 0.0f;

namespace {

constexpr float SideSpeedFactor = 1.3f;
constexpr float SpeedUpRunIn = 190.0f;
constexpr float SpeedUpAcceleration = 50.0f;
constexpr float SpeedUpTop = 60.0f;
// Five cells to the next row plus one lane: from cell 7 the search covers 1 to 13, which takes in
// all eight neighbours.
constexpr int CandidateReach = 6;
// The view is a 390 x 390 rectangle starting 5 units ahead of the anchor.
constexpr mathx::Vector3 ViewCornerOffsets[4] = {
    {-195.0f, 100.0f, 395.0f}, {195.0f, 100.0f, 395.0f}, {-195.0f, 0.0f, 5.0f}, {195.0f, 0.0f, 5.0f}};

void PlaceViewCorners()
{
    for (int i = 0; i < 4; ++i)
        ViewCorners[i] = mathx::Vec3Add(ScrollPosition, ViewCornerOffsets[i]);
}

// The range test relies on KindForkA to KindForkD being consecutive values.
bool StartsSpeedUp(int kind)
{
    return kind == KindLaneShiftLeft || kind == KindLaneShiftRight || (kind >= KindForkA && kind <= KindForkD);
}

GameProcessor* FreeProcessor(int& number)
{
    for (number = 0; number < GameProcessorCount; ++number)
        if (GameProcessors[number].active == 0)
            return &GameProcessors[number];
    return nullptr;
}

void StopSideways()
{
    LaneShiftDirection = {};
    LaneShiftSpeed = 0.0f;
    LaneShiftRemaining = 0.0f;
}

void Scroll(float dt)
{
    // The remaining width is reduced before the move: with 3 left and a step of 5 it drops to -2,
    // the speed becomes 0, and this frame no longer moves sideways.
    LaneShiftRemaining -= LaneShiftSpeed * dt;
    if (LaneShiftRemaining < 0.0f)
        LaneShiftSpeed = 0.0f;
    mathx::Vector3 d{dt * LaneShiftDirection.x * LaneShiftSpeed, 0.0f, dt * ScrollSpeed};
    ScrollPosition = mathx::Vec3Add(ScrollPosition, d);
    for (mathx::Vector3& corner : ViewCorners)
        corner = mathx::Vec3Add(corner, d);
    if (CellManager::speedUpActive != 1)
        return;
    // The speed-up has two stages: just over 190 units at the old speed, then a gain of 50 units
    // per second each second. Once above 60 it ends with a jump by half, for example from 60.5 to
    // 90.75.
    if (CellManager::speedUpRunIn == 1) {
        CellManager::speedUpDistance += d.z;
        if (CellManager::speedUpDistance > SpeedUpRunIn)
            CellManager::speedUpRunIn = 0;
    } else {
        ScrollSpeed += SpeedUpAcceleration * dt;
        if (ScrollSpeed > SpeedUpTop) {
            CellManager::speedUpActive = 0;
            CellManager::speedUpRunIn = 0;
            CellManager::speedUpDistance = 0.0f;
            ScrollSpeed *= 1.5f;
            PlayerMode = PlayerReturnToCentre;
        }
    }
}

void EnterCell(int c)
{
    // Must look at CurrentCell before it changes. Only coming into a corridor from another kind
    // saves the state, with startCell already set to the new cell; elsewhere just the working copy
    // changes.
    if (Cells[CurrentCell].kind != KindCorridor && Cells[c].kind == KindCorridor) {
        WorkingPlayerState.startCell = c;
        SavePlayerState();
    }
    CurrentCell = c;
    WorkingPlayerState.startCell = c;
    CellManager::ApplyCellKind(Cells[c].kind);
}

} // namespace

int CellManager::InitCellManager()
{
    LogFile::WriteNewLine();
    LogFile::Write("InitCellManager", " OK");
    LevelData::InitCells();
    int start = WorkingPlayerState.startCell;
    if (start < 0 || start >= CellTotal) {
        LogFile::WriteError("InitCellManager", " Start cell out of range, the level's first cell used");
        start = StartCellFallback;
        WorkingPlayerState.startCell = start;
    }
    ScrollPosition = Cells[start].origin;
    PlaceViewCorners();
    StopSideways();
    ScrollSpeed = CorridorScrollSpeed;
    ScrollingEnabled = 1;
    // The start cell gets processor 0 at once; noting it in processorSlot keeps Update from giving
    // the cell a second one.
    GameProcessors[0].InitCell(start);
    Cells[start].processorSlot = 0;
    CurrentCell = start;
    speedUpActive = 0;
    speedUpRunIn = 0;
    speedUpDistance = 0.0f;
    for (int i = 0; i < GameProcessorCount; ++i)
        GameProcessors[i].slot = i;
    return 1;
}

int CellManager::Update()
{
    if (ScrollingEnabled == 1)
        Scroll(FrameSeconds);

    // Fixed before the loop, as EnterCell changes CurrentCell while it runs.
    const int first = std::max(CurrentCell - CandidateReach, 0);
    const int last = std::min(CurrentCell + CandidateReach, CellTotal - 1);
    for (int c = first; c <= last; ++c) {
        Cell& cell = Cells[c];
        const bool inView = IsCellInView(c) == 1;
        if (!inView) {
            if (cell.processorSlot >= 0 && cell.processorSlot < GameProcessorCount) {
                GameProcessors[cell.processorSlot].DestoryGameProcessor();
                cell.processorSlot = -1;
            }
            continue;
        }
        if (cell.processorSlot < 0) {
            int number = 0;
            // With all four busy the cell waits for a free one, tried again next frame.
            if (GameProcessor* p = FreeProcessor(number)) {
                p->InitCell(c);
                cell.processorSlot = number;
                // Tied to the cell coming into view, not to the anchor entering it, so the run-in
                // can begin ahead of the shift or fork.
                if (StartsSpeedUp(cell.kind)) {
                    speedUpActive = 1;
                    speedUpRunIn = 1; // the distance already run in is kept
                }
            }
        }
        if (c != CurrentCell && CellContains(cell, ScrollPosition.x, ScrollPosition.z))
            EnterCell(c);
    }

    for (GameProcessor& p : GameProcessors)
        if (p.active == 1)
            p.Update();
    return 1;
}

int CellManager::DestroyCellManager()
{
    for (GameProcessor& p : GameProcessors)
        p.DestoryGameProcessor();
    LevelData::FreeLevelData();
    LogFile::Write("Destroy Cell Manager", " OK");
    return 1;
}

int CellManager::ApplyCellKind(int kind)
{
    switch (kind) {
    case KindLaneShiftLeft:
    case KindLaneShiftRight:
        LaneShiftDirection = {kind == KindLaneShiftLeft ? -1.0f : 1.0f, 0.0f, 0.0f};
        LaneShiftRemaining = LaneShiftWidth;
        // Taken from the speed at this moment: 20 forward gives 26 sideways, and a later change of
        // ScrollSpeed does not alter it.
        LaneShiftSpeed = SideSpeedFactor * ScrollSpeed;
        break;
    case KindCorridor:
        StopSideways();
        ScrollSpeed = CorridorScrollSpeed;
        PlayerMode = PlayerFly;
        break;
    case KindForkA:
    case KindForkB:
    case KindForkC:
    case KindForkD:
        // The way choice sets the direction and starts the scrolling again.
        OverlayState = OverlayWayChoice;
        // Update skips Scroll while this is 0, so the shift prepared below waits for the choice.
        ScrollingEnabled = 0;
        MouseLeftUp = 0;
        LaneShiftSpeed = SideSpeedFactor * ScrollSpeed;
        LaneShiftRemaining = LaneShiftWidth;
        break;
    case KindBossStop:
        BossBarVisible = 1;
        StopSideways();
        ScrollSpeed = 0.0f;
        break;
    case KindLevelEnd:
        PlayerMode = PlayerLevelEndFlyOut;
        StopSideways();
        ScrollSpeed = 0.0f;
        break;
    default: break;
    }
    return 1;
}

int CellManager::IsCellInView(int cell)
{
    if (cell < 0 || cell >= CellTotal)
        return 0;
    // Testing the corners is enough because the view, 390 units wide and deep, is smaller than a
    // cell of 400: no cell fits between them. For the same reason at most four cells are in view.
    for (const mathx::Vector3& corner : ViewCorners)
        if (PointInCellXZ(Cells[cell].boxLow, Cells[cell].boxHigh, corner) == 1)
            return 1;
    return 0;
}

int CellManager::PointInCellXZ(mathx::Vector3 low, mathx::Vector3 high, mathx::Vector3 point)
{
    // A temporary cell lets this share the test in CellContains, so the edges count as outside and
    // the height is ignored.
    Cell box{};
    box.boxLow = low;
    box.boxHigh = high;
    return CellContains(box, point.x, point.z) ? 1 : 0;
}
