/*
 * Checks how a player's record moves between WorkingPlayerState, the current player's slot in
 * Profiles, and the backup. Saving and storing copy the working record into the slot, while
 * starting a level copies the slot back out and resets the per-level values. Whole records are
 * compared byte by byte, so a field changed by mistake shows up even if no test names it.
 */
#include "WorldFixture.h"

#include <cstring>

namespace {

// Player 4 is current, so a move that used slot 0 would be noticed. The ini file names levels 1
// and 3 only, which leaves level 2 to the default collect.
class PlayerRecordsTest : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        FillDefaultProfiles(Profiles);
        Profiles.currentPlayer = 4;
        dir.Write("DATA/LevelData/level.ini", "[LEVEL_01]\ncollect=120\n[LEVEL_03]\ncollect=250\n");
    }

    PlayerState Playing(int level)
    {
        PlayerState s{};
        std::strcpy(s.name, "Ann");
        s.level = level;
        s.beeVariant = 2;
        s.startCell = 12;
        s.kills = 17;
        s.levelHoney = 33.0f;
        s.totalHoney = 400.0f;
        // No level gives 999, so finding it later means the capacity was not read from the ini
        // file.
        s.honeyCapacity = 999.0f;
        s.selectedWeapon = 2;
        return s;
    }
};

TEST_F(PlayerRecordsTest, SavePlayerStateStampsTheContinuePoint)
{
    WorkingPlayerState = Playing(3);
    WorkingPlayerState.startCell = 37;
    const ProfileFile before = Profiles;
    EXPECT_EQ(SavePlayerState(), 1);
    for (const PlayerState* s : {&WorkingPlayerState, &Profiles.profile[4]}) {
        EXPECT_EQ(s->savedStartCell, 37);
        EXPECT_EQ(s->savedGame, 1);
    }
    EXPECT_EQ(BytesOf(Profiles.profile[4]), BytesOf(WorkingPlayerState));
    ProfileFile others = Profiles;
    // Putting the old slot 4 back lets one comparison cover the rest of the image.
    others.profile[4] = before.profile[4];
    EXPECT_EQ(BytesOf(others), BytesOf(before)) << "nothing else changes";
    EXPECT_TRUE(LogHas("profile.dat -  Save player state OK"));
}

TEST_F(PlayerRecordsTest, StorePlayerStateKeepsTheWorkingCopysSaveFields)
{
    // The working copy and the slot disagree on savedGame. A plain store copies the working value
    // 0, where SavePlayerState would have stamped 1.
    WorkingPlayerState = Playing(3);
    WorkingPlayerState.savedGame = 0;
    WorkingPlayerState.savedStartCell = 5;
    Profiles.profile[4].savedGame = 1;
    StorePlayerState();
    EXPECT_EQ(BytesOf(Profiles.profile[4]), BytesOf(WorkingPlayerState));
    EXPECT_EQ(Profiles.profile[4].savedGame, 0);
    EXPECT_EQ(Profiles.profile[4].savedStartCell, 5);
}

TEST_F(PlayerRecordsTest, RestoreThenStartGivesTheBackedUpRunWithAFreshLevel)
{
    Profiles.profile[4] = Playing(3);
    BackupProfile();
    PlayerState backedUp = Profiles.profile[4];

    // The run goes on and is saved at a checkpoint.
    StartLevelState();
    WorkingPlayerState.kills = 99;
    WorkingPlayerState.levelHoney = 12.0f;
    WorkingPlayerState.startCell = 80;
    SavePlayerState();
    LevelStatistics.NumEnemy = 5;

    // The restore discards the checkpoint just saved: kills return from 99 to 17 and the start
    // cell from 80 to 12. Starting the level then sets the capacity to level 3's 250 and empties
    // levelHoney.
    RestoreProfile();
    StartLevelState();
    PlayerState expected = backedUp;
    expected.honeyCapacity = 250.0f;
    expected.levelHoney = 0.0f;
    EXPECT_EQ(BytesOf(WorkingPlayerState), BytesOf(expected));
    EXPECT_EQ(BytesOf(LevelStatistics), std::string(sizeof LevelStatistics, '\0'));
}

TEST_F(PlayerRecordsTest, StartLevelStateReadsTheCapacityOnlyForPlayableLevels)
{
    struct Case {
        int level;
        float capacity;
    };
    // Level 2 has no section and gets 100. Levels 11 and 0 keep the record's 999, but levelHoney
    // is cleared for them as well.
    for (Case c : {Case{1, 120.0f}, Case{2, 100.0f}, Case{3, 250.0f}, Case{11, 999.0f}, Case{0, 999.0f}}) {
        SCOPED_TRACE(c.level);
        Profiles.profile[4] = Playing(c.level);
        StartLevelState();
        EXPECT_EQ(WorkingPlayerState.honeyCapacity, c.capacity);
        EXPECT_EQ(WorkingPlayerState.levelHoney, 0.0f);
        EXPECT_EQ(WorkingPlayerState.kills, 17);
    }
}

TEST_F(PlayerRecordsTest, FreshGameStateKeepsNameAndStartCell)
{
    // The slot and the working copy hold different names, which shows that the name comes from the
    // slot and the start cell from the working copy.
    std::strcpy(Profiles.profile[4].name, "Beatrix");
    WorkingPlayerState = Playing(7);
    WorkingPlayerState.startCell = 61;
    LevelStatistics.NumFlower = 3;
    FreshGameState();

    PlayerState expected{};
    std::strcpy(expected.name, "Beatrix");
    expected.countersChanged = 1;
    expected.beeVariant = 1;
    expected.level = 1;
    expected.startCell = 61;
    expected.reserved1 = 2;
    expected.savedStartCell = 2;
    expected.energy = 100;
    expected.cartridges = 200;
    expected.rockets = 100;
    expected.reserved2 = 3;
    expected.repairDroids = 3;
    expected.honeyCapacity = 120.0f;
    expected.hintsEnabled = 1;
    for (int32_t& h : expected.hintPending)
        h = 1;
    EXPECT_EQ(BytesOf(WorkingPlayerState), BytesOf(expected));
    EXPECT_EQ(LevelStatistics.NumFlower, 0);
}

} // namespace
