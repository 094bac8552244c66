/*
 * Builds the ten level mesh tables as compile-time constants. MakeTables calls MakeTable once per
 * level, and a RowWriter appends rows to that level's table in the order of the calls. That call
 * order is data: a row's position becomes its mesh index, and the environment rows must precede
 * the enemy rows because the palettes are taken as two adjoining ranges. Inserting a row therefore
 * shifts the index of every later one.
 */
#include "world/LevelMeshTables.h"

namespace {

class RowWriter {
public:
    explicit constexpr RowWriter(LevelMeshTable& table) : table_(table) {}

    // One row; number >= 0 is appended as two digits after prefix, then suffix.
    constexpr void Row(int group, int typeId, const char* prefix, int number = -1, const char* suffix = "")
    {
        // No terminator is written: the table starts zeroed, so the bytes after the copied
        // characters end the path. Prefix, digits and suffix together must stay under 64
        // characters.
        LevelMeshDef& d = table_[next_++];
        int n = 0;
        for (const char* p = prefix; *p; ++p)
            d.path[n++] = *p;
        if (number >= 0) {
            d.path[n++] = static_cast<char>('0' + number / 10);
            d.path[n++] = static_cast<char>('0' + number % 10);
        }
        for (const char* p = suffix; *p; ++p)
            d.path[n++] = *p;
        d.group = group;
        d.typeId = typeId;
    }

    // count rows whose number and type id rise together.
    constexpr void Range(int group, int firstTypeId, int count, const char* prefix, const char* suffix)
    {
        // File numbers start at 1: first type id 81 with count 16 gives files 01 to 16 and type
        // ids 81 to 96.
        for (int i = 0; i < count; ++i)
            Row(group, firstTypeId + i, prefix, i + 1, suffix);
    }

    constexpr int Rows() const { return next_; }

private:
    LevelMeshTable& table_;
    int next_ = 0;
};

constexpr const char* TerrainForv[5] = {
    "DATA/LEVELDATA/Level_1_Forv_", "DATA/LEVELDATA/Level_2_Forv_", "DATA/LEVELDATA/Level_3_Forv_",
    "DATA/LEVELDATA/Level_4_Forv_", "DATA/LEVELDATA/Level_5_Forv_"};
constexpr const char* TerrainBoss[5] = {
    "DATA/LEVELDATA/Level_1_", "DATA/LEVELDATA/Level_2_", "DATA/LEVELDATA/Level_3_",
    "DATA/LEVELDATA/Level_4_", "DATA/LEVELDATA/Level_5_"};

struct Boss {
    const char* path;
    int typeId;
};
constexpr Boss Bosses[5] = {{"DATA/ENEMY/snail_boss.X", 991},
                            {"DATA/ENEMY/EarthSpiderBoss.X", 992},
                            {"DATA/ENEMY/strekozoid_boss.X", 993},
                            {"DATA/ENEMY/catelpillar_boss.X", 994},
                            {"DATA/ENEMY/bug_fly_boss.x", 995}};

constexpr LevelMeshTable MakeTable(int level)
{
    LevelMeshTable table{};
    RowWriter w(table);
    // Integer division puts two levels on one pair: levels 1 and 2 give 0, levels 9 and 10 give 4,
    // the last index of the five-element arrays.
    const int pair = (level - 1) / 2;
    w.Range(1, 1, 12, TerrainForv[pair], ".X");
    w.Row(1, 45, TerrainBoss[pair], -1, "B1.X");
    w.Row(1, 46, TerrainBoss[pair], -1, "B2.X");
    w.Range(1, 144, 2, "DATA/LEVELDATA/Envir_Water_", ".X");
    w.Range(1, 81, 16, "DATA/LEVELDATA/Envir_Static_", ".X");
    w.Range(2, 202, 28, "DATA/LEVELDATA/Envir_Shadow_", ".X");
    w.Range(2, 303, 11, "DATA/ENEMY/flower_", ".X");
    w.Range(2, 325, 10, "DATA/ENEMY/Mushroom_", ".X");
    w.Row(2, 338, "DATA/ENEMY/Flytrap_01.X");
    w.Row(2, 464, "DATA/ENEMY/Snail_01.X");
    w.Range(2, 472, 3, "DATA/ENEMY/strekozoid_", ".X");
    w.Row(2, 478, "DATA/ENEMY/caterpillar_01.X");
    w.Row(2, 486, "DATA/ENEMY/BugEarth_01.X");
    w.Row(2, 494, "DATA/ENEMY/Bug_fly_01.X");
    w.Row(2, 502, "DATA/ENEMY/earth_spider_01.X");
    // Level 2 lists its water insects and butterflies the other way round.
    if (level == 2) {
        w.Row(2, 508, "DATA/ENEMY/buterfly01.X");
        w.Row(2, 509, "DATA/ENEMY/buterfly02.X");
        w.Row(2, 524, "DATA/ENEMY/vodomer_01.X");
        w.Row(2, 350, "DATA/ENEMY/water_bug.X");
    } else {
        w.Row(2, 524, "DATA/ENEMY/vodomer_01.X");
        w.Row(2, 350, "DATA/ENEMY/water_bug.X");
        w.Row(2, 508, "DATA/ENEMY/buterfly01.X");
        w.Row(2, 509, "DATA/ENEMY/buterfly02.X");
    }
    w.Row(2, 514, "DATA/ENEMY/ladybug.X");
    w.Range(2, 518, 4, "DATA/ENEMY/Water_leaf_", ".X");
    w.Row(2, 1001, "DATA/ENEMY/Shop.X");
    w.Row(2, Bosses[pair].typeId, Bosses[pair].path);
    // This catches a table with too few rows, whose remaining elements would have an empty path,
    // group 0 and type id 0.
    if (w.Rows() != LevelMeshRows)
        throw "a level mesh table has 101 rows"; // stops the constant evaluation
    return table;
}

constexpr std::array<LevelMeshTable, BuiltInLevels> MakeTables()
{
    std::array<LevelMeshTable, BuiltInLevels> tables{};
    for (int level = 1; level <= BuiltInLevels; ++level)
        tables[level - 1] = MakeTable(level);
    return tables;
}

} // namespace

// The extern declaration in the header gives this constant external linkage; without it a
// constexpr variable would be private to this file.
constexpr std::array<LevelMeshTable, BuiltInLevels> BuiltInLevelMeshDefs = MakeTables();
