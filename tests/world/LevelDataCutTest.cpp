// A level file cut short inside a record (a copy broken off, a disk that filled up) keeps every
// byte it still holds: the placements read before the cut play, and the editor's next save
// writes them back, the rest of the record and the records after it zero.
#include "WorldFixture.h"

#include "world/CellGrid.h"

#include <cstring>
#include <memory>

namespace {

const std::string EnvFile = "DATA/LevelData/EnvLevData_04.dat";
const std::string EnemyFile = "DATA/Enemy/EneLevData_04.dat";
constexpr size_t EnvBytes = sizeof(EnvCellRecord) * CellTotal;
constexpr size_t EnemyBytes = sizeof(EnemyCellRecord) * CellTotal;

class LevelDataCut : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        WorkingPlayerState.level = 4;
        env.reset(new EnvCellRecord[CellTotal]());
        enemy.reset(new EnemyCellRecord[CellTotal]());
        // Every record full of placements, so that a cut anywhere falls among them.
        for (int c = 0; c < CellTotal; ++c) {
            env[c].count = 3;
            env[c].kind = KindCorridor;
            for (int e = 0; e < 3; ++e)
                env[c].entries[e] = EnvEntry{{10.0f * e, 1, 20}, {0, 0.5f, 0}, 40 + e, 1};
            enemy[c].count = 2;
            for (int e = 0; e < 2; ++e)
                enemy[c].entries[e] = EnemyEntry{{-5, 2, 30.0f + e}, {0, 1, 0}, 303 + e, 1, 7};
        }
    }

    std::string EnvImage() const { return BytesOf(*env.get(), EnvBytes); }
    std::string EnemyImage() const { return BytesOf(*enemy.get(), EnemyBytes); }

    std::unique_ptr<EnvCellRecord[]> env;
    std::unique_ptr<EnemyCellRecord[]> enemy;
};

// The first n bytes of a full image, the rest zero.
std::string Kept(const std::string& image, size_t n)
{
    std::string kept(image.size(), '\0');
    std::memcpy(kept.data(), image.data(), n);
    return kept;
}

// Placements that lie wholly before the cut and differ in the saved file (the save counts the
// used flags and the cell kinds again, so only the placements are compared).
template <class Record, class Entry>
int PlacementsLost(const std::string& image, const std::string& saved, size_t cut)
{
    int lost = 0;
    constexpr size_t entries = sizeof(Record::entries) / sizeof(Entry);
    for (size_t c = 0; c < CellTotal; ++c)
        for (size_t e = 0; e < entries; ++e) {
            const size_t at = c * sizeof(Record) + sizeof(int32_t) + e * sizeof(Entry);
            if (at + sizeof(Entry) <= cut)
                lost += saved.compare(at, sizeof(Entry), image, at, sizeof(Entry)) != 0;
        }
    return lost;
}

TEST_F(LevelDataCut, TheBytesBeforeTheCutAreKeptAndSavedBack)
{
    constexpr size_t EnvRecord = sizeof(EnvCellRecord);
    constexpr size_t EnemyRecord = sizeof(EnemyCellRecord);
    const struct {
        const char* where;
        size_t envCut, enemyCut;
    } cases[] = {
        {"inside an entry's type id", 7 * EnvRecord + 4 + 32 + 26, 11 * EnemyRecord + 4 + 36 + 25},
        {"right after the first entry", 7 * EnvRecord + 4 + 32, 11 * EnemyRecord + 4 + 36},
        {"inside the count", 219 * EnvRecord + 2, 219 * EnemyRecord + 3},
        {"inside the last field", 220 * EnvRecord - 1, 220 * EnemyRecord - 1},
        {"one byte in", 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        dir.Write(EnvFile, EnvImage().substr(0, c.envCut));
        dir.Write(EnemyFile, EnemyImage().substr(0, c.enemyCut));
        LevelData::InitCells();
        EXPECT_TRUE(BytesOf(*EnvLevelData, EnvBytes) == Kept(EnvImage(), c.envCut));
        EXPECT_TRUE(BytesOf(*EnemyLevelData, EnemyBytes) == Kept(EnemyImage(), c.enemyCut));
        LevelData::SaveLevelData();
        EXPECT_EQ((PlacementsLost<EnvCellRecord, EnvEntry>(EnvImage(), FileBytes(EnvFile), c.envCut)), 0);
        EXPECT_EQ((PlacementsLost<EnemyCellRecord, EnemyEntry>(EnemyImage(), FileBytes(EnemyFile), c.enemyCut)), 0);
        LevelData::FreeLevelData();
    }
}

TEST_F(LevelDataCut, APlacementReadWholeBeforeTheCutPlays)
{
    // The environment file ends in the middle of cell 7's second placement.
    dir.Write(EnvFile, EnvImage().substr(0, 7 * sizeof(EnvCellRecord) + 4 + 32 + 12));
    dir.Write(EnemyFile, EnemyImage());
    ASSERT_EQ(LogFile::Open("LogFile.txt"), 1);
    LevelData::InitCells();
    const EnvCellRecord& cut = EnvLevelData[7];
    EXPECT_EQ(cut.count, 3) << "as the file says; the game counts the used flags";
    EXPECT_EQ(cut.entries[0].typeId, 40);
    EXPECT_EQ(cut.entries[0].used, 1);
    EXPECT_EQ(cut.entries[1].position[0], 10.0f);
    EXPECT_EQ(cut.entries[1].used, 0) << "cut before its used flag: no placement";
    EXPECT_EQ(cut.kind, 0);
    EXPECT_EQ(Cells[6].kind, KindCorridor);
    EXPECT_EQ(Cells[7].kind, 0);
    EXPECT_TRUE(LogHas("! Error ! " + EnvFile + " -  Wrong size 7272 bytes, 227040 expected; 7 records and 48 bytes used"))
        << Log();
}

} // namespace
