/*
 * Builds the mesh list of one level by appending rows in a fixed order, with the group 1 rows
 * first and the boss row last. Only the first 14 rows and the boss row depend on the terrain set;
 * the others are the same at every level, apart from one change of order at level 2. The type ids
 * match those the level layout places in its cells, so an id changed here has to change there too.
 */
#include "tools/datagen/LevelMeshTable.h"

#include "tools/datagen/IniValues.h"

#include <cstdio>

namespace datagen {

namespace {

std::string Two(int n) { return Numbered("", n); }

} // namespace

int TerrainSetOf(int level) { return (level + 1) / 2; }

int BossTypeOf(int level) { return 990 + TerrainSetOf(level); }

std::vector<LevelMeshRow> LevelMeshRows(int level)
{
    std::vector<LevelMeshRow> rows;
    const std::string set = "DATA/LEVELDATA/Level_" + std::to_string(TerrainSetOf(level)) + "_";
    for (int i = 1; i <= 12; ++i)
        rows.push_back({set + "Forv_" + Two(i) + ".X", 1, i});
    rows.push_back({set + "B1.X", 1, 45});
    rows.push_back({set + "B2.X", 1, 46});
    rows.push_back({"DATA/LEVELDATA/Envir_Water_01.X", 1, 144});
    rows.push_back({"DATA/LEVELDATA/Envir_Water_02.X", 1, 145});
    // The id is a base plus the 1-based file number: 1 to 16 become 81 to 96, the range the layout
    // draws its scenery from.
    for (int i = 1; i <= 16; ++i)
        rows.push_back({"DATA/LEVELDATA/Envir_Static_" + Two(i) + ".X", 1, 80 + i});
    for (int i = 1; i <= 28; ++i)
        rows.push_back({"DATA/LEVELDATA/Envir_Shadow_" + Two(i) + ".X", 2, 201 + i});
    for (int i = 1; i <= 11; ++i)
        rows.push_back({"DATA/ENEMY/flower_" + Two(i) + ".X", 2, 302 + i});
    for (int i = 1; i <= 10; ++i)
        rows.push_back({"DATA/ENEMY/Mushroom_" + Two(i) + ".X", 2, 324 + i});
    rows.push_back({"DATA/ENEMY/Flytrap_01.X", 2, 338});
    rows.push_back({"DATA/ENEMY/Snail_01.X", 2, 464});
    for (int i = 1; i <= 3; ++i)
        rows.push_back({"DATA/ENEMY/strekozoid_" + Two(i) + ".X", 2, 471 + i});
    rows.push_back({"DATA/ENEMY/caterpillar_01.X", 2, 478});
    rows.push_back({"DATA/ENEMY/BugEarth_01.X", 2, 486});
    rows.push_back({"DATA/ENEMY/Bug_fly_01.X", 2, 494});
    rows.push_back({"DATA/ENEMY/earth_spider_01.X", 2, 502});
    const LevelMeshRow vodomer{"DATA/ENEMY/vodomer_01.X", 2, 524}, waterBug{"DATA/ENEMY/water_bug.X", 2, 350};
    const LevelMeshRow butterfly1{"DATA/ENEMY/buterfly01.X", 2, 508}, butterfly2{"DATA/ENEMY/buterfly02.X", 2, 509};
    // Level 2 gets the same four rows with the butterflies first, so its row count stays at 101.
    if (level == 2)
        rows.insert(rows.end(), {butterfly1, butterfly2, vodomer, waterBug});
    else
        rows.insert(rows.end(), {vodomer, waterBug, butterfly1, butterfly2});
    rows.push_back({"DATA/ENEMY/ladybug.X", 2, 514});
    for (int i = 1; i <= 4; ++i)
        rows.push_back({"DATA/ENEMY/Water_leaf_" + Two(i) + ".X", 2, 517 + i});
    rows.push_back({"DATA/ENEMY/Shop.X", 2, 1001});
    static const char* const bosses[5] = {"DATA/ENEMY/snail_boss.X", "DATA/ENEMY/EarthSpiderBoss.X",
                                          "DATA/ENEMY/strekozoid_boss.X", "DATA/ENEMY/catelpillar_boss.X",
                                          "DATA/ENEMY/bug_fly_boss.x"};
    // The level must be 1 to 10: level 10 gives set 5, index 4 and id 995, while 0 or 11 would
    // index outside the five names.
    rows.push_back({bosses[TerrainSetOf(level) - 1], 2, BossTypeOf(level)});
    return rows;
}

} // namespace datagen
