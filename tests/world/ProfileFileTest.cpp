/*
 * Checks the profile file through its whole life: created with defaults, loaded, repaired, and
 * saved. LoadProfileFile fills the global Profiles and also derives the honey thresholds from
 * level.ini, and SaveProfileFile writes Profiles back as a raw memory image. Loading does not
 * rewrite a file that exists; repairs stay in memory until a save. A failed read falls back to
 * defaults, and the next save sets the unread file aside before replacing it. The last test runs
 * the whole game to see the same steps in its log.
 */
#include "WorldFixture.h"

#include "harness/OrdinaryUser.h"
#include "world/HoneyThresholds.h"

#include <sys/stat.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

namespace {

class ProfileFileTest : public WorldFixture {};

// Gives each test its own default image to alter or compare with, without touching the global
// Profiles.
ProfileFile Defaults()
{
    ProfileFile f;
    FillDefaultProfiles(f);
    return f;
}

TEST_F(ProfileFileTest, FirstRunWritesTheDefaultFile)
{
    EXPECT_EQ(LoadProfileFile(), 1);

    std::string bytes = FileBytes("DATA/profile.dat");
    // The image is 4 bytes for currentPlayer, 40 for ten scores, 160 for ten names of 16, and 2960
    // for twenty player records of 148. A change to this size breaks profile files already on
    // disk.
    ASSERT_EQ(bytes.size(), 3164u);
    EXPECT_EQ(std::memcmp(bytes.data(), &Profiles, sizeof Profiles), 0);
    EXPECT_TRUE(LogHas("profile.dat -  Load DEFAULT profile.dat OK"));

    EXPECT_EQ(Profiles.currentPlayer, 0);
    const char* names[] = {"Clover", "Blossom", "BeeBee", "Honey", "Flower",
                           "Bugzy",  "Meadow",  "Spider", "Drone", "Cell"};
    const int scores[] = {24200, 22000, 18500, 17200, 15500, 14600, 13600, 12500, 10500, 9200};
    for (int i = 0; i < 10; ++i) {
        EXPECT_STREQ(Profiles.highScoreName[i], names[i]);
        EXPECT_EQ(Profiles.highScore[i], scores[i]);
        // Numbers are padded to two digits, from PLAYER-01 to PLAYER-10.
        EXPECT_EQ(Profiles.profile[i].name, "PLAYER-" + std::string(i < 9 ? "0" : "") + std::to_string(i + 1));
        EXPECT_EQ(Profiles.profile[i].level, 0);
        // With the name blanked in a copy, one comparison shows that all other fields of a default
        // profile are zero.
        PlayerState rest = Profiles.profile[i];
        std::memset(rest.name, 0, sizeof rest.name);
        EXPECT_EQ(BytesOf(rest), std::string(sizeof rest, '\0'));
        EXPECT_EQ(BytesOf(Profiles.backup[i]), std::string(sizeof(PlayerState), '\0'));
    }
    // No level.ini: every collect is 100.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(HoneyThresholds.threshold[i], 85 * (i + 1));
    EXPECT_EQ(HoneyThresholds.totalTarget, 100.0f);
    EXPECT_EQ(HiveStageBaseline, 10);

    // The defaults load back as they were written, without a repair.
    ProfileFile first = Profiles;
    LoadProfileFile();
    EXPECT_EQ(BytesOf(Profiles), BytesOf(first));
    EXPECT_TRUE(LogHas("profile.dat -  Load profile.dat OK"));
    EXPECT_EQ(Log().find("Repaired"), std::string::npos);
}

TEST_F(ProfileFileTest, AShortFileLeavesTheRestZero)
{
    ProfileFile source = Defaults();
    source.currentPlayer = 3;
    for (PlayerState& p : source.profile)
        p.level = 4;
    // The cut at 100 bytes falls inside the name table, well before the player records. The levels
    // of 4 set above are therefore lost, and the missing part must read as zero, not as default
    // names.
    dir.Write("DATA/profile.dat", BytesOf(source, 100));

    LoadProfileFile();
    EXPECT_EQ(Profiles.currentPlayer, 3);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Profiles.highScore[i], source.highScore[i]);
    // Bytes 44..99 are the first 56 bytes of the names: three whole names and 8 bytes of the fourth.
    EXPECT_STREQ(Profiles.highScoreName[2], "BeeBee");
    EXPECT_STREQ(Profiles.highScoreName[3], "Honey");
    EXPECT_STREQ(Profiles.highScoreName[4], "");
    for (const PlayerState& p : Profiles.profile) {
        EXPECT_EQ(p.level, 0);
        EXPECT_STREQ(p.name, "");
    }
    EXPECT_EQ(FileBytes("DATA/profile.dat").size(), 100u) << "a file that exists is not rewritten at load";
    EXPECT_EQ(Log().find("Repaired"), std::string::npos);
}

