#include "WorldFixture.h"

#include "world/LevelMeshList.h"

#include <algorithm>
#include <cstring>

namespace {

std::string PathOf(int level, int row) { return BuiltInLevelMeshDefs[level - 1][row].path; }

TEST(LevelMeshTables, RowsFollowTheirNamePatterns)
{
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE(level);
        const LevelMeshTable& t = BuiltInLevelMeshDefs[level - 1];
        const std::string set = std::to_string((level + 1) / 2);
        EXPECT_EQ(PathOf(level, 0), "DATA/LEVELDATA/Level_" + set + "_Forv_01.X");
        EXPECT_EQ(PathOf(level, 11), "DATA/LEVELDATA/Level_" + set + "_Forv_12.X");
        EXPECT_EQ(PathOf(level, 12), "DATA/LEVELDATA/Level_" + set + "_B1.X");
        EXPECT_EQ(PathOf(level, 13), "DATA/LEVELDATA/Level_" + set + "_B2.X");
        EXPECT_EQ(PathOf(level, 15), "DATA/LEVELDATA/Envir_Water_02.X");
        EXPECT_EQ(PathOf(level, 31), "DATA/LEVELDATA/Envir_Static_16.X");
        EXPECT_EQ(PathOf(level, 59), "DATA/LEVELDATA/Envir_Shadow_28.X");
        EXPECT_EQ(PathOf(level, 70), "DATA/ENEMY/flower_11.X");
        EXPECT_EQ(PathOf(level, 80), "DATA/ENEMY/Mushroom_10.X");
        EXPECT_EQ(PathOf(level, 85), "DATA/ENEMY/strekozoid_03.X");
        EXPECT_EQ(PathOf(level, 89), "DATA/ENEMY/earth_spider_01.X");
        EXPECT_EQ(PathOf(level, 98), "DATA/ENEMY/Water_leaf_04.X");
        EXPECT_EQ(PathOf(level, 99), "DATA/ENEMY/Shop.X");
        for (int r = 0; r < LevelMeshRows; ++r) {
            const LevelMeshDef& d = t[r];
            EXPECT_EQ(d.group, r < 32 ? 1 : 2) << r;
            size_t n = strnlen(d.path, sizeof d.path);
            ASSERT_LT(n, sizeof d.path);
            EXPECT_TRUE(std::all_of(d.path + n, d.path + sizeof d.path, [](char c) { return c == 0; })) << r;
        }
        // Rows 0..89 and 94..99 are the same type ids in every level: {first row, end row, first id}.
        const int ranges[][3] = {{0, 12, 1},     {12, 13, 45},   {13, 14, 46},   {14, 16, 144},
                                 {16, 32, 81},   {32, 60, 202},  {60, 71, 303},  {71, 81, 325},
                                 {81, 82, 338},  {82, 83, 464},  {83, 86, 472},  {86, 87, 478},
                                 {87, 88, 486},  {88, 89, 494},  {89, 90, 502},  {94, 95, 514},
                                 {95, 99, 518},  {99, 100, 1001}};
        for (const auto& range : ranges)
            for (int r = range[0]; r < range[1]; ++r)
                EXPECT_EQ(t[r].typeId, range[2] + r - range[0]) << r;
    }
    const char* bosses[] = {"DATA/ENEMY/snail_boss.X", "DATA/ENEMY/EarthSpiderBoss.X", "DATA/ENEMY/strekozoid_boss.X",
                            "DATA/ENEMY/catelpillar_boss.X", "DATA/ENEMY/bug_fly_boss.x"};
    for (int level = 1; level <= 10; ++level) {
        EXPECT_EQ(PathOf(level, 100), bosses[(level - 1) / 2]);
        EXPECT_EQ(BuiltInLevelMeshDefs[level - 1][100].typeId, 991 + (level - 1) / 2);
    }
    // Level 2 swaps the water insects and the butterflies.
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE(level);
        const bool swapped = level == 2;
        const LevelMeshTable& t = BuiltInLevelMeshDefs[level - 1];
        EXPECT_EQ(PathOf(level, 90), swapped ? "DATA/ENEMY/buterfly01.X" : "DATA/ENEMY/vodomer_01.X");
        EXPECT_EQ(PathOf(level, 91), swapped ? "DATA/ENEMY/buterfly02.X" : "DATA/ENEMY/water_bug.X");
        EXPECT_EQ(PathOf(level, 92), swapped ? "DATA/ENEMY/vodomer_01.X" : "DATA/ENEMY/buterfly01.X");
        EXPECT_EQ(PathOf(level, 93), swapped ? "DATA/ENEMY/water_bug.X" : "DATA/ENEMY/buterfly02.X");
        const int ids[] = {t[90].typeId, t[91].typeId, t[92].typeId, t[93].typeId};
        const std::vector<int> expected = swapped ? std::vector<int>{508, 509, 524, 350} : std::vector<int>{524, 350, 508, 509};
        EXPECT_EQ(std::vector<int>(ids, ids + 4), expected);
    }
}

