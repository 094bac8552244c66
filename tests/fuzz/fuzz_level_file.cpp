// A whole level data file turned into the objects of its cells, as the cell manager has the
// game processors do it: the same bytes as either layer, every cell of the level populated
// by one of the four processors and freed again. Whatever the records say, each object is
// made from a type the tables know, with the parts and muzzles its mesh has.
#include "FuzzLevelMeshes.h"
#include "FuzzRequire.h"

#include "app/Timer.h"
#include "world/CellGrid.h"
#include "world/GameProcessor.h"
#include "world/LevelData.h"
#include "world/objects/EnemyObject.h"
#include "world/objects/EnvObject.h"

#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool ready = [] {
        MakeRecordOnlyLevelMeshes();
        EnvLevelData = new EnvCellRecord[CellTotal]();
        EnemyLevelData = new EnemyCellRecord[CellTotal]();
        LayOutCells();
        FrameSeconds = 0.02f;
        return true;
    }();
    (void)ready;
    LevelData::EnvRecordsFromBytes(data, size, EnvLevelData, nullptr);
    LevelData::EnemyRecordsFromBytes(data, size, EnemyLevelData, nullptr);

    for (int cell = 0; cell < CellTotal; ++cell) {
        GameProcessor& p = GameProcessors[cell % GameProcessorCount];
        p.DestoryGameProcessor();
        p.slot = cell % GameProcessorCount;
        Require(p.InitCell(cell) == 1);
        Require(p.envCount >= 0 && p.envCount <= EnvEntriesPerCell);
        Require(p.enemyCount >= 0 && p.enemyCount <= EnemyEntriesPerCell);
        for (int i = 0; i < p.envCount; ++i) {
            const EnvObject* o = p.envObjects[i];
            Require(o && FindEnvTypeRow(o->typeId) && o->modelIndex == TypeToMesh[o->typeId]);
            Require(o->partCount == LevelMeshes[o->modelIndex]->subsetCount);
        }
        for (int i = 0; i < p.enemyCount; ++i) {
            const EnemyObject* o = p.enemyObjects[i];
            const Mesh& mesh = *LevelMeshes[o->modelIndex];
            Require(o && FindEnemyTypeRow(o->typeId) && o->modelIndex == TypeToMesh[o->typeId]);
            Require(o->partCount == mesh.subsetCount - mesh.attachPointCount && o->attachCount == mesh.attachPointCount);
            Require(o->processorSlot == p.slot);
        }
    }
    for (GameProcessor& p : GameProcessors)
        p.DestoryGameProcessor();
    return 0;
}
