// The plain edit keys on the current cell's layer: placing, stepping through the palette,
// stamping, turning, selecting, moving the cursor and dragging, clearing.
#include "world/editor/Editor.h"

#include "engine/Camera.h"
#include "engine/ScrollPosition.h"
#include "platform/window/Keys.h"
#include "platform/window/Window.h"
#include "world/CellGrid.h"
#include "world/editor/EditorKeySteps.h"
#include "world/editor/EditorLayer.h"
#include "world/editor/EditorState.h"

#include <algorithm>

using mathx::Vector3;

namespace {

constexpr int FlowerTypeId = 303;
constexpr int SnailTypeId = 464;
constexpr float CursorStep = 10.0f;
constexpr float FineCursorStep = 5.0f;
constexpr Vector3 CursorHome = {0.0f, 0.0f, 100.0f}; // from ScrollPosition, on Q

bool Down(int key) { return plat::IsKeyDown(key); }

// Key down with its latch armed: the latch is used up and true is returned.
bool Pressed(int key, EditorLatchKey latch)
{
    if (!Down(key) || EditorKeyLatch[latch] != 1)
        return false;
    EditorKeyLatch[latch] = 0;
    return true;
}

void SetPosition(float (&position)[3], const Vector3& v)
{
    position[0] = v.x;
    position[1] = v.y;
    position[2] = v.z;
}

bool At(const float (&position)[3], const Vector3& v)
{
    return position[0] == v.x && position[1] == v.y && position[2] == v.z;
}

// S + Up (+1) or S + Down (-1): the entry takes the next or previous mesh. A free entry first
// takes the mesh of its own type id without stepping. Only the end a step runs toward bounds
// it: past the palette's end going up, or below its first index going down, the entry is
// freed. An entry of a mesh outside the palette, or of a type no mesh has (mesh 0), steps on
// from there.
template <class Entry>
void StepThroughPalette(Entry& e, const EditorLayer<Entry>& layer, int direction)
{
    int m = Editor::FindMeshByType(e.typeId);
    if (e.used != 0)
        m += direction;
    e.used = 1;
    if (direction > 0 && m >= layer.paletteEnd) {
        m = layer.paletteBegin;
        e.used = 0;
    } else if (direction < 0 && m < layer.paletteBegin) {
        m = layer.paletteEnd - 1;
        e.used = 0;
    }
    e.typeId = LevelMeshTypeId(m);
    *layer.choice = m;
    SetPosition(e.position, EditorCursor);
}

template <class Entry>
void Place(Entry& e, int typeId)
{
    e.typeId = typeId;
    e.used = 1;
    SetPosition(e.position, EditorCursor);
}

template <class Entry>
void EditSelected(Entry& e, const EditorLayer<Entry>& layer)
{
    bool havePalette = layer.paletteBegin < layer.paletteEnd;
    if (Down('S') && havePalette) {
        if (Pressed(plat::key::Up, EditorLatchUp))
            StepThroughPalette(e, layer, +1);
        if (Pressed(plat::key::Down, EditorLatchDown))
            StepThroughPalette(e, layer, -1);
    }
    if (Down(plat::key::Enter) && *layer.choice != EditorNone && EditorKeyLatch[EditorLatchEnter] == 1) {
        EditorKeyLatch[EditorLatchEnter] = 0;
        Place(e, LevelMeshTypeId(*layer.choice));
    }
    if (layer.enemy && Down(plat::key::F3))
        Place(e, FlowerTypeId);
    if (layer.enemy && Down(plat::key::F4))
        Place(e, SnailTypeId);
    if (Down('R') && e.used == 1) {
        if (Pressed(plat::key::Left, EditorLatchLeft))
            e.rotation[1] -= layer.turnStep;
        if (Pressed(plat::key::Right, EditorLatchRight))
            e.rotation[1] += layer.turnStep;
        if (Down('Q'))
            e.rotation[0] = e.rotation[1] = e.rotation[2] = 0.0f;
    }
}

// The placement under the cursor is selected unless an occupied entry already is; with none
// under it, the first free entry is offered.
template <class Entry>
void Select(const EditorLayer<Entry>& layer)
{
    int found = EditorNone;
    for (int i = 0; i < layer.size && found == EditorNone; ++i)
        if (layer.entries[i].used != 0 && At(layer.entries[i].position, EditorCursor))
            found = i;
    int selected = EditorSelection();
    if (found == EditorNone)
        EditorSelectedSlot = layer.enemy ? Editor::FindFreeEnemySlot() : Editor::FindFreeEnvironmentSlot();
    else if (selected == EditorNone || layer.entries[selected].used == 0)
        EditorSelectedSlot = found;
    else
        EditorSelectedSlot = selected;
    NoteEditorSelection();
}

void MoveCursor(bool enemy)
{
    float step = Down('T') ? FineCursorStep : CursorStep;
    if (EditorRepeatReady == 1) {
        KeySteps steps = HeldKeySteps(step, true);
        if (steps.taken)
            EditorRepeatTimer = 0.0f;
        EditorCursor = mathx::Vec3Add(EditorCursor, steps.move);
    }
    const Cell& cell = Cells[EditorCell()];
    EditorCursor.x = std::clamp(EditorCursor.x, cell.boxLow.x, cell.boxHigh.x);
    if (enemy)
        EditorCursor.z = std::clamp(EditorCursor.z, cell.boxLow.z, cell.boxHigh.z);
}

template <class Entry>
int Edit(const EditorLayer<Entry>& layer)
{
    if (!layer.entries)
        return 1;
    if (Down('Q'))
        EditorCursor = mathx::Vec3Add(ScrollPosition, CursorHome);
    if (EditorSelection() != EditorNone)
        EditSelected(layer.entries[EditorSelection()], layer);
    Select(layer);
    MoveCursor(layer.enemy);
    Camera::UpdateEditorView();
    int selected = EditorSelection();
    if (Down('T') && selected != EditorNone)
        SetPosition(layer.entries[selected].position, EditorCursor);
    if (Down(plat::key::Delete)) {
        for (int i = 0; i < layer.size; ++i) {
            layer.entries[i].used = 0;
            if (layer.paletteBegin < layer.paletteEnd)
                layer.entries[i].typeId = LevelMeshTypeId(layer.paletteBegin);
        }
    }
    if (selected != EditorNone) {
        const float* r = layer.entries[selected].rotation;
        EditorRotation = {r[0], r[1], r[2]};
    }
    return 1;
}

} // namespace

int Editor::EditEnvironment() { return Edit(EditorEnvironmentLayer()); }

int Editor::EditEnemy() { return Edit(EditorEnemyLayer()); }
