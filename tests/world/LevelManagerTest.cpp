// The level manager on the generated data set: the build and teardown orders as the log
// shows them, the statistics of a level torn down before any frame, and the music by level.
#include "harness/GameHarness.h"
#include "sound/SoundManager.h"
#include "world/CellManager.h"
#include "world/GameProcessor.h"
#include "world/LevelData.h"
#include "world/LevelManager.h"
#include "world/LevelMeshList.h"
#include "world/LevelStatistics.h"
#include "world/PlayerState.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

// Each line appears, in this order.
void ExpectInOrder(const std::string& log, std::initializer_list<const char*> lines)
{
    size_t at = 0;
    for (const char* line : lines) {
        size_t found = log.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line;
        at = found;
    }
}

TEST(LevelManager, BuildsAndTearsDownInItsOrderAndLogsTheCountersOfTheStart)
{
    ASSERT_TRUE(harness::GeneratedDataAvailable());
    harness::GameHarness game(harness::DataSet::Generated);
    ASSERT_TRUE(game.Start());
    FreshGameState();
    WorkingPlayerState.level = 4;
    WorkingPlayerState.startCell = 2;
    LevelStatistics.NumLoseHoney = -3; // left over: the menu's level start clears it

    LevelManager manager;
    ASSERT_EQ(manager.Initialaze_Level_Manager(), 1);
    EXPECT_EQ(GameProcessors[0].active, 1);
    EXPECT_EQ(GameProcessors[0].cell, 2);
    EXPECT_EQ(ScrollPosition.z, 0.0f);
    // The start cell's flowers count as they are made; nothing else there counts.
    int flowers = 0;
    for (const EnemyEntry& e : EnemyLevelData[2].entries)
        flowers += e.used == 1 && e.typeId >= 303 && e.typeId <= 322 ? 1 : 0;
    EXPECT_EQ(LevelStatistics.NumFlower, flowers);
    const int honey = LevelStatistics.NumHoney;
    EXPECT_EQ(honey > 0, flowers > 0);
    const std::string row = "3;" + std::to_string(flowers) + ";0;0;" + std::to_string(honey) +
                            ";0;-3;0;0;0;0;0;0;0;0;0;  -  \n";
    ASSERT_EQ(manager.Destroy_Level_Manager(), 1);
    EXPECT_EQ(LevelMeshes, nullptr);
    for (const GameProcessor& p : GameProcessors)
        EXPECT_EQ(p.active, 0);

    std::string log = game.Log();
    ExpectInOrder(log, {"LevelManager -  Initialaze_Level_Manager\n", "LoadLevel -  - 4\n",
                        "LoadLevelTexturelList -  OK \n", "InitCellManager -  OK\n", "InitCell Number- - 2\n",
                        "DestoryGameProcessor -  - 2\n", "Destroy Cell Manager -  OK\n",
                        "DeleteLevelTexturelList -  OK \n", "DeleteLevelMeshList -  OK \n",
                        "LevelManager -  Destroy_Level_Manager\n", "Statistics -  \n", "NumLoseHoney  - -3\n",
                        "NumTatalHuney  - 0\n", row.c_str()});
    EXPECT_EQ(game.Finish(), 0);
}

TEST(LevelManager, EachPairOfLevelsHasItsThemeAndOtherLevelsChangeNothing)
{
    const int themes[] = {-1, Theme1, Theme1, Theme2, Theme2, Theme3, Theme3, Theme4, Theme4, Theme5, Theme5, Theme5, -1};
    for (int level = 0; level <= 12; ++level)
        EXPECT_EQ(LevelMusicTheme(level), themes[level]) << level;
    EXPECT_EQ(LevelMusicTheme(-1), -1);
}

} // namespace
