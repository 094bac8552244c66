/*
 * Describes each layer of the current cell in one common shape, so the same edit code serves both,
 * and translates between mesh indices and type ids.
 */
#include "world/editor/Editor.h"

#include "world/LevelData.h"
#include "world/LevelMeshList.h"
#include "world/editor/EditorLayer.h"
#include "world/editor/EditorState.h"

namespace {

constexpr float EnvironmentTurn = 0.17453294f; // 10 degrees
constexpr float EnemyTurn = 0.78539819f;       // 45 degrees

} // namespace

EditorLayer<EnvEntry> EditorEnvironmentLayer()
{
    // Null entries mean no level data is loaded; callers test for that before touching a slot. The
    // pointer belongs to the cell current at this call, so fetch the layer again after a cell
    // change.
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
    for (int m = 0; LevelMeshDefs && m < LevelMeshCount; ++m)
        if (LevelMeshDefs[m].typeId == typeId)
            return m;
    // An unknown type also gives 0, indistinguishable from a match at index 0; StepThroughPalette
    // range-checks the result against its palette.
    return 0;
}