TEST_F(ProfileFileTest, AFileInAnotherLetterCaseIsLoadedNotReplaced)
{
    ProfileFile source = Defaults();
    source.highScore[0] = 777;
    // The fixture's DATA folder is removed, so the profile can be found only by matching both the
    // folder and the file name without regard to case.
    dir.MakeDir("data");
    std::filesystem::remove_all(dir.PathOf("DATA"));
    dir.Write("data/PROFILE.DAT", BytesOf(source));

    LoadProfileFile();
    EXPECT_EQ(Profiles.highScore[0], 777);
    EXPECT_FALSE(dir.Exists("DATA/profile.dat"));
    EXPECT_EQ(Log().find("DEFAULT"), std::string::npos);
}

TEST_F(ProfileFileTest, AnUnreadableFileGivesDefaultsAndIsKept)
{
    // A directory of that name opens but cannot be read.
    dir.MakeDir("DATA/profile.dat");
    // A leftover score in memory shows that the failed load really puts the defaults in place.
    Profiles.highScore[0] = 1;
    LoadProfileFile();
    EXPECT_EQ(BytesOf(Profiles), BytesOf(Defaults()));
    EXPECT_TRUE(LogHas("! Error ! profile.dat -  Load profile.dat failed, DEFAULT used"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.PathOf("DATA/profile.dat")));
}

TEST_F(ProfileFileTest, AFileThatCannotBeReadIsKeptAsideBeforeASaveReplacesIt)
{
    ProfileFile mine = Defaults();
    mine.highScore[0] = 99999;
    mine.profile[4].level = 7;
    const std::string original = BytesOf(mine);
    dir.Write("DATA/profile.dat", original);
    // The first name for a kept file is already taken, so the save has to pick the next one,
    // ending in .1, and leave this one alone.
    dir.Write("DATA/profile.dat.unreadable", "kept at an earlier start");
    harness::OpenToEveryone(dir.Path());
    // Mode 0 does not stop root from reading, so the load below runs as an ordinary user. The
    // block ends that role before the checks and the save.
    ASSERT_EQ(::chmod(dir.PathOf("DATA/profile.dat").c_str(), 0), 0);
    {
        harness::AsOrdinaryUser user;
        ASSERT_TRUE(user.Active());
        LoadProfileFile();
    }
    // Profiles now holds defaults although the player's real data is still on disk. A save that
    // simply replaced the file would destroy it.
    EXPECT_EQ(BytesOf(Profiles), BytesOf(Defaults()));
    EXPECT_TRUE(LogHas("! Error ! profile.dat -  Load profile.dat failed, DEFAULT used"));

    SaveProfileFile();
    ::chmod(dir.PathOf("DATA/profile.dat.unreadable.1").c_str(), 0644);
    // The kept file holds the original bytes, including the score of 99999 that was never loaded.
    EXPECT_TRUE(FileBytes("DATA/profile.dat.unreadable.1") == original);
    EXPECT_EQ(FileBytes("DATA/profile.dat.unreadable"), "kept at an earlier start");
    EXPECT_EQ(FileBytes("DATA/profile.dat"), BytesOf(Defaults()));
    EXPECT_TRUE(LogHas("DATA/profile.dat -  Unreadable file kept as DATA/profile.dat.unreadable.1"));

    // Once kept, later saves replace the new file as usual.
    SaveProfileFile();
    // The file now in place was written by the game itself, so a second save must not set it aside
    // again.
    EXPECT_FALSE(dir.Exists("DATA/profile.dat.unreadable.2"));
    EXPECT_EQ(FileBytes("DATA/profile.dat"), BytesOf(Defaults()));
}

TEST_F(ProfileFileTest, MissingDataFolderIsLoggedAndPlayGoesOnWithDefaults)
{
    std::filesystem::remove_all(dir.PathOf("DATA"));
    LoadProfileFile();
    EXPECT_EQ(BytesOf(Profiles), BytesOf(Defaults()));
    // Without the folder the defaults are still loaded and logged as OK; the failed write is a
    // separate error line.
    EXPECT_TRUE(LogHas("profile.dat -  Load DEFAULT profile.dat OK"));
    EXPECT_TRUE(LogHas("! Error ! profile.dat -  Write DEFAULT profile.dat failed"));
}

