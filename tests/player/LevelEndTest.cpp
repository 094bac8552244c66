// The level end: the fly-out, then the results in the player record and the page the menu
// opens on; and the crash, which ends the run on the failure page.
#include "BeeFixture.h"

#include "app/AppState.h"
#include "world/CellManager.h"
#include "world/HoneyThresholds.h"
#include "world/PlayerCrash.h"
#include "world/PlayerLevelEnd.h"
#include "world/ProfileFile.h"
#include "world/ScreenFlags.h"
#include "world/effects/ShadowSprites.h"

#include <cstring>

namespace {

class LevelEnd : public BeeTest {
protected:
    // The record as a finished level of the given number leaves it, before the results.
    static void Finished(int level, float levelHoney, float totalHoney)
    {
        PlayerState& s = WorkingPlayerState;
        s.level = level;
        s.levelHoney = levelHoney;
        s.totalHoney = totalHoney;
        s.honeyCapacity = 100.0f;
        s.startCell = 157;
        s.savedGame = 0;
        ClearLevelEndMessages();
        ClearLevelStatistics();
        AppState = AppStateId::PlayLevel;
        MenuPage = MenuPageMain;
    }
};

TEST_F(LevelEnd, TheFlyOutMovesToTheNextLevelAndSavesTheRecord)
{
    ASSERT_TRUE(Play(1, 207)); // the checkpoint after the boss; the level end is next
    WorkingPlayerState.energy = 100;
    float honeyBefore = WorkingPlayerState.totalHoney;
    WorkingPlayerState.levelHoney = 30.0f;
    ASSERT_TRUE(FlyUntil([] { return PlayerMode == PlayerLevelEndFlyOut; }, 60));
    EXPECT_EQ(CurrentCell, 212);
    // The bee flies on ahead of the view while the corridor scrolls at 40.
    float ahead = PlayerPosition.z - ScrollPosition.z;
    game.RunFrames(50);
    EXPECT_EQ(ScrollSpeed, 40.0f);
    EXPECT_GT(PlayerPosition.z - ScrollPosition.z, ahead + 50.0f);
    EXPECT_EQ(AppState, AppStateId::PlayLevel);

    ASSERT_TRUE(game.RunUntil([] { return AppState != AppStateId::PlayLevel; }, 100));
    EXPECT_EQ(AppState, AppStateId::DestroyLevel);
    EXPECT_EQ(MenuPage, MenuPagePlayer);
    const PlayerState& saved = CurrentProfile();
    EXPECT_EQ(saved.level, 2);
    EXPECT_EQ(saved.startCell, 2);
    EXPECT_EQ(saved.savedStartCell, 2);
    EXPECT_EQ(saved.savedGame, 1);
    EXPECT_EQ(saved.totalHoney, honeyBefore + 30.0f);
    EXPECT_EQ(MsgWarning, 1); // 30 of the level's capacity is short of 85 %

    // The menu then opens on the player page, and the record reaches the disk with the game.
    ASSERT_TRUE(game.RunUntil([] { return AppState == AppStateId::RunMenu; }, 20));
    EXPECT_EQ(MenuPage, MenuPagePlayer);
    game.Finish();
    std::string bytes = game.ReadFile("DATA/profile.dat");
    ProfileFile file{};
    ProfileFileFromBytes(bytes.data(), bytes.size(), file);
    EXPECT_EQ(file.profile[file.currentPlayer].level, 2);
    EXPECT_EQ(file.profile[file.currentPlayer].totalHoney, honeyBefore + 30.0f);
}

TEST_F(LevelEnd, TheFlyOutEndsInTheFirstFrameAfter25Seconds)
{
    ASSERT_TRUE(Play(3));
    Finished(3, 90.0f, 100.0f);
    PlayerMode = PlayerLevelEndFlyOut;
    Player::modeTimer = 0.0f;
    Player::localPosition.x = 120.0f;
    for (int i = 0; i < 5; ++i) {
        Step(0.5f);
        EXPECT_EQ(AppState, AppStateId::PlayLevel) << i;
    }
    EXPECT_EQ(Player::modeTimer, 2.5f);
    EXPECT_EQ(Player::localPosition.x, 0.0f); // back over the lane's middle at 100 a second
    Step(0.5f);
    EXPECT_EQ(AppState, AppStateId::DestroyLevel);
    EXPECT_EQ(Player::modeTimer, 0.0f);
    EXPECT_EQ(WorkingPlayerState.level, 4);
    EXPECT_EQ(WorkingPlayerState.startCell, 2);
    EXPECT_EQ(MenuPage, MenuPagePlayer);
    EXPECT_EQ(CurrentProfile().level, 4);
    EXPECT_EQ(MsgWarning, 0); // 90 of 100
}

// After the tenth level the total decides: above the last hive threshold is the victory.
TEST_F(LevelEnd, TheTenthLevelEndsOnTheVictoryOrTheFailurePage)
{
    ASSERT_TRUE(Play(1));
    const float last = static_cast<float>(HoneyThresholds.threshold[9]);
    ASSERT_GT(last, 100.0f);
    const struct {
        float totalBefore, levelHoney;
        int page;
    } rows[] = {
        {last - 50.0f, 50.0f, MenuPageFailure}, // exactly the threshold
        {last - 50.0f, 51.0f, MenuPageVictory},
        {0.0f, 10.0f, MenuPageFailure},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.levelHoney);
        Finished(10, row.levelHoney, row.totalBefore);
        FinishLevel();
        EXPECT_EQ(MenuPage, row.page);
        EXPECT_EQ(AppState, AppStateId::DestroyLevel);
        EXPECT_EQ(WorkingPlayerState.level, 11);
        EXPECT_EQ(WorkingPlayerState.startCell, 2);
        EXPECT_EQ(WorkingPlayerState.totalHoney, row.totalBefore + row.levelHoney);
        EXPECT_EQ(CurrentProfile().level, 11);
        EXPECT_EQ(MsgWarning, 0); // no warning and no medals after the last level
    }
}

