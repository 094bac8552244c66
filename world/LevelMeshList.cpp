/*
 * Copies the current level's built-in table to the heap, loads one mesh per row and records which
 * row serves each type id. FillLevelMeshList runs this chain: LoadLevelMeshDef sets the row count,
 * the pointer array is sized from it, and AssignRows calls LoadRowMesh for each row of group 0 to
 * 2. DeleteLevelMeshList must come before the next fill, because the fill replaces the pointer
 * array without releasing the old meshes.
 */
#include "world/LevelMeshList.h"

#include "app/LogFile.h"
#include "engine/Mesh.h"
#include "world/PlayerState.h"

#include <algorithm>

LevelMeshDef* LevelMeshDefs = nullptr;
int LevelMeshCount = 0;
Mesh** LevelMeshes = nullptr;
int TypeToMesh[TypeIdLimit] = {};
int EnvPaletteBegin = 0, EnvPaletteEnd = 0;
int EnemyPaletteBegin = 0, EnemyPaletteEnd = 0;

int LevelMeshList::envMeshCount = 0;
int LevelMeshList::enemyMeshCount = 0;

Mesh* LevelMeshOfType(int typeId)
{
    if (typeId < 0 || typeId >= TypeIdLimit || !LevelMeshes)
        return nullptr;
    int index = TypeToMesh[typeId];
    return index >= 0 && index < LevelMeshCount ? LevelMeshes[index] : nullptr;
}

int LoadLevelMeshDef()
{
    LogFile::WriteNewLine();
    LogFile::Write("LoadLevelMeshDef", "");
    const int level = WorkingPlayerState.level;
    LogFile::WriteInt("LoadLevel - ", level);
    delete[] LevelMeshDefs;
    LevelMeshDefs = nullptr;
    LevelMeshCount = 0;
    if (level >= 1 && level <= BuiltInLevels) {
        LevelMeshDefs = new LevelMeshDef[LevelMeshRows];
        std::copy(BuiltInLevelMeshDefs[level - 1].begin(), BuiltInLevelMeshDefs[level - 1].end(), LevelMeshDefs);
        LevelMeshCount = LevelMeshRows;
    }
    LogFile::Write("LoadLevelMeshDef", " OK ");
    return 1;
}

void LevelMeshList::AssignRows(void (*loadRow)(int row))
{
    envMeshCount = 0;
    enemyMeshCount = 0;
    // Rows load group by group, but r stays the table row, so mesh indices do not depend on the
    // visiting order. If a type id occurs twice, the row visited last wins. Group 0 rows are
    // loaded yet counted in neither palette.
    for (int group = 0; group <= 2; ++group) {
        for (int r = 0; r < LevelMeshCount; ++r) {
            const LevelMeshDef& def = LevelMeshDefs[r];
            if (def.group != group)
                continue;
            if (loadRow)
                loadRow(r);
            if (group == 1)
                ++envMeshCount;
            else if (group == 2)
                ++enemyMeshCount;
            if (def.typeId >= 0 && def.typeId < TypeIdLimit)
                TypeToMesh[def.typeId] = r;
        }
    }
    // The palettes take the group-1 rows to come first, as in every built-in table.
    EnvPaletteBegin = 0;
    // Each end is one past the last index: 32 environment rows and 69 enemy rows give 0 to 32 and
    // 32 to 101.
    EnvPaletteEnd = envMeshCount;
    EnemyPaletteBegin = envMeshCount;
    EnemyPaletteEnd = envMeshCount + enemyMeshCount;
}

namespace {

void LoadRowMesh(int row)
{
    const LevelMeshDef& def = LevelMeshDefs[row];
    Mesh* mesh = new Mesh();
    LevelMeshes[row] = mesh;
    mesh->Load(def.path);
    mesh->layerGroup = def.group;
    mesh->typeId = def.typeId;
}

} // namespace

int LevelMeshList::FillLevelMeshList()
{
    LoadLevelMeshDef();
    LogFile::Write("FillLevelMeshList", " OK ");
    // The null start values matter: a row whose group is outside 0 to 2 gets no mesh, and
    // DeleteLevelMeshList skips it by its null.
    LevelMeshes = LevelMeshCount > 0 ? new Mesh*[LevelMeshCount]() : nullptr;
    AssignRows(LoadRowMesh);
    LogFile::WriteInt("LoadLevelMesh Num-", envMeshCount + enemyMeshCount);
    LogFile::Write("FillLevelMeshList", " OK ");
    return 1;
}

int LevelMeshList::DeleteLevelMeshList()
{
    LogFile::Write("DeleteLevelMeshList", "");
    delete[] LevelMeshDefs;
    LevelMeshDefs = nullptr;
    for (int i = 0; i < LevelMeshCount && LevelMeshes; ++i) {
        if (LevelMeshes[i]) {
            LevelMeshes[i]->Release();
            delete LevelMeshes[i];
        }
    }
    delete[] LevelMeshes;
    LevelMeshes = nullptr;
    LevelMeshCount = 0;
    LogFile::Write("DeleteLevelMeshList", " OK ");
    return 1;
}