// One kind of damage: damage alters a default image before it is written to disk, and check looks
// at the repaired result after the load.
struct Damage {
    const char* what; // the repair's log text after "Repaired "
    std::function<void(ProfileFile&)> damage;
    std::function<void(const ProfileFile&)> check;
};

TEST_F(ProfileFileTest, DamagedFilesAreMadeSafeAndEachRepairIsLogged)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Repairs follow the kind of field. Upgrade levels and the weapon move to the nearest bound,
    // so armourLevel 9 becomes 3 and gaussGunLevel -2 becomes 0. A bad player index or game level
    // becomes 0, a bad start cell 2, and a bad beeVariant 1. Honey amounts that are negative or
    // not finite become 0, and names without a terminator are cut to 15 characters.
    const std::vector<Damage> cases = {
        {"currentPlayer", [](ProfileFile& f) { f.currentPlayer = 1 << 30; },
         [](const ProfileFile& f) { EXPECT_EQ(f.currentPlayer, 0); }},
        {"currentPlayer", [](ProfileFile& f) { f.currentPlayer = -1; },
         [](const ProfileFile& f) { EXPECT_EQ(f.currentPlayer, 0); }},
        {"profile 0 name", [](ProfileFile& f) { std::memset(f.profile[0].name, 'A', 16); },
         [](const ProfileFile& f) { EXPECT_STREQ(f.profile[0].name, "AAAAAAAAAAAAAAA"); }},
        {"high-score name 9", [](ProfileFile& f) { std::memset(f.highScoreName[9], 'Z', 16); },
         [](const ProfileFile& f) { EXPECT_EQ(std::strlen(f.highScoreName[9]), 15u); }},
        {"backup 9 name", [](ProfileFile& f) { std::memset(f.backup[9].name, 'B', 16); },
         [](const ProfileFile& f) { EXPECT_EQ(f.backup[9].name[15], '\0'); }},
        {"profile 2 level", [](ProfileFile& f) { f.profile[2].level = 12; },
         [](const ProfileFile& f) { EXPECT_EQ(f.profile[2].level, 0); }},
        {"backup 1 level", [](ProfileFile& f) { f.backup[1].level = -7; },
         [](const ProfileFile& f) { EXPECT_EQ(f.backup[1].level, 0); }},
        {"profile 3 totalHoney", [nan](ProfileFile& f) { f.profile[3].level = 2; f.profile[3].beeVariant = 1; f.profile[3].totalHoney = nan; },
         [](const ProfileFile& f) { EXPECT_EQ(f.profile[3].totalHoney, 0.0f); }},
        {"profile 3 levelHoney", [inf](ProfileFile& f) { f.profile[3].levelHoney = -inf; },
         [](const ProfileFile& f) { EXPECT_EQ(f.profile[3].levelHoney, 0.0f); }},
        {"profile 4 honeyCapacity", [](ProfileFile& f) { f.profile[4].honeyCapacity = -5.0f; },
         [](const ProfileFile& f) { EXPECT_EQ(f.profile[4].honeyCapacity, 0.0f); }},
        {"profile 5 armourLevel", [](ProfileFile& f) { f.profile[5].armourLevel = 9; },
         [](const ProfileFile& f) { EXPECT_EQ(f.profile[5].armourLevel, 3); }},
        {"profile 5 gaussGunLevel", [](ProfileFile& f) { f.profile[5].gaussGunLevel = -2; },
         [](const ProfileFile& f) { EXPECT_EQ(f.profile[5].gaussGunLevel, 0); }},
        {"profile 5 machineGunLevel", [](ProfileFile& f) { f.profile[5].machineGunLevel = 5; },
         [](const ProfileFile& f) { EXPECT_EQ(f.profile[5].machineGunLevel, 4); }},
        {"profile 5 cartridgeClipLevel", [](ProfileFile& f) { f.profile[5].cartridgeClipLevel = 1000; },
         [](const ProfileFile& f) { EXPECT_EQ(f.profile[5].cartridgeClipLevel, 3); }},
        {"profile 5 rocketSystemLevel", [](ProfileFile& f) { f.profile[5].rocketSystemLevel = 4; },
         [](const ProfileFile& f) { EXPECT_EQ(f.profile[5].rocketSystemLevel, 3); }},
        {"profile 6 selectedWeapon", [](ProfileFile& f) { f.profile[6].selectedWeapon = 1 << 20; },
         [](const ProfileFile& f) { EXPECT_EQ(f.profile[6].selectedWeapon, 4); }},
        {"profile 7 hintsEnabled", [](ProfileFile& f) { f.profile[7].hintsEnabled = 7; },
         [](const ProfileFile& f) { EXPECT_EQ(f.profile[7].hintsEnabled, 1); }},
        {"profile 7 hintPending 6", [](ProfileFile& f) { f.profile[7].hintPending[6] = -1; },
         [](const ProfileFile& f) { EXPECT_EQ(f.profile[7].hintPending[6], 0); }},
        {"profile 8 beeVariant", [](ProfileFile& f) { f.profile[8].level = 5; f.profile[8].beeVariant = 3; },
         [](const ProfileFile& f) { EXPECT_EQ(f.profile[8].beeVariant, 1); }},
        {"profile 8 startCell", [](ProfileFile& f) { f.profile[8].startCell = 220; },
         [](const ProfileFile& f) { EXPECT_EQ(f.profile[8].startCell, 2); }},
        {"backup 8 savedStartCell", [](ProfileFile& f) { f.backup[8].savedStartCell = -1; },
         [](const ProfileFile& f) { EXPECT_EQ(f.backup[8].savedStartCell, 2); }},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.what);
        ProfileFile source = Defaults();
        c.damage(source);
        std::string bytes = BytesOf(source);
        dir.Write("DATA/profile.dat", bytes);
        // Opening the log again starts it empty, so a repair line from an earlier case cannot
        // satisfy this one. Two cases expect the same currentPlayer text.
        ASSERT_EQ(LogFile::Open("LogFile.txt"), 1);

        LoadProfileFile();
        c.check(Profiles);
        EXPECT_TRUE(LogHas(std::string("! Error ! profile.dat -  Repaired ") + c.what)) << Log();
        // The repaired records are usable by the record moves.
        StartLevelState();
        FreshGameState();
        // Both moves handle the name, so a missing terminator would show here as a length of 16 or
        // more.
        EXPECT_LT(std::strlen(WorkingPlayerState.name), 16u);
        EXPECT_EQ(FileBytes("DATA/profile.dat"), bytes) << "the load does not rewrite the file";
    }
}