class LevelMeshDefTest : public WorldFixture {
protected:
    void TearDown() override
    {
        delete[] LevelMeshDefs;
        LevelMeshDefs = nullptr;
        LevelMeshCount = 0;
        WorldFixture::TearDown();
    }
};

TEST_F(LevelMeshDefTest, CopiesTheTableOfTheCurrentLevel)
{
    WorkingPlayerState.level = 3;
    EXPECT_EQ(LoadLevelMeshDef(), 1);
    ASSERT_EQ(LevelMeshCount, 101);
    EXPECT_EQ(std::memcmp(LevelMeshDefs, BuiltInLevelMeshDefs[2].data(), 7272), 0);
    EXPECT_NE(Log().find("\n\nLoadLevelMeshDef - \nLoadLevel -  - 3\nLoadLevelMeshDef -  OK \n"), std::string::npos) << Log();

    for (int level : {0, 11, -3}) {
        WorkingPlayerState.level = level;
        ASSERT_EQ(LogFile::Open("LogFile.txt"), 1);
        LoadLevelMeshDef();
        EXPECT_EQ(LevelMeshCount, 0);
        EXPECT_EQ(LevelMeshDefs, nullptr);
        EXPECT_TRUE(LogHas("LoadLevelMeshDef -  OK "));
    }
}

TEST_F(LevelMeshDefTest, TypeToMeshFollowsTheLevelsBuilt)
{
    std::fill(std::begin(TypeToMesh), std::end(TypeToMesh), 0); // as at program start
    auto build = [](int level) {
        WorkingPlayerState.level = level;
        LoadLevelMeshDef();
        LevelMeshList::AssignRows(nullptr);
    };

    build(3);
    EXPECT_EQ(TypeToMesh[992], 100);
    EXPECT_EQ(TypeToMesh[991], 0) << "no earlier level had the snail boss";
    EXPECT_EQ(TypeToMesh[508], 92);
    EXPECT_EQ(TypeToMesh[524], 90);
    EXPECT_EQ(TypeToMesh[1], 0);
    EXPECT_EQ(TypeToMesh[46], 13);
    EXPECT_EQ(TypeToMesh[1001], 99);
    EXPECT_EQ(TypeToMesh[700], 0);
    EXPECT_EQ(EnvPaletteBegin, 0);
    EXPECT_EQ(EnvPaletteEnd, 32);
    EXPECT_EQ(EnemyPaletteBegin, 32);
    EXPECT_EQ(EnemyPaletteEnd, 101);

    build(2);
    EXPECT_EQ(TypeToMesh[508], 90);
    EXPECT_EQ(TypeToMesh[509], 91);
    EXPECT_EQ(TypeToMesh[524], 92);
    EXPECT_EQ(TypeToMesh[350], 93);
    EXPECT_EQ(TypeToMesh[991], 100);
    EXPECT_EQ(TypeToMesh[992], 100) << "kept from the level built before";

    build(7);
    EXPECT_EQ(TypeToMesh[508], 92);
    EXPECT_EQ(TypeToMesh[524], 90);
    EXPECT_EQ(TypeToMesh[994], 100);

    // Meshes load group by group, each at its row.
    WorkingPlayerState.level = 5;
    LoadLevelMeshDef();
    static std::vector<int> order;
    order.clear();
    LevelMeshList::AssignRows([](int row) { order.push_back(row); });
    ASSERT_EQ(order.size(), 101u);
    for (int r = 0; r < 101; ++r)
        EXPECT_EQ(order[r], r);
    EXPECT_EQ(LevelMeshList::envMeshCount, 32);
    EXPECT_EQ(LevelMeshList::enemyMeshCount, 69);
}

} // namespace
