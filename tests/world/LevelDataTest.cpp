/*
 * Checks how a level's two files, environment and enemy records for 220 cells, are loaded,
 * repaired, edited and saved. InitCells reads both into the global record arrays and copies the
 * kinds into the grid; SaveLevelData recomputes counts and kinds and writes the arrays back;
 * FreeLevelData drops them. Most tests write files, load them, and compare the memory, the log and
 * the bytes on disk. The level number has to be set before loading or saving, since the file names
 * come from it.
 */
#include "WorldFixture.h"

#include "harness/OrdinaryUser.h"
#include "world/CellGrid.h"

#include <sys/stat.h>

#include <memory>

namespace {

// 220 records of 1032 bytes: a 4-byte count, 32 entries of 32 bytes and a 4-byte kind. The enemy
// file has 220 records of 2308 bytes: a count and 64 entries of 36. Written as plain numbers, so
// that a change in the structures' layout makes the tests fail.
constexpr size_t EnvBytes = 227040;
constexpr size_t EnemyBytes = 507760;
const std::string EnvFile = "DATA/LevelData/EnvLevData_03.dat";
const std::string EnemyFile = "DATA/Enemy/EneLevData_03.dat";

class LevelDataTest : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        WorkingPlayerState.level = 3;
    }

    // Records as the data generator would write them.
    struct Files {
        // The empty parentheses zero the records; without them the unset fields would hold
        // arbitrary values and end up in the files.
        std::unique_ptr<EnvCellRecord[]> env{new EnvCellRecord[CellTotal]()};
        std::unique_ptr<EnemyCellRecord[]> enemy{new EnemyCellRecord[CellTotal]()};
    };

    void WriteFiles(const Files& f)
    {
        dir.Write(EnvFile, std::string(reinterpret_cast<const char*>(f.env.get()), EnvBytes));
        dir.Write(EnemyFile, std::string(reinterpret_cast<const char*>(f.enemy.get()), EnemyBytes));
    }
};

TEST_F(LevelDataTest, MissingFilesAreCreatedEmpty)
{
    EXPECT_EQ(LevelData::InitCells(), 1);
    // Loading itself writes the missing file, full size and all zero.
    EXPECT_EQ(FileBytes(EnvFile), std::string(EnvBytes, '\0'));
    EXPECT_EQ(FileBytes(EnemyFile), std::string(EnemyBytes, '\0'));
    EXPECT_TRUE(LogHas("DATA/LevelData/EnvLevData_03.dat -  Load DEFAULT OK"));
    EXPECT_TRUE(LogHas("DATA/Enemy/EneLevData_03.dat -  Load DEFAULT OK"));
    ASSERT_NE(EnvLevelData, nullptr);
    ASSERT_NE(EnemyLevelData, nullptr);
    EXPECT_EQ(CellCount, 220);
    for (const Cell& c : Cells)
        EXPECT_EQ(c.kind, 0);

    // Each layer on its own: with the environment file present only the enemy file is made.
    LevelData::FreeLevelData();
    EXPECT_EQ(EnvLevelData, nullptr);
    // Now the environment file exists and the enemy file does not, so the two log lines must
    // differ.
    std::filesystem::remove(dir.PathOf(EnemyFile));
    ASSERT_EQ(LogFile::Open("LogFile.txt"), 1);
    LevelData::InitCells();
    EXPECT_TRUE(LogHas("DATA/LevelData/EnvLevData_03.dat -  Load OK"));
    EXPECT_TRUE(LogHas("DATA/Enemy/EneLevData_03.dat -  Load DEFAULT OK"));
    EXPECT_EQ(FileBytes(EnemyFile).size(), EnemyBytes);
}

TEST_F(LevelDataTest, FilesInAnotherLetterCaseAreReadNotReplaced)
{
    Files f;
    f.env[10].kind = KindBossStop;
    // The folders made by the fixture have to go, or the capital spelling would be found first.
    std::filesystem::remove_all(dir.PathOf("DATA"));
    dir.Write("data/leveldata/envlevdata_03.dat", std::string(reinterpret_cast<const char*>(f.env.get()), EnvBytes));
    // The enemy folder exists but holds no file, so loading has to create one and choose a
    // spelling for its path.
    dir.MakeDir("data/ENEMY");
    LevelData::InitCells();
    EXPECT_EQ(Cells[10].kind, KindBossStop);
    EXPECT_TRUE(LogHas("DATA/LevelData/EnvLevData_03.dat -  Load OK"));
    EXPECT_FALSE(dir.Exists("DATA/LevelData/EnvLevData_03.dat"));
    EXPECT_TRUE(dir.Exists("data/ENEMY/EneLevData_03.dat")) << "a new file keeps the game's spelling below what exists";
}