TEST_F(LevelEnd, TheHighestPassedWeaponThresholdSelectsItsWeapon)
{
    ASSERT_TRUE(Play(1));
    ReplaceDataFile("DATA/LevelData/level.ini",
                    "[UPDATE_01_TOTAL]\ncollect=100\n[UPDATE_02_TOTAL]\ncollect=900\n"
                    "[UPDATE_03_TOTAL]\ncollect=300\n[UPDATE_04_TOTAL]\ncollect=5000\n");
    const struct {
        float total;
        int before, after;
    } rows[] = {
        {400, 0, 3},   // 1 and 3 passed, 2 not
        {100, 2, 2},   // none passed: the selection stays
        {101, 4, 1},   {950, 0, 3}, {5001, 0, 4},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.total);
        WorkingPlayerState.totalHoney = row.total;
        WorkingPlayerState.selectedWeapon = row.before;
        UnlockWeapon();
        EXPECT_EQ(WorkingPlayerState.selectedWeapon, row.after);
    }
}

TEST_F(LevelEnd, MedalsAreWonAboveTheirShareAndAnnouncedOnlyTheFirstTime)
{
    ASSERT_TRUE(Play(1));
    const struct {
        int collected, honey, pollinated, flowers, asleep, enemies;
        int awardedBefore; // all three
        int honeyMsg, pollinatorMsg, shotMsg;
        int honeyAward, pollinatorAward, shotAward;
    } rows[] = {
        {96, 100, 20, 20, 10, 10, 0, 1, 1, 1, 1, 1, 1},
        {96, 100, 20, 20, 10, 10, 1, 0, 0, 0, 1, 1, 1}, // won before: the award again, no message
        {95, 100, 19, 20, 9, 10, 0, 0, 0, 0, 0, 0, 0},  // 95 %, 95 % and 90 % are not enough
        {20, 20, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0},      // no flowers, no enemies: no such medal
        {0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.collected << "/" << row.honey << " " << row.pollinated << "/"
                                        << row.flowers << " " << row.asleep << "/" << row.enemies);
        ClearLevelEndMessages();
        LevelStatistics.NumCollecteHoney = row.collected;
        LevelStatistics.NumHoney = row.honey;
        LevelStatistics.NumPollinateFlower = row.pollinated;
        LevelStatistics.NumFlower = row.flowers;
        LevelStatistics.NumSleepEnemy = row.asleep;
        LevelStatistics.NumEnemy = row.enemies;
        PlayerState& s = WorkingPlayerState;
        s.bestHoneyCollectorAwarded = s.bestPollinatorAwarded = s.expertShotAwarded = row.awardedBefore;
        AwardMedals();
        EXPECT_EQ(MsgBestHoneyCollector, row.honeyMsg);
        EXPECT_EQ(MsgBestPollinator, row.pollinatorMsg);
        EXPECT_EQ(MsgExpertShot, row.shotMsg);
        EXPECT_EQ(s.bestHoneyCollectorAwarded, row.awardedBefore | row.honeyAward);
        EXPECT_EQ(s.bestPollinatorAwarded, row.awardedBefore | row.pollinatorAward);
        EXPECT_EQ(s.expertShotAwarded, row.awardedBefore | row.shotAward);
    }
}

