// The editor's two view sub-modes: C moves the camera's offset, G moves the anchor through
// the level and picks the cell it enters.
#include "world/editor/Editor.h"

#include "engine/Camera.h"
#include "engine/ScrollPosition.h"
#include "platform/window/Window.h"
#include "world/CellGrid.h"
#include "world/PlayerState.h"
#include "world/editor/EditorKeySteps.h"
#include "world/editor/EditorState.h"

namespace {

constexpr float ViewStep = 10.0f; // units per frame

} // namespace

int Editor::MoveEditorCamera()
{
    Camera::UpdateEditorView();
    if (plat::IsKeyDown('Q'))
        Camera::editorOffset = {0, 0, 0};
    Camera::editorOffset = mathx::Vec3Add(Camera::editorOffset, HeldKeySteps(ViewStep, false).move);
    // With G held too, the cell pick finds the keys used and leaves the anchor where it is.
    UseUpStepLatches();
    return 1;
}

int Editor::SelectEditorCell()
{
    int current = EditorCell();
    if (plat::IsKeyDown('Q'))
        ScrollPosition = Cells[current].origin;
    ScrollPosition = mathx::Vec3Add(ScrollPosition, HeldKeySteps(ViewStep, true).move);
    Camera::UpdateEditorView();
    for (int i = 0; i < CellTotal; ++i) {
        if (i != current && CellContains(Cells[i], ScrollPosition.x, ScrollPosition.z)) {
            WorkingPlayerState.startCell = i;
            EditorCursor = Cells[i].origin;
            break;
        }
    }
    return 1;
}