TEST_F(LevelDataTest, GridGeometryAndStrictContainment)
{
    LevelData::InitCells();
    // The column is the cell number modulo 5 and the row is the number divided by 5. The origin is
    // at x = (column - 2) * 400 and z = row * 400, so cell 219, column 4 of row 43, lies at 800,
    // 17200.
    const Cell& c2 = Cells[2];
    EXPECT_EQ(c2.origin.x, 0.0f);
    EXPECT_EQ(c2.origin.z, 0.0f);
    // The origin is the middle of the near edge: the box extends 200 to either side of it and 400
    // ahead.
    EXPECT_EQ(c2.boxLow.x, -200.0f);
    EXPECT_EQ(c2.boxHigh.x, 200.0f);
    EXPECT_EQ(c2.boxLow.z, 0.0f);
    EXPECT_EQ(c2.boxHigh.z, 400.0f);
    EXPECT_EQ(c2.processorSlot, -1);
    const Cell& c219 = Cells[219];
    EXPECT_EQ(c219.origin.x, 800.0f);
    EXPECT_EQ(c219.origin.z, 17200.0f);
    EXPECT_EQ(c219.boxLow.x, 600.0f);
    EXPECT_EQ(c219.boxHigh.x, 1000.0f);
    EXPECT_EQ(c219.boxHigh.z, 17600.0f);
    for (const Cell& c : Cells)
        EXPECT_TRUE(c.boxLow.y == 0.0f && c.boxHigh.y == 0.0f);

    struct Point {
        float x, z;
        bool in2, in3, in7;
    };
    // Points on a border belong to no cell: (200, 200) lies between cells 2 and 3 and is in
    // neither, and the same goes for (0, 400) between 2 and 7.
    for (Point p : {Point{0, 200, true, false, false}, Point{200, 200, false, false, false},
                    Point{199.9f, 0.1f, true, false, false}, Point{0, 0, false, false, false},
                    Point{0, 400, false, false, false}, Point{200.1f, 200, false, true, false},
                    Point{0, 400.5f, false, false, true}, Point{-200, 100, false, false, false}}) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.z));
        EXPECT_EQ(CellContains(Cells[2], p.x, p.z), p.in2);
        EXPECT_EQ(CellContains(Cells[3], p.x, p.z), p.in3);
        EXPECT_EQ(CellContains(Cells[7], p.x, p.z), p.in7);
    }
}