TEST_F(LevelEnd, WhenTheHoneyRunsOutWithoutADroidTheBeeBreaksApartAndTheRunFails)
{
    ASSERT_TRUE(Play(1));
    WorkingPlayerState.energy = 0;
    WorkingPlayerState.repairDroids = 0;
    game.RunFrames(1);
    EXPECT_EQ(PlayerMode, PlayerCrash);
    mathx::Vector3 where = PlayerPosition;
    game.RunFrames(1);
    EXPECT_EQ(Player::crashStarted, 1);
    EXPECT_EQ(ScrollSpeed, 0.0f);
    // The pieces start around the bee and fly out along their centres.
    for (const CrashPiece& p : CrashPieces) {
        EXPECT_EQ(p.position.x, where.x + p.centre.x);
        EXPECT_EQ(p.position.z, where.z + p.centre.z);
        EXPECT_GT(p.radius, 0.0f);
    }
    int shadowsBefore = 0;
    for (int used : ShadowSprites::used)
        shadowsBefore += used;

    ASSERT_TRUE(game.RunUntil([] { return AppState != AppStateId::PlayLevel; }, 250));
    EXPECT_GT(Player::modeTimer, CrashSeconds);
    EXPECT_LT(Player::modeTimer, CrashSeconds + 0.05f);
    EXPECT_EQ(AppState, AppStateId::DestroyLevel);
    EXPECT_EQ(MenuPage, MenuPageFailure);
    EXPECT_EQ(PlayerPosition.z, where.z); // left where it broke down
    // Each piece that has come down left one blob shadow where it lies and moves no more.
    int shadows = 0, landed = 0;
    for (int used : ShadowSprites::used)
        shadows += used;
    CrashPiece before[CrashPieceCount];
    std::memcpy(before, CrashPieces, sizeof before);
    for (const CrashPiece& p : CrashPieces)
        landed += p.position.y <= 0.0f ? 1 : 0;
    EXPECT_GT(landed, CrashPieceCount / 2);
    EXPECT_EQ(shadows - shadowsBefore, landed);
    FrameSeconds = 0.02f;
    CrashFrame();
    for (int k = 0; k < CrashPieceCount; ++k)
        if (before[k].position.y <= 0.0f) {
            EXPECT_EQ(std::memcmp(&before[k], &CrashPieces[k], sizeof before[k]), 0) << k;
        }
}

} // namespace
