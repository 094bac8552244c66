// What a finished level leaves in the player's record, pinned by its effect at the edges: the
// weapon that this level's own honey unlocks, and the warning for a level flown with too little
// honey (below 85 of every 100 the hive could hold).
#include "BeeFixture.h"

#include "app/AppState.h"
#include "world/ScreenFlags.h"
#include "world/PlayerLevelEnd.h"
#include "world/ProfileFile.h"

namespace {

class LevelEndResults : public BeeTest {
protected:
    static void Finished(int level, float levelHoney, float totalHoney, float capacity = 100.0f)
    {
        PlayerState& s = WorkingPlayerState;
        s.level = level;
        s.levelHoney = levelHoney;
        s.totalHoney = totalHoney;
        s.honeyCapacity = capacity;
        s.selectedWeapon = 0;
        ClearLevelEndMessages();
        ClearLevelStatistics();
        AppState = AppStateId::PlayLevel;
    }
};

TEST_F(LevelEndResults, TheHoneyOfTheLevelJustFlownCountsTowardTheWeaponItUnlocks)
{
    ASSERT_TRUE(Play(1));
    ReplaceDataFile("DATA/LevelData/level.ini",
                    "[UPDATE_01_TOTAL]\ncollect=100\n[UPDATE_02_TOTAL]\ncollect=200\n"
                    "[UPDATE_03_TOTAL]\ncollect=300\n[UPDATE_04_TOTAL]\ncollect=400\n");
    const struct {
        int level;
        float totalBefore, levelHoney;
        int weapon;
    } rows[] = {
        {3, 50, 60, 1},   // only this level's honey takes the total past the first mark
        {3, 150, 100, 2}, // ... past the second
        {3, 50, 50, 0},   // exactly on the mark: not past it
        {10, 390, 20, 4}, // the last level unlocks the same way
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "level " << row.level << ", " << row.totalBefore << " + " << row.levelHoney);
        Finished(row.level, row.levelHoney, row.totalBefore);
        FinishLevel();
        EXPECT_EQ(WorkingPlayerState.selectedWeapon, row.weapon);
        EXPECT_EQ(CurrentProfile().selectedWeapon, row.weapon) << "saved with the record";
    }
}

TEST_F(LevelEndResults, TheWarningComesForLessThan85OfEvery100TheHiveHolds)
{
    ASSERT_TRUE(Play(1));
    const struct {
        float levelHoney, capacity;
        int warning;
    } rows[] = {
        {84.9f, 100, 1}, {85.0f, 100, 0}, {169.9f, 200, 1}, {170.0f, 200, 0},
        {101.9f, 120, 1}, {102.0f, 120, 0}, {0.0f, 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.levelHoney << " of " << row.capacity);
        Finished(4, row.levelHoney, 0.0f, row.capacity);
        FinishLevel();
        EXPECT_EQ(MsgWarning, row.warning);
        EXPECT_EQ(MenuPage, MenuPagePlayer);
    }
}

} // namespace