TEST_F(ProfileFileTest, SaveWritesTheImageAndAFailedSaveKeepsTheOldFile)
{
    LoadProfileFile();
    Profiles.highScore[0] = 31337;
    EXPECT_EQ(SaveProfileFile(), 1);
    EXPECT_TRUE(LogHas("profile.dat -  Save  profile.dat OK"));
    std::string saved = FileBytes("DATA/profile.dat");
    EXPECT_EQ(saved, BytesOf(Profiles));

    // The failure comes at the start, partway, and at 3163, one byte short of the full 3164. Even
    // the last must not replace the old file.
    for (long failAfter : {0L, 100L, 3163L}) {
        SCOPED_TRACE(failAfter);
        ASSERT_EQ(LogFile::Open("LogFile.txt"), 1);
        // The score differs from the saved 31337, so equal bytes below prove that the old file was
        // kept.
        Profiles.highScore[0] = 1;
        plat::SetAtomicWriteFailureAfter(failAfter);
        SaveProfileFile();
        EXPECT_EQ(FileBytes("DATA/profile.dat"), saved);
        EXPECT_FALSE(LogHas("profile.dat -  Save  profile.dat OK"));
        EXPECT_TRUE(LogHas("! Error ! profile.dat -  Save  profile.dat failed, previous file kept"));
        // The three entries are the LevelData and Enemy folders and profile.dat.
        EXPECT_EQ(EntriesOf("DATA").size(), 3u) << "no temporary file is left beside the profile";
    }
}

TEST_F(ProfileFileTest, LoadSetsOnlyReserved1OfTheWorkingCopy)
{
    ProfileFile source = Defaults();
    source.currentPlayer = 6;
    source.profile[6].reserved1 = 42;
    // Kills are set in the slot to show that they do not reach the working copy, which is filled
    // when a level starts.
    source.profile[6].kills = 9;
    dir.Write("DATA/profile.dat", BytesOf(source));
    LoadProfileFile();
    PlayerState expected{};
    expected.reserved1 = 42;
    EXPECT_EQ(BytesOf(WorkingPlayerState), BytesOf(expected));
}