TEST_F(LevelDataTest, SaveRecomputesCountsAndKinds)
{
    struct Case {
        int cell;
        int typeId;   // entry 0, used
        int loaded;   // kind in the file
        int expected; // kind after the save
    };
    // The type of the placed terrain decides the kind, whatever the file said: 12 turns a loaded 9
    // into a corridor, and 81, 13 and 0 give KindNone even where another kind was loaded.
    const Case cases[] = {
        {0, 1, 0, KindCorridor},     {1, 12, 9, KindCorridor},   {2, 45, 0, KindBossStop},
        {3, 46, 3, KindLevelEnd},    {4, 81, 3, KindNone},       {5, 21, 0, KindForkC},
        {6, 23, 0, KindForkD},       {7, 25, 0, KindForkB},      {8, 28, 0, KindForkA},
        {9, 30, 0, KindPlain},       {10, 42, 0, KindLaneShiftRight}, {11, 43, 0, KindLaneShiftLeft},
        {12, 13, 5, KindNone},       {13, 0, 3, KindNone},
    };
    Files f;
    for (const Case& c : cases) {
        f.env[c.cell].kind = c.loaded;
        f.env[c.cell].entries[0] = EnvEntry{{1, 2, 3}, {0, 0.5f, 0}, c.typeId, 1};
    }
    // Emptied in the editor: entries free, the kind stays as loaded.
    f.env[20].kind = KindBossStop;
    f.env[20].entries[0] = EnvEntry{{}, {}, 46, 0};
    // A used flag other than 1 is not counted and does not decide the kind.
    f.env[21].kind = KindLevelEnd;
    // A stale count: only the two entries whose used flag is exactly 1 are counted at the save, so
    // 30 becomes 2.
    f.env[21].count = 30;
    f.env[21].entries[0] = EnvEntry{{}, {}, 1, 2};
    f.env[21].entries[5] = EnvEntry{{}, {}, 81, 1};
    f.env[21].entries[31] = EnvEntry{{}, {}, 82, 1};
    f.enemy[40].count = 0;
    // The reserved field has to survive loading and saving unchanged, so it gets values that would
    // not arise by chance.
    f.enemy[40].entries[0] = EnemyEntry{{5, 6, 7}, {}, 303, 1, 0x5eedbeef};
    f.enemy[40].entries[63] = EnemyEntry{{}, {}, 464, 1, -12345};
    // An unused entry is not counted, but its bytes are written back all the same.
    f.enemy[40].entries[10] = EnemyEntry{{}, {}, 464, 0, 77};
    WriteFiles(f);

    LevelData::InitCells();
    EXPECT_EQ(Cells[4].kind, KindCorridor) << "the grid takes the kinds as loaded";
    EXPECT_EQ(LevelData::SaveLevelData(), 1);
    EXPECT_TRUE(LogHas(EnvFile + " -  Save Environment data OK"));
    EXPECT_TRUE(LogHas(EnemyFile + " -  Save Enemy data OK"));
    EXPECT_EQ(Cells[4].kind, KindCorridor) << "the save leaves the grid alone";

    std::string env = FileBytes(EnvFile), enemy = FileBytes(EnemyFile);
    ASSERT_EQ(env.size(), EnvBytes);
    ASSERT_EQ(enemy.size(), EnemyBytes);
    // The file is a plain array of records, so the saved bytes can be read in place.
    const auto* savedEnv = reinterpret_cast<const EnvCellRecord*>(env.data());
    const auto* savedEnemy = reinterpret_cast<const EnemyCellRecord*>(enemy.data());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeId);
        EXPECT_EQ(savedEnv[c.cell].kind, c.expected);
        EXPECT_EQ(savedEnv[c.cell].count, 1);
        EXPECT_EQ(BytesOf(savedEnv[c.cell].entries[0]), BytesOf(f.env[c.cell].entries[0]));
    }
    EXPECT_EQ(savedEnv[20].kind, KindBossStop);
    EXPECT_EQ(savedEnv[20].count, 0);
    EXPECT_EQ(savedEnv[21].kind, KindLevelEnd);
    EXPECT_EQ(savedEnv[21].count, 2);
    EXPECT_EQ(savedEnemy[40].count, 2);
    EXPECT_EQ(savedEnemy[40].entries[0].reserved, 0x5eedbeef);
    EXPECT_EQ(savedEnemy[40].entries[63].reserved, -12345);
    EXPECT_EQ(BytesOf(savedEnemy[40].entries[10]), BytesOf(f.enemy[40].entries[10]));
}

// Types that stand for no kind leave the cell's kind as it was. This differs from the save, where
// a cell with 81 in its first entry becomes KindNone.
TEST_F(LevelDataTest, SetCellKindLeavesUnknownTerrainAlone)
{
    LevelData::InitCells();
    LevelData::SetCellKind(7, 45);
    EXPECT_EQ(EnvLevelData[7].kind, KindBossStop);
    LevelData::SetCellKind(7, 81);
    EXPECT_EQ(EnvLevelData[7].kind, KindBossStop);
    LevelData::SetCellKind(7, 37);
    EXPECT_EQ(EnvLevelData[7].kind, KindBossStop);
    // One below and one above the valid range of 0 to 219.
    LevelData::SetCellKind(-1, 1); // no cell: nothing happens
    LevelData::SetCellKind(220, 1);
}

