// The cell manager on level files written by the test: the cells entering and leaving the
// view, the reactions to each kind of cell entered, the speed-up and the four processors.
#include "ProcessorFixture.h"

#include "app/InputLatches.h"
#include "world/CellManager.h"
#include "world/Player.h"
#include "world/ScreenFlags.h"

#include <map>
#include <memory>

namespace {

// The manager, the scroll and the cells are global state. SetUp therefore puts back what an
// earlier test may have left behind, such as the way-choice overlay of the fork test or the
// visible boss bar.
class CellManagerTest : public ProcessorFixture {
protected:
    void SetUp() override
    {
        ProcessorFixture::SetUp();
        WorkingPlayerState.level = 1;
        WorkingPlayerState.startCell = 2;
        OverlayState = OverlayPlay;
        BossBarVisible = 0;
        PlayerMode = PlayerFly;
    }
    void TearDown() override
    {
        // The manager goes before the fixture it was built on, the reverse of the order of setting
        // up.
        CellManager::DestroyCellManager();
        ProcessorFixture::TearDown();
    }

    // Level 1's files with these cell kinds, every other cell kind 0, then the manager built.
    void Start(const std::map<int, int>& kinds, int startCell = 2)
    {
        // make_unique zeroes the array, so a cell missing from the map has kind 0 and no used
        // entries.
        auto env = std::make_unique<EnvCellRecord[]>(CellTotal);
        for (auto [cell, kind] : kinds)
            env[cell].kind = kind;
        dir.Write("DATA/LevelData/EnvLevData_01.dat",
                  std::string(reinterpret_cast<const char*>(env.get()), sizeof(EnvCellRecord) * CellTotal));
        // Has to be set before InitCellManager, which starts from this cell and corrects it when
        // it is off the grid.
        WorkingPlayerState.startCell = startCell;
        ASSERT_EQ(CellManager::InitCellManager(), 1);
    }

    // Frames of dt seconds; returns the frames run until done held (or all of them).
    template <class Done>
    int RunUntil(Done done, int frames, float dt = 0.2f)
    {
        FrameSeconds = dt;
        // The condition is tested after the update, so at least one frame runs. Success on the
        // last frame and no success at all return the same number, so callers check the state
        // itself afterwards.
        for (int i = 1; i <= frames; ++i) {
            CellManager::Update();
            if (done())
                return i;
        }
        return frames;
    }
    void Run(int frames, float dt = 0.2f)
    {
        RunUntil([] { return false; }, frames, dt);
    }

