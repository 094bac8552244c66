// Levels of the generated data set built from the player record as the menu prepares it and
// flown frame by frame: the cells populated and released, the lane shift, the fork, the
// checkpoint and the boss stop, and the statistics of the teardown.
#include "PlayFixture.h"

#include "world/LevelStatistics.h"
#include "world/PlayerState.h"
#include "world/ProfileFile.h"
#include "world/ScreenFlags.h"

namespace {

class LevelFlight : public PlayFixture {};

TEST_F(LevelFlight, CellsAreGivenAndReleasedInOrderWithNeverMoreThanFourHeld)
{
    ASSERT_TRUE(Play(1));
    EXPECT_EQ(CurrentCell, 2);
    ASSERT_TRUE(FlyUntil([] { return CurrentCell == 22; }, 120));
    EXPECT_LE(mostActive, 4);
    EXPECT_GE(mostActive, 2);

    // The corridor runs up lane 2: the next cell is populated before the one behind goes.
    std::vector<int> made = Numbered("InitCell Number- - ");
    std::vector<int> gone = Numbered("DestoryGameProcessor -  - ");
    ASSERT_GE(made.size(), 5u);
    EXPECT_EQ(std::vector<int>(made.begin(), made.begin() + 5), (std::vector<int>{2, 7, 12, 17, 22}));
    ASSERT_GE(gone.size(), 3u);
    EXPECT_EQ(std::vector<int>(gone.begin(), gone.begin() + 3), (std::vector<int>{2, 7, 12}));
    std::string log = game.Log();
    EXPECT_LT(log.find("InitCell Number- - 7"), log.find("DestoryGameProcessor -  - 2"));
    EXPECT_LT(log.find("DestoryGameProcessor -  - 2"), log.find("InitCell Number- - 12"));
}

TEST_F(LevelFlight, TheLaneShiftMovesTheScroll400Right)
{
    ASSERT_TRUE(Play(1, 32)); // row 6, lane 2
    ASSERT_EQ(ScrollPosition.x, 0.0f);
    ASSERT_TRUE(FlyUntil([] { return CurrentCell == 42; }, 120));
    EXPECT_EQ(LaneShiftDirection.x, 1.0f);
    ASSERT_TRUE(FlyUntil([] { return LaneShiftSpeed == 0.0f; }, 60));
    EXPECT_GT(ScrollPosition.x, 396.0f);
    EXPECT_LE(ScrollPosition.x, 400.0f);
    // The corridor of lane 3 beyond is a checkpoint: the continue point is saved there.
    ASSERT_TRUE(FlyUntil([] { return CurrentCell == 48; }, 60));
    EXPECT_EQ(ScrollSpeed, 25.0f);
    EXPECT_EQ(CurrentProfile().savedGame, 1);
    EXPECT_EQ(CurrentProfile().savedStartCell, 48);
    EXPECT_EQ(WorkingPlayerState.startCell, 48);
    EXPECT_LE(mostActive, 4);
}

TEST_F(LevelFlight, AForkStopsTheScrollUntilAWayIsChosen)
{
    ASSERT_TRUE(Play(3, 92)); // row 18
    ASSERT_TRUE(FlyUntil([] { return CurrentCell == 102; }, 120));
    EXPECT_EQ(OverlayState, OverlayWayChoice);
    EXPECT_EQ(ScrollingEnabled, 0);
    mathx::Vector3 held = ScrollPosition;
    game.RunFrames(100);
    EXPECT_EQ(ScrollPosition.z, held.z);

    // The left arrow, as the way choice will take it.
    LaneShiftDirection.x = -1.0f;
    ScrollingEnabled = 1;
    OverlayState = OverlayPlay;
    ASSERT_TRUE(FlyUntil([] { return CurrentCell % 5 == 1 && Cells[CurrentCell].kind == KindCorridor; }, 60));
    EXPECT_LT(ScrollPosition.x, -396.0f);
    EXPECT_GE(ScrollPosition.x, -400.0f);
    EXPECT_EQ(CurrentProfile().savedStartCell, CurrentCell);
    EXPECT_LE(mostActive, 4);
}

TEST_F(LevelFlight, TheBossStopHaltsTheScroll)
{
    ASSERT_TRUE(Play(5, 187)); // row 37
    ASSERT_TRUE(FlyUntil([] { return CurrentCell == 202; }, 120));
    EXPECT_EQ(Cells[202].kind, KindBossStop);
    EXPECT_EQ(ScrollSpeed, 0.0f);
    EXPECT_EQ(BossBarVisible, 1);
    float z = ScrollPosition.z;
    game.RunFrames(250);
    EXPECT_EQ(ScrollPosition.z, z);
}

// The statistics row leads with the levels completed: the level the record holds, less one.
TEST_F(LevelFlight, TheTeardownLogsTheStatisticsBlock)
{
    ASSERT_TRUE(Play(1));
    game.RunFrames(10);
    WorkingPlayerState.level = 2; // as the bee's fly-out at the level end leaves it
    WorkingPlayerState.totalHoney = 42.9f;
    AppState = AppStateId::DestroyLevel;
    game.RunFrames(2);
    std::string log = game.Log();
    size_t block = log.find("LevelManager -  Destroy_Level_Manager\n");
    ASSERT_NE(block, std::string::npos) << log;
    std::string tail = log.substr(block);
    // The counters as the first frames left them (the start cell's flowers count at once).
    const LevelStatisticsCounters& c = LevelStatistics;
    EXPECT_GT(c.NumFlower, 0);
    EXPECT_NE(tail.find("  -  \nStatistics -  \nNumFlower  - " + std::to_string(c.NumFlower) +
                        "\nNumPollinateFlower  - " + std::to_string(c.NumPollinateFlower) + "\n"),
              std::string::npos)
        << tail;
    std::string row = "1";
    for (int v : {c.NumFlower, c.NumPollinateFlower, c.NumDeadFlower, c.NumHoney, c.NumCollecteHoney, c.NumLoseHoney,
                  c.NumNotCollecteHoney, c.NumBonus, c.NumCollecteBonus, c.NumNotCollecteBonus, c.NumMushroom,
                  c.NumDeadMushroom, c.NumEnemy, c.NumSleepEnemy, 42})
    {
        row += ';';
        row += std::to_string(v);
    }
    EXPECT_NE(tail.find("NumTatalHuney  - 42\n" + row + ";  -  \n"), std::string::npos) << tail;
}

} // namespace