TEST_F(LevelDataTest, DamagedFilesLoadAndAreLogged)
{
    Files f;
    f.env[0].kind = KindCorridor;
    // Counts outside the room in a record: far too large, negative and, for the enemy layer, one
    // more than its 64 entries.
    f.env[1].count = 1 << 30;
    f.env[2].count = -4;
    f.env[219].kind = KindLevelEnd;
    f.enemy[5].count = 65;
    const std::string env(reinterpret_cast<const char*>(f.env.get()), EnvBytes);
    const std::string enemy(reinterpret_cast<const char*>(f.enemy.get()), EnemyBytes);

    struct Case {
        const char* name;
        std::string envBytes, enemyBytes;
        std::vector<std::string> lines;
        int kind0, kind219;
    };
    // Each case gives the bytes of both files, the log lines expected and the kinds of the first
    // and last cell. In "a record and a half", 1532 bytes are one record of 1032 and 500 more; in
    // "noise", 70000 bytes are 30 enemy records and 760 more. Kinds are not repaired, so the noise
    // shows up in the grid as it is.
    const std::vector<Case> cases = {
        {"empty", "", "", {" Wrong size 0 bytes, 227040 expected; 0 records used",
                           " Wrong size 0 bytes, 507760 expected; 0 records used"}, 0, 0},
        {"counts", env, enemy, {" Repaired 2 cell counts", " Repaired 1 cell counts"}, 3, 9},
        {"a record and a half", env.substr(0, 1032 + 500), enemy.substr(0, 2308 * 6 + 1),
         {" Wrong size 1532 bytes, 227040 expected; 1 records and 500 bytes used",
          " Wrong size 13849 bytes, 507760 expected; 6 records and 1 bytes used", " Repaired 1 cell counts"}, 3, 0},
        {"too long", env + std::string(4000, '\x7f'), enemy + "x",
         {" Wrong size 231040 bytes, 227040 expected; 220 records used",
          " Wrong size 507761 bytes, 507760 expected; 220 records used"}, 3, 9},
        {"noise", std::string(EnvBytes, '\xa5'), std::string(70000, '\xff'),
         {" Repaired 220 cell counts", " Wrong size 70000 bytes, 507760 expected; 30 records and 760 bytes used"},
         static_cast<int>(0xa5a5a5a5), static_cast<int>(0xa5a5a5a5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dir.Write(EnvFile, c.envBytes);
        dir.Write(EnemyFile, c.enemyBytes);
        ASSERT_EQ(LogFile::Open("LogFile.txt"), 1);
        LevelData::InitCells();
        std::string log = Log();
        for (const std::string& line : c.lines)
            EXPECT_NE(log.find(line + "\n"), std::string::npos) << line << "\n" << log;
        EXPECT_EQ(Cells[0].kind, c.kind0);
        EXPECT_EQ(Cells[219].kind, c.kind219);
        // Whatever the file held, code that loops up to count must stay inside the entries array.
        for (int i = 0; i < CellTotal; ++i) {
            ASSERT_GE(EnvLevelData[i].count, 0);
            ASSERT_LE(EnvLevelData[i].count, EnvEntriesPerCell);
            ASSERT_GE(EnemyLevelData[i].count, 0);
            ASSERT_LE(EnemyLevelData[i].count, EnemyEntriesPerCell);
        }
        EXPECT_EQ(FileBytes(EnvFile), c.envBytes) << "a damaged file is not rewritten at load";
        // The save is what brings a short or overlong file back to its full size.
        LevelData::SaveLevelData();
        EXPECT_EQ(FileBytes(EnvFile).size(), EnvBytes);
        EXPECT_EQ(FileBytes(EnemyFile).size(), EnemyBytes);
        LevelData::FreeLevelData();
    }
}

TEST_F(LevelDataTest, UnreadableFileGivesAnEmptyLevelAndIsKept)
{
    dir.MakeDir(EnvFile); // opens, cannot be read
    LevelData::InitCells();
    EXPECT_TRUE(LogHas("! Error ! " + EnvFile + " -  Load failed, empty level used"));
    // A path that exists but cannot be read is left alone, unlike a missing file, which is
    // created.
    EXPECT_TRUE(std::filesystem::is_directory(dir.PathOf(EnvFile)));
    EXPECT_EQ(BytesOf(EnvLevelData[0]), std::string(sizeof(EnvCellRecord), '\0'));
}

TEST_F(LevelDataTest, AFileThatCannotBeReadIsKeptAsideBeforeTheEditorSavesOverIt)
{
    Files f;
    f.env[5].entries[0] = EnvEntry{{}, {}, 45, 1};
    WriteFiles(f);
    const std::string original = FileBytes(EnvFile);
    // The test's folder has to be open to other users, or the ordinary user below could not even
    // reach the files.
    harness::OpenToEveryone(dir.Path());
    // Mode 0 does not stop root from reading, so the load runs as an ordinary user.
    ASSERT_EQ(::chmod(dir.PathOf(EnvFile).c_str(), 0), 0);
    {
        // The change of user lasts until the end of this block; the save afterwards runs with the
        // test's own rights again.
        harness::AsOrdinaryUser user;
        ASSERT_TRUE(user.Active());
        LevelData::InitCells();
    }
    EXPECT_TRUE(LogHas("! Error ! " + EnvFile + " -  Load failed, empty level used"));
    EXPECT_EQ(EnvLevelData[5].entries[0].used, 0);

    // The unreadable file is moved aside first and the empty level is then written under its name,
    // so the old placements are not lost.
    LevelData::SaveLevelData();
    ::chmod(dir.PathOf(EnvFile + ".unreadable").c_str(), 0644);
    EXPECT_TRUE(FileBytes(EnvFile + ".unreadable") == original);
    EXPECT_TRUE(FileBytes(EnvFile) == std::string(EnvBytes, '\0'));
    EXPECT_TRUE(LogHas(EnvFile + " -  Unreadable file kept as " + EnvFile + ".unreadable"));
    EXPECT_FALSE(dir.Exists(EnemyFile + ".unreadable")); // it was read
}

TEST_F(LevelDataTest, AnInterruptedSaveKeepsThePreviousFiles)
{
    Files f;
    f.env[3].entries[0] = EnvEntry{{}, {}, 45, 1};
    f.enemy[3].entries[0] = EnemyEntry{{}, {}, 303, 1, 9};
    WriteFiles(f);
    const std::string env = FileBytes(EnvFile), enemy = FileBytes(EnemyFile);
    LevelData::InitCells();
    // An edit in memory, so that a save that went through would give different bytes from the file
    // on disk.
    EnvLevelData[3].entries[1] = EnvEntry{{}, {}, 81, 1};

    // Breaks off before the first byte, part of the way through, and one byte before the end.
    for (long failAfter : {0L, 4096L, static_cast<long>(EnvBytes) - 1}) {
        SCOPED_TRACE(failAfter);
        ASSERT_EQ(LogFile::Open("LogFile.txt"), 1);
        // Set anew in each round, as it affects one write only: the enemy file, written next,
        // succeeds.
        plat::SetAtomicWriteFailureAfter(failAfter);
        LevelData::SaveLevelData();
        EXPECT_EQ(FileBytes(EnvFile), env);
        EXPECT_TRUE(LogHas("! Error ! " + EnvFile + " -  Save failed, previous file kept"));
        EXPECT_FALSE(LogHas(EnvFile + " -  Save Environment data OK"));
        // The failure was the environment file's; the enemy file is saved.
        EXPECT_TRUE(LogHas(EnemyFile + " -  Save Enemy data OK"));
        // The single entry is the level file itself, so no half-written temporary file stays
        // behind.
        EXPECT_EQ(EntriesOf("DATA/LevelData").size(), 1u);
    }
    LevelData::SaveLevelData();
    // The used entries 0 and 1 of cell 3 give a count of 2. The string returned by FileBytes lives
    // to the end of this statement, so the pointer into it must not be kept.
    EXPECT_EQ(reinterpret_cast<const EnvCellRecord*>(FileBytes(EnvFile).data())[3].count, 2);
}

TEST_F(LevelDataTest, LevelsWithoutFileNamesBuildAnEmptyLevelAndWriteNothing)
{
    std::string name;
    EXPECT_TRUE(LevelData::EnvFileName(0, name));
    EXPECT_EQ(name, "DATA/LevelData/EnvLevData_00.dat");
    EXPECT_TRUE(LevelData::EnemyFileName(19, name));
    EXPECT_EQ(name, "DATA/Enemy/EneLevData_19.dat");
    // Levels 0 to 19 have file names; these are the numbers just outside and a very large one.
    for (int level : {-1, 20, 1 << 30}) {
        SCOPED_TRACE(level);
        EXPECT_FALSE(LevelData::EnvFileName(level, name));
        WorkingPlayerState.level = level;
        LevelData::InitCells();
        // Records exist for such a level too, so code that reads them needs no special case.
        ASSERT_NE(EnvLevelData, nullptr);
        EXPECT_EQ(Cells[100].kind, 0);
        LevelData::SaveLevelData();
        // Neither the load, which creates missing files for a valid level, nor the save may leave
        // anything on disk here.
        EXPECT_TRUE(EntriesOf("DATA/LevelData").empty());
        EXPECT_TRUE(EntriesOf("DATA/Enemy").empty());
    }
    EXPECT_TRUE(LogHas("! Error ! LoadLevelData -  No environment file for this level, empty level used"));
    EXPECT_TRUE(LogHas("! Error ! SaveLevelData -  No file name for this level, nothing saved"));
}

} // namespace
