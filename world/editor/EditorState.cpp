/*
 * Defines the editor's shared state and decides when the selected slot number still counts. The
 * number is accompanied by a note of the mode and cell it was chosen in, and EditorSelection
 * compares that note with the present ones.
 */
#include "world/editor/EditorState.h"

#include "platform/window/Keys.h"
#include "world/CellManager.h"
#include "world/LevelRecords.h"
#include "world/PlayerState.h"

int EditorMode = EditorModeEnvironment;
mathx::Vector3 EditorCursor;
int EditorSelectedSlot = EditorNone;
int EditorEnvChoice = EditorNone;
int EditorEnemyChoice = EditorNone;
mathx::Vector3 EditorRotation;
int EditorKeyLatch[EditorLatchCount] = {};
float EditorRepeatTimer = 0.0f;
int EditorRepeatReady = 0;

// Indexed by EditorLatchKey, so the order here has to match that enum, Up before Right included.
const int EditorLatchedKeys[EditorLatchCount] = {
    plat::key::Left,   plat::key::Up,       plat::key::Right, plat::key::Down,
    plat::key::PageUp, plat::key::PageDown, plat::key::Enter, plat::key::Backspace,
};

namespace {

struct SelectionOrigin {
    bool noted = false;
    int mode = EditorModeEnvironment;
    int cell = 0;
};
SelectionOrigin selectionOrigin;

int LayerSize(int mode)
{
    // A mode that is neither layer has size 0, so no slot passes the range test in
    // EditorSelection.
    return mode == EditorModeEnvironment ? EnvEntriesPerCell : mode == EditorModeEnemy ? EnemyEntriesPerCell : 0;
}

} // namespace

int EditorCell()
{
    int cell = WorkingPlayerState.startCell;
    return cell >= 0 && cell < CellTotal ? cell : StartCellFallback;
}

int EditorSelection()
{
    // Slot 5 noted in cell 3 reads as EditorNone once the cell is 4, and counts again on returning
    // to cell 3 if nothing was noted meanwhile.
    bool current = selectionOrigin.noted && selectionOrigin.mode == EditorMode && selectionOrigin.cell == EditorCell();
    return current && EditorSelectedSlot >= 0 && EditorSelectedSlot < LayerSize(EditorMode) ? EditorSelectedSlot
                                                                                          : EditorNone;
}

void NoteEditorSelection() { selectionOrigin = {true, EditorMode, EditorCell()}; }

void ForgetEditorSelection() { selectionOrigin.noted = false; }
