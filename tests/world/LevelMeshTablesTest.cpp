/*
 * Checks the mesh table that LoadLevelMeshDef builds for WorkingPlayerState.level, and the
 * TypeToMesh lookup and palette ranges that LevelMeshList::AssignRows then fills. The level has to
 * be set before the load, and the load has to come before the row assignment. The table and the
 * lookup are globals, so what one level leaves in TypeToMesh is still there when the next is
 * built.
 */
#include "WorldFixture.h"

#include "world/LevelMeshList.h"

#include <algorithm>
#include <cstring>

namespace {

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
    // Levels count from 1 and the built-in tables from 0, so level 3 is entry 2. 7272 bytes are
    // 101 rows of 72.
    EXPECT_EQ(std::memcmp(LevelMeshDefs, BuiltInLevelMeshDefs[2].data(), 7272), 0);
    EXPECT_NE(Log().find("\n\nLoadLevelMeshDef - \nLoadLevel -  - 3\nLoadLevelMeshDef -  OK \n"), std::string::npos) << Log();

    // A level outside 1 to 10 drops the table loaded before it, yet the log line still says OK.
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
    // The ranges are half open: 32 environment rows, then 69 enemy rows, ending at the mesh count
    // of 101.
    EXPECT_EQ(EnemyPaletteEnd, 101);

    build(2);
    EXPECT_EQ(TypeToMesh[508], 90);
    EXPECT_EQ(TypeToMesh[509], 91);
    EXPECT_EQ(TypeToMesh[524], 92);
    EXPECT_EQ(TypeToMesh[350], 93);
    EXPECT_EQ(TypeToMesh[991], 100);
    EXPECT_EQ(TypeToMesh[992], 100) << "kept from the level built before";

    // Levels 3 and 7 agree on types 508 and 524, so these return from level 2's 90 and 92.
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