TEST_F(ProfileFileTest, ThresholdsAndHiveStagesFromLevelIni)
{
    struct Case {
        const char* ini;
        std::vector<int> thresholds;
        float totalTarget;
    };
    // Each threshold adds 85 percent of its level's collect, rounded down, to the one before. With
    // 333 for level 3 the sum is 170 + 283 = 453, and with 7 for level 5 it is 538 + 5 = 543. A
    // missing entry counts as 100 and text that is not a number as 0.
    const Case cases[] = {
        {"", {85, 170, 255, 340, 425, 510, 595, 680, 765, 850}, 100.0f},
        {"[LEVEL_01]\ncollect=0\n[TOTAL_HONEY]\ncollect=5000\n",
         {0, 85, 170, 255, 340, 425, 510, 595, 680, 765}, 5000.0f},
        {"[LEVEL_03]\ncollect=333\n[level_05]\nCOLLECT = 7\n",
         {85, 170, 453, 538, 543, 628, 713, 798, 883, 968}, 100.0f},
        {"[LEVEL_02]\ncollect=abc\n", {85, 85, 170, 255, 340, 425, 510, 595, 680, 765}, 100.0f},
        // Out-of-range values are held to 0..10,000,000 so the sums cannot overflow.
        {"[LEVEL_01]\ncollect=-500\n"
         "[LEVEL_02]\ncollect=99999999999\n[LEVEL_03]\ncollect=2147483647\n[LEVEL_04]\ncollect=10000000\n"
         "[LEVEL_05]\ncollect=2147483647\n[LEVEL_06]\ncollect=2147483647\n[LEVEL_07]\ncollect=2147483647\n"
         "[LEVEL_08]\ncollect=2147483647\n[LEVEL_09]\ncollect=2147483647\n[LEVEL_10]\ncollect=2147483647\n",
         {0, 8500000, 17000000, 25500000, 34000000, 42500000, 51000000, 59500000, 68000000, 76500000}, 100.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        if (*c.ini)
            dir.Write("DATA/LevelData/level.ini", c.ini);
        else
            std::filesystem::remove(dir.PathOf("DATA/LevelData/level.ini"));
        // Ini contents are cached, so without this the load could still use the previous case's
        // values.
        plat::ClearProfileCache();
        LoadProfileFile();
        EXPECT_EQ(std::vector<int>(HoneyThresholds.threshold, HoneyThresholds.threshold + 10), c.thresholds);
        EXPECT_EQ(HoneyThresholds.totalTarget, c.totalTarget);
    }

    // Stages count the leading thresholds strictly below the honey.
    dir.Write("DATA/LevelData/level.ini", "[LEVEL_01]\ncollect=0\n");
    plat::ClearProfileCache();
    LoadProfileFile();
    EXPECT_EQ(HiveStage(0.0f), 0);
    EXPECT_EQ(HiveStage(0.5f), 1);
    EXPECT_EQ(HiveStage(85.0f), 1);
    EXPECT_EQ(HiveStage(85.5f), 2);
    // 765 equals the tenth threshold and is not above it, so only the nine before it count.
    EXPECT_EQ(HiveStage(765.0f), 9);
    EXPECT_EQ(HiveStage(1e9f), 10);
    // Comparisons with NaN are false, so no threshold counts as passed.
    EXPECT_EQ(HiveStage(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(ProfileFileFromBytes, KeepsShortFileZeroFillAndCountsRepairs)
{
    ProfileFile f;
    // No bytes at all is the shortest file: the image is all zero and nothing needs repair.
    EXPECT_EQ(ProfileFileFromBytes(nullptr, 0, f), 0);
    EXPECT_EQ(BytesOf(f), std::string(sizeof f, '\0'));

    // Bytes of 0xff read as -1 in integers and as NaN in floats, and the buffer is longer than the
    // 3164-byte image.
    std::string junk(5000, '\xff');
    std::vector<std::string> repairs;
    EXPECT_GT(ProfileFileFromBytes(junk.data(), junk.size(), f, &repairs), 0);
    EXPECT_EQ(f.currentPlayer, 0);
    EXPECT_EQ(f.profile[0].level, 0); // -1 is out of range
    EXPECT_EQ(f.highScore[0], -1);    // scores are shown as they are
    EXPECT_FALSE(repairs.empty());
}

} // namespace

#include "harness/GameHarness.h"

namespace {

// The default profile must be logged before the save, which shows that the file is created at
// start and written again on the way out.
TEST(ProfileFileInGame, TheGameCreatesTheProfileAtStartAndSavesItAtExit)
{
    harness::GameHarness game;
    ASSERT_TRUE(game.Start());
    game.RunFrames(2);
    EXPECT_EQ(game.Finish(), 0);
    EXPECT_EQ(game.ReadFile("DATA/profile.dat").size(), 3164u);
    std::string log = game.Log();
    size_t created = log.find("profile.dat -  Load DEFAULT profile.dat OK\n");
    size_t saved = log.find("profile.dat -  Save  profile.dat OK\n");
    EXPECT_NE(created, std::string::npos) << log;
    EXPECT_NE(saved, std::string::npos) << log;
    EXPECT_LT(created, saved);
}

} // namespace
