#pragma once
// The built-in level editor. It works in place on the loaded level records of the level being
// played, which stays loaded and frozen while it runs; leaving it saves both level files and
// the level is built again from them at the cell last edited. Every key is polled.
//
// Keys: F1 / F2 the environment / enemy layer. C held moves the camera, G held picks the
// cell; otherwise the edit keys: the arrows and Page Up / Down move the cursor (T: half
// steps, dragging the selected placement), S + Up / Down steps the selected entry through the
// palette, Enter stamps the last chosen mesh at the cursor, R + Left / Right turns, R + Q
// straightens, Q brings the cursor back to the cell, Delete clears the layer of the cell,
// F3 / F4 (enemy layer) place a flower / a snail. Backspace leaves.
class Editor {
public:
    static int EnableEditMode();
    static int UpdateEditor();
    static int DisableEditMode();

    // The first free entry of the current cell's layer, its type id set to the palette's
    // first mesh (it stays free); EditorNone when the layer is full.
    static int FindFreeEnvironmentSlot();
    static int FindFreeEnemySlot();
    // The first level mesh with that type id; 0 when none.
    static int FindMeshByType(int typeId);

    // The sub-modes, run by UpdateEditor as the keys held decide.
    static int EditEnvironment();
    static int EditEnemy();
    static int MoveEditorCamera();
    static int SelectEditorCell();

    // The editor's own resources and its frame.
    static int InitEditorRender();
    static int DeleteEditorRender();
    static int RenderEditor();
    static int DrawEditorEnvironment();
    static int DrawEditorEnemies();
    static int DrawEditorInfo();
};
