// The two level data files as read from disk: the same bytes as either layer.
#include "world/CellGrid.h"
#include "world/LevelData.h"

#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static std::unique_ptr<EnvCellRecord[]> env(new EnvCellRecord[CellTotal]);
    static std::unique_ptr<EnemyCellRecord[]> enemy(new EnemyCellRecord[CellTotal]);
    std::vector<std::string> problems;
    LevelData::EnvRecordsFromBytes(data, size, env.get(), &problems);
    LevelData::EnemyRecordsFromBytes(data, size, enemy.get(), &problems);
    for (int i = 0; i < CellTotal; ++i) {
        if (env[i].count < 0 || env[i].count > EnvEntriesPerCell || enemy[i].count < 0 ||
            enemy[i].count > EnemyEntriesPerCell)
            std::abort();
        // Whatever a count says, walking it stays inside the cell.
        int used = 0;
        for (int e = 0; e < env[i].count; ++e)
            used += env[i].entries[e].used == 1;
        for (int e = 0; e < enemy[i].count; ++e)
            used += enemy[i].entries[e].used == 1;
        int kind = TerrainCellKind(env[i].entries[0].typeId, env[i].kind);
        if (used < 0 || (kind != env[i].kind && (kind < 0 || kind > KindPlain)))
            std::abort();
    }
    return 0;
}
