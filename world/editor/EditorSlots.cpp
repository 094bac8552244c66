/*
 * Gives the edit keys their view of the current cell's two layers and finds free entries and level
 * meshes in it. A layer is built anew on each call, so it follows the cell being edited, and its
 * entries point straight into the level records, so a write through it changes the level itself.
 */
#include "world/editor/Editor.h"

#include "world/LevelData.h"
#include "world/LevelMeshList.h"
#include "world/editor/EditorLayer.h"
#include "world/editor/EditorState.h"

namespace {

constexpr float EnvironmentTurn = 0.17453294f; // 10 degrees
constexpr float EnemyTurn = 0.78539819f;       // 45 degrees

// The first free entry, given the palette's first type id; EditorNone when all are taken.
template <class Entry>
int FirstFreeSlot(const EditorLayer<Entry>& layer)
{
    for (int i = 0; i < layer.size; ++i) {
        Entry& e = layer.entries[i];
        if (e.used == 0) {
            // The entry stays free, but with this type id the first S step shows the palette's
            // first mesh instead of stepping past it. An empty palette leaves the old id.
            if (layer.paletteBegin < layer.paletteEnd)
                e.typeId = LevelMeshTypeId(layer.paletteBegin);
            return i;
        }
    }
    return EditorNone;
}

} // namespace

EditorLayer<EnvEntry> EditorEnvironmentLayer()
{
    return {EnvLevelData ? EnvLevelData[EditorCell()].entries : nullptr,
            EnvEntriesPerCell,
            EnvPaletteBegin,
            EnvPaletteEnd,
            &EditorEnvChoice,
            EnvironmentTurn,
            false};
}

EditorLayer<EnemyEntry> EditorEnemyLayer()
{
    return {EnemyLevelData ? EnemyLevelData[EditorCell()].entries : nullptr,
            EnemyEntriesPerCell,
            EnemyPaletteBegin,
            EnemyPaletteEnd,
            &EditorEnemyChoice,
            EnemyTurn,
            true};
}

int LevelMeshTypeId(int m)
{
    return LevelMeshDefs && m >= 0 && m < LevelMeshCount ? LevelMeshDefs[m].typeId : 0;
}

int Editor::FindFreeEnvironmentSlot()
{
    EditorLayer<EnvEntry> layer = EditorEnvironmentLayer();
    return layer.entries ? FirstFreeSlot(layer) : EditorNone;
}

int Editor::FindFreeEnemySlot()
{
    EditorLayer<EnemyEntry> layer = EditorEnemyLayer();
    return layer.entries ? FirstFreeSlot(layer) : EditorNone;
}

int Editor::FindMeshByType(int typeId)
{
    // The lowest index wins when two rows share a type id. A result of 0 may also be a real match
    // on mesh 0.
    for (int m = 0; LevelMeshDefs && m < LevelMeshCount; ++m)
        if (LevelMeshDefs[m].typeId == typeId)
            return m;
    return 0;
}
