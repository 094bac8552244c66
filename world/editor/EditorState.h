#pragma once
// The level editor's state, global while the editor runs: the layer being edited, the
// placement cursor, the entry the edit keys act on, the meshes last chosen from the two
// palettes, and the latches and repeat clock of the keys it steps with. The cell being edited
// is the working player record's startCell, where the level starts again afterwards.
#include "platform/mathx/Matrix.h"

// The values of EditorMode: the layer of the current cell that the edit keys work on.
enum EditorModeId : int {
    EditorModeEnvironment = 0, // the 32 terrain and scenery entries
    EditorModeEnemy = 1,       // the 64 enemy-layer entries
};

// EditorSelectedSlot with nothing selected, and a palette choice not made yet.
constexpr int EditorNone = -100;

// The keys with a latch, in the order of EditorKeyLatch.
enum EditorLatchKey : int {
    EditorLatchLeft = 0,
    EditorLatchUp = 1,
    EditorLatchRight = 2,
    EditorLatchDown = 3,
    EditorLatchPageUp = 4,
    EditorLatchPageDown = 5,
    EditorLatchEnter = 6,
    EditorLatchBackspace = 7,
    EditorLatchCount = 8,
};

extern int EditorMode; // an EditorModeId
extern mathx::Vector3 EditorCursor;
extern int EditorSelectedSlot; // entry of the current cell's layer, EditorNone when none
extern int EditorEnvChoice;    // mesh index last chosen in each palette, EditorNone before
extern int EditorEnemyChoice;
extern mathx::Vector3 EditorRotation; // the selected entry's, for the info panel
extern int EditorKeyLatch[EditorLatchCount]; // 1: armed, the key has been seen up
extern float EditorRepeatTimer;              // seconds since the cursor last moved
extern int EditorRepeatReady;                // the timer was past the repeat time last frame

// The virtual key of each latch.
extern const int EditorLatchedKeys[EditorLatchCount];

// The cell being edited; a start cell outside the grid reads as the level's fallback start.
int EditorCell();

// EditorSelectedSlot as the edit keys and the highlight take it: the entry, when the frame's
// selection step chose it in this layer of this cell during this editor run; EditorNone for
// a number left over from the other layer, another cell or an earlier run, even in range.
int EditorSelection();
// The selection step chose EditorSelectedSlot in the current layer and cell.
void NoteEditorSelection();
// At the editor's start: whatever is selected is left over.
void ForgetEditorSelection();