    static int Populated()
    {
        // A negative processorSlot means that no processor holds the cell.
        int n = 0;
        for (const Cell& c : Cells)
            n += c.processorSlot >= 0 ? 1 : 0;
        return n;
    }
};

TEST_F(CellManagerTest, AtTheStartOnlyTheStartCellIsPopulatedAndTheScrollSitsOnItsOrigin)
{
    Start({{2, KindCorridor}, {7, KindCorridor}});
    EXPECT_EQ(ScrollPosition.x, 0.0f);
    EXPECT_EQ(ScrollPosition.z, 0.0f);
    EXPECT_EQ(CurrentCell, 2);
    EXPECT_EQ(Cells[2].processorSlot, 0);
    EXPECT_EQ(Populated(), 1);
    EXPECT_EQ(ScrollSpeed, 25.0f);
    EXPECT_EQ(ScrollingEnabled, 1);
    for (int i = 0; i < GameProcessorCount; ++i)
        EXPECT_EQ(GameProcessors[i].slot, i);
    EXPECT_TRUE(LogHas("InitCellManager -  OK"));
}

// 5 units a frame: cell 7 comes into view once the scroll is past 5, cell 2 goes once it
// reaches 395, and cell 7 is entered once it is past 400.
TEST_F(CellManagerTest, CellsComeIntoViewLeaveItAndAreEnteredAtTheirStrictEdges)
{
    Start({{2, KindCorridor}, {7, KindCorridor}});
    Run(1);
    EXPECT_EQ(ScrollPosition.z, 5.0f);
    EXPECT_LT(Cells[7].processorSlot, 0);
    Run(1);
    EXPECT_EQ(Cells[7].processorSlot, 1);
    EXPECT_EQ(Populated(), 2);

    // At 0.2 s * 25 = 5 units a frame, going from 10 to 395 takes 77 more frames, well inside the
    // limit of 200.
    int frames = RunUntil([] { return Cells[2].processorSlot < 0; }, 200);
    EXPECT_EQ(ScrollPosition.z, 395.0f) << frames;
    Run(1);
    EXPECT_EQ(ScrollPosition.z, 400.0f);
    EXPECT_EQ(CurrentCell, 2); // on the border: in neither cell
    Run(1);
    EXPECT_EQ(CurrentCell, 7);
    EXPECT_EQ(WorkingPlayerState.startCell, 7);

    // Cell 7 is taken on before cell 2 is given up, so for most of the way two processors are busy
    // at once.
    std::string log = Log();
    size_t in7 = log.find("InitCell Number- - 7"), out2 = log.find("DestoryGameProcessor -  - 2");
    ASSERT_NE(in7, std::string::npos);
    ASSERT_NE(out2, std::string::npos);
    EXPECT_LT(in7, out2);
}

TEST_F(CellManagerTest, ACorridorEnteredFromAnyOtherKindIsACheckpoint)
{
    const int kinds[] = {KindNone, KindLaneShiftLeft, KindLaneShiftRight, KindForkA, KindForkD,
                         KindBossStop, KindLevelEnd, KindPlain, KindCorridor};
    for (int from : kinds) {
        // A cleared profile each round, so that a checkpoint saved for one kind cannot pass for
        // the next.
        Profiles = ProfileFile{};
        WorkingPlayerState.level = 1;
        Start({{2, from}, {7, KindCorridor}});
        // Undoes whatever the start cell's kind did to the scroll, so that cell 7 is reached from
        // the stopping kinds too.
        ScrollingEnabled = 1;
        ScrollSpeed = 25.0f;
        LaneShiftDirection = {};
        LaneShiftSpeed = 0;
        RunUntil([] { return CurrentCell == 7; }, 200);
        ASSERT_EQ(CurrentCell, 7) << from;
        // Going from corridor to corridor saves nothing in the profile, yet the working state's
        // start cell moves to 7 in either case.
        const bool checkpoint = from != KindCorridor;
        EXPECT_EQ(CurrentProfile().savedGame, checkpoint ? 1 : 0) << from;
        EXPECT_EQ(CurrentProfile().savedStartCell, checkpoint ? 7 : 0) << from;
        EXPECT_EQ(WorkingPlayerState.startCell, 7);
        CellManager::DestroyCellManager();
    }
}

TEST_F(CellManagerTest, ALaneShiftRunsInSpeedsUpAndMovesTheScroll400Across)
{
    // Cells are numbered five to a row: 12 is in the middle column, and 13, 18 and 23 are the lane
    // to its right.
    Start({{2, KindCorridor}, {7, KindCorridor}, {12, KindLaneShiftRight}, {13, KindPlain},
           {17, KindCorridor}, {18, KindCorridor}, {22, KindCorridor}, {23, KindCorridor}});
    // The speed-up is set off by the shift cell getting a processor, long before the scroll enters
    // that cell.
    RunUntil([] { return Cells[12].processorSlot >= 0; }, 400);
    EXPECT_EQ(CellManager::speedUpActive, 1);
    EXPECT_EQ(CellManager::speedUpRunIn, 1);
    float startZ = ScrollPosition.z;
    // During the run-in the speed stays at 25; acceleration begins only after about 190 units.
    RunUntil([] { return CellManager::speedUpRunIn == 0; }, 400);
    EXPECT_GT(ScrollPosition.z - startZ, 190.0f);
    EXPECT_EQ(ScrollSpeed, 25.0f);
    // Frames a tenth as long keep the overshoot past 90 small enough for the upper bound below.
    RunUntil([] { return CellManager::speedUpActive == 0; }, 400, 0.02f);
    EXPECT_GT(ScrollSpeed, 90.0f);
    EXPECT_LT(ScrollSpeed, 91.6f);
    EXPECT_EQ(PlayerMode, PlayerReturnToCentre);

    RunUntil([] { return CurrentCell == 12; }, 400, 0.02f);
    EXPECT_EQ(LaneShiftDirection.x, 1.0f);
    EXPECT_EQ(LaneShiftRemaining, 400.0f);
    // At a scroll speed of 90 this is 117 units a second sideways. Crossing 400 then takes about
    // 308 units ahead, less than the 400 of one row of cells.
    EXPECT_FLOAT_EQ(LaneShiftSpeed, 1.3f * ScrollSpeed);
    // The shift ends on a whole frame without passing 400, so it may fall short by up to one
    // frame's sideways motion.
    float step = 0.02f * LaneShiftSpeed;
    RunUntil([] { return LaneShiftSpeed == 0.0f; }, 2000, 0.02f);
    EXPECT_LE(ScrollPosition.x, 400.0f);
    EXPECT_GE(ScrollPosition.x, 400.0f - step);
    // The corridor in the new lane brings the speed back.
    RunUntil([] { return Cells[CurrentCell].kind == KindCorridor && CurrentCell % 5 == 3; }, 4000, 0.02f);
    EXPECT_EQ(ScrollSpeed, 25.0f);
    EXPECT_EQ(PlayerMode, PlayerFly);
    EXPECT_EQ(LaneShiftRemaining, 0.0f);
}

TEST_F(CellManagerTest, AForkStopsTheScrollUntilAWayIsChosen)
{
    Start({{2, KindCorridor}, {7, KindForkC}, {12, KindPlain}, {11, KindPlain}, {13, KindPlain}});
    // Set beforehand to show that entering the fork clears a button release still pending.
    MouseLeftUp = 1;
    RunUntil([] { return CurrentCell == 7; }, 4000, 0.02f);
    EXPECT_EQ(OverlayState, OverlayWayChoice);
    EXPECT_EQ(ScrollingEnabled, 0);
    EXPECT_EQ(MouseLeftUp, 0);
    EXPECT_EQ(LaneShiftRemaining, 400.0f);
    mathx::Vector3 held = ScrollPosition;
    Run(100);
    EXPECT_EQ(ScrollPosition.x, held.x);
    EXPECT_EQ(ScrollPosition.z, held.z);
    // The scroll is held by ScrollingEnabled alone. The speed is kept, so switching scrolling on
    // again is enough to move off.
    EXPECT_NE(ScrollSpeed, 0.0f);

    // The straight way: on ahead with no sideways motion, the shift's distance running down.
    LaneShiftDirection.x = 0.0f;
    // The test stands in for the player's choice here: first the direction, then scrolling on.
    ScrollingEnabled = 1;
    Run(10, 0.02f);
    EXPECT_EQ(ScrollPosition.x, held.x);
    EXPECT_GT(ScrollPosition.z, held.z);
    EXPECT_LT(LaneShiftRemaining, 400.0f);
}

TEST_F(CellManagerTest, TheLeftWayAtAForkShiftsALaneLeft)
{
    Start({{2, KindCorridor}, {7, KindForkA}, {12, KindPlain}, {11, KindPlain}, {16, KindCorridor}});
    RunUntil([] { return ScrollingEnabled == 0; }, 4000, 0.02f);
    // Minus one leads towards smaller x, the column of cells 11 and 16.
    LaneShiftDirection.x = -1.0f;
    ScrollingEnabled = 1;
    RunUntil([] { return LaneShiftSpeed == 0.0f; }, 4000, 0.02f);
    EXPECT_LT(ScrollPosition.x, -390.0f);
    EXPECT_GE(ScrollPosition.x, -400.0f);
}

TEST_F(CellManagerTest, ABossStopHaltsTheScrollAndShowsTheBossBar)
{
    Start({{2, KindCorridor}, {7, KindBossStop}});
    RunUntil([] { return CurrentCell == 7; }, 400);
    EXPECT_EQ(BossBarVisible, 1);
    // Unlike a fork, a boss stop halts the scroll by zeroing its speed, so a new speed is what
    // sets it going again.
    EXPECT_EQ(ScrollSpeed, 0.0f);
    float z = ScrollPosition.z;
    Run(50);
    EXPECT_EQ(ScrollPosition.z, z);

    // A beaten boss sends the scroll on at 50 until the next corridor cell.
    ScrollSpeed = 50.0f;
    // Cell 12 has kind 0, which leaves the speed as it is.
    RunUntil([] { return CurrentCell != 7; }, 400);
    EXPECT_EQ(ScrollSpeed, 50.0f);
}

TEST_F(CellManagerTest, TheLevelEndStopsTheScrollAndStartsTheBeesFlyOut)
{
    Start({{2, KindCorridor}, {7, KindLevelEnd}});
    RunUntil([] { return CurrentCell == 7; }, 400);
    EXPECT_EQ(PlayerMode, PlayerLevelEndFlyOut);
    EXPECT_EQ(ScrollSpeed, 0.0f);
}

TEST_F(CellManagerTest, ACellWithNoFreeProcessorWaitsAndItsSpeedUpStartsWhenItGetsOne)
{
    Start({{2, KindCorridor}, {7, KindLaneShiftLeft}});
    // Processor 0 already holds cell 2; with the others taken, cell 7 is in view at z 10 but finds
    // none free.
    for (int i = 1; i < GameProcessorCount; ++i)
        GameProcessors[i].InitCell(150 + i); // busy elsewhere
    Run(2);
    EXPECT_LT(Cells[7].processorSlot, 0);
    EXPECT_EQ(CellManager::speedUpActive, 0);
    // The next update hands the freed processor to the waiting cell, which is why its slot is 2.
    GameProcessors[2].DestoryGameProcessor();
    Run(1);
    EXPECT_EQ(Cells[7].processorSlot, 2);
    EXPECT_EQ(CellManager::speedUpActive, 1);
}

TEST_F(CellManagerTest, AStartCellOffTheGridStartsAtTheFirstCell)
{
    // Valid cells are 0 to 219, so 220 is the first number off the grid.
    Start({{2, KindCorridor}}, 220);
    EXPECT_EQ(CurrentCell, 2);
    EXPECT_EQ(WorkingPlayerState.startCell, 2);
    EXPECT_EQ(Cells[2].processorSlot, 0);
}

} // namespace
