#include "world/editor/Editor.h"

#include "app/AppState.h"
#include "app/LogFile.h"
#include "app/Timer.h"
#include "engine/Camera.h"
#include "engine/ScrollPosition.h"
#include "platform/window/Keys.h"
#include "platform/window/Window.h"
#include "world/CellGrid.h"
#include "world/LevelData.h"
#include "world/editor/EditorState.h"

namespace {

// A held key repeats the cursor step once this many seconds have passed since the last one.
constexpr float RepeatSeconds = 0.09f;

} // namespace

int Editor::EnableEditMode()
{
    LogFile::WriteNewLine();
    LogFile::Write("Enable Edit Mode", " ");
    EditorMode = EditorModeEnvironment;
    InitEditorRender();
    ScrollPosition = Cells[EditorCell()].origin;
    Camera::SetCamera(CameraEditor);
    EditorCursor = ScrollPosition;
    EditorEnvChoice = EditorNone;
    EditorEnemyChoice = EditorNone;
    // Disarmed: the Backspace that opened the editor must be let go before one can close it.
    for (int& latch : EditorKeyLatch)
        latch = 0;
    EditorRepeatTimer = 0.0f;
    // The number stays (the panel shows it) but acts on nothing until chosen anew.
    ForgetEditorSelection();
    return 1;
}

int Editor::UpdateEditor()
{
    for (int i = 0; i < EditorLatchCount; ++i)
        if (!plat::IsKeyDown(EditorLatchedKeys[i]))
            EditorKeyLatch[i] = 1;
    if (plat::IsKeyDown(plat::key::Backspace) && EditorKeyLatch[EditorLatchBackspace] == 1)
        AppState = AppStateId::DestroyEditor;

    if (plat::IsKeyDown(plat::key::F1)) {
        EditorMode = EditorModeEnvironment;
        LogFile::Write("Edit Mode Environment", " ");
    }
    if (plat::IsKeyDown(plat::key::F2)) {
        EditorMode = EditorModeEnemy;
        LogFile::Write("Edit Mode Enemy", " ");
    }

    bool camera = plat::IsKeyDown('C');
    if (camera)
        MoveEditorCamera();
    if (plat::IsKeyDown('G'))
        SelectEditorCell();
    else if (!camera && EditorMode == EditorModeEnvironment)
        EditEnvironment();
    else if (!camera && EditorMode == EditorModeEnemy)
        EditEnemy();

    RenderEditor();

    EditorRepeatTimer += FrameSeconds;
    EditorRepeatReady = EditorRepeatTimer > RepeatSeconds ? 1 : 0;
    return 1;
}

int Editor::DisableEditMode()
{
    LevelData::SaveLevelData();
    DeleteEditorRender();
    LogFile::Write("Disable Edit Mode", " ");
    return 1;
}
