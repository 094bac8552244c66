// The player's records when their files are damaged, unreadable or no files at all: what is
// kept, what the player is told, and that nothing waits on a FIFO.
#include "WorldFixture.h"

#include "harness/OddFiles.h"
#include "harness/OrdinaryUser.h"
#include "world/CellGrid.h"

#include <sys/stat.h>

#include <cstring>

namespace {

class OddSavedFilesTest : public WorldFixture {
protected:
    // Built apart from the global Profiles, so that what a load leaves there can be compared byte
    // for byte.
    static ProfileFile Defaults()
    {
        ProfileFile f;
        FillDefaultProfiles(f);
        return f;
    }
};

TEST_F(OddSavedFilesTest, ARepairedProfileIsKeptAsideOnceAndThePlayerTold)
{
    ProfileFile damaged = Defaults();
    // Far beyond any player number, which makes the load treat the file as damaged. The original
    // bytes are taken after this change, because the copy kept aside must hold the damage too.
    damaged.currentPlayer = 1 << 30;
    std::strcpy(damaged.profile[3].name, "Mine");
    const std::string original = BytesOf(damaged);
    dir.Write("DATA/profile.dat", original);
    // With the plain name taken, the copy has to go to the next free one, .damaged.1, and leave
    // this file alone.
    dir.Write("DATA/profile.dat.damaged", "an earlier one");

    testing::internal::CaptureStderr();
    LoadProfileFile();
    // The second save would produce .damaged.2 and a second message if the keeping were not
    // remembered as done.
    SaveProfileFile();
    SaveProfileFile();
    std::string told = testing::internal::GetCapturedStderr();

    EXPECT_EQ(FileBytes("DATA/profile.dat.damaged.1"), original);
    EXPECT_EQ(FileBytes("DATA/profile.dat.damaged"), "an earlier one");
    EXPECT_FALSE(dir.Exists("DATA/profile.dat.damaged.2")) << "kept once, not at every save";
    EXPECT_EQ(FileBytes("DATA/profile.dat"), BytesOf(Profiles));
    EXPECT_EQ(told, "Orvanel: \"DATA/profile.dat\" was damaged; the old copy is kept as "
                    "\"DATA/profile.dat.damaged.1\"\n");
    EXPECT_TRUE(LogHas("DATA/profile.dat -  Damaged file kept as DATA/profile.dat.damaged.1"));
}

TEST_F(OddSavedFilesTest, ASoundProfileIsSavedOverWithNothingKept)
{
    dir.Write("DATA/profile.dat", BytesOf(Defaults()));
    testing::internal::CaptureStderr();
    LoadProfileFile();
    SaveProfileFile();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // The full listing also catches a stray copy or temporary file under a name the test did not
    // foresee.
    EXPECT_EQ(harness::FolderEntries(dir.PathOf("DATA")), (std::vector<std::string>{"Enemy", "LevelData", "profile.dat"}));
}

TEST_F(OddSavedFilesTest, AnUnreadableProfileIsToldOnceOnStderr)
{
    // A folder in place of the file fails as a profile whatever rights the test runs with. Loading
    // twice then shows that the message is not repeated.
    dir.MakeDir("DATA/profile.dat");
    testing::internal::CaptureStderr();
    LoadProfileFile();
    LoadProfileFile();
    std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(told, "Orvanel: could not read \"DATA/profile.dat\" (not a regular file); the defaults are used, "
                    "and nothing is saved over it\n");
    EXPECT_EQ(BytesOf(Profiles), BytesOf(Defaults()));
}

TEST_F(OddSavedFilesTest, AProfileNobodyMayReadIsToldWithItsReason)
{
    dir.Write("DATA/profile.dat", BytesOf(Defaults()));
    // The user switched to below must be able to reach the file, so that the refusal comes from
    // the file's own mode.
    harness::OpenToEveryone(dir.Path());
    ASSERT_EQ(::chmod(dir.PathOf("DATA/profile.dat").c_str(), 0), 0);
    testing::internal::CaptureStderr();
    {
        // Root reads a file whatever its mode, so the load runs as an ordinary user; the scope
        // ends the switch before the results are checked.
        harness::AsOrdinaryUser user;
        ASSERT_TRUE(user.Active());
        LoadProfileFile();
    }
    std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(told, "Orvanel: could not read \"DATA/profile.dat\" (Permission denied); the defaults are used, "
                    "and the file is kept aside at the next save\n");
}

// Both ends held by the test: an old reader could not block on the open, and what it read
// would be gone from the FIFO.
TEST_F(OddSavedFilesTest, AFifoInPlaceOfTheProfileIsRefusedUnread)
{
    harness::HeldFifo fifo(dir.PathOf("DATA/profile.dat"));
    ASSERT_TRUE(fifo.Ok());
    ProfileFile mine = Defaults();
    // Makes the bytes in the FIFO a valid profile that differs from the defaults, so reading it
    // would show in Profiles.
    std::strcpy(mine.profile[0].name, "FromTheFifo");
    fifo.Put(BytesOf(mine));
    LoadProfileFile();
    EXPECT_EQ(BytesOf(Profiles), BytesOf(Defaults()));
    EXPECT_TRUE(LogHas("! Error ! profile.dat -  Load profile.dat failed, DEFAULT used")) << Log();
    // Reading a FIFO uses up its bytes; finding them all still there proves that none were taken.
    EXPECT_EQ(fifo.Pending(), BytesOf(mine));
    SaveProfileFile();
    EXPECT_TRUE(harness::IsNodeOf(harness::NodeKind::Fifo, dir.PathOf("DATA/profile.dat")));
}

// No one at the other end: an open that waited for a writer would never return.
TEST_F(OddSavedFilesTest, NoLoadWaitsOnAFifoWithoutAWriter)
{
    std::vector<int> none;
    // InitCells and SaveLevelData work on the level set here, so it must match the 3 used for the
    // file names.
    WorkingPlayerState.level = 3;
    std::string env, enemy;
    ASSERT_TRUE(LevelData::EnvFileName(3, env));
    ASSERT_TRUE(LevelData::EnemyFileName(3, enemy));
    for (const std::string& name : {std::string(ProfileFileName), env, enemy})
        ASSERT_TRUE(harness::MakeNode(harness::NodeKind::Fifo, dir.PathOf(name), none)) << name;
    LoadProfileFile();
    EXPECT_TRUE(LogHas("! Error ! profile.dat -  Load profile.dat failed, DEFAULT used")) << Log();
    LevelData::InitCells();
    EXPECT_TRUE(LogHas("! Error ! " + env + " -  Load failed, empty level used")) << Log();
    EXPECT_TRUE(LogHas("! Error ! " + enemy + " -  Load failed, empty level used")) << Log();
    // An empty level is all zero bytes, which leaves every entry's used field 0.
    EXPECT_EQ(BytesOf(EnvLevelData[0]), std::string(sizeof(EnvCellRecord), '\0'));
    // Opening a FIFO for writing can wait for a reader just as reading waits for a writer, so the
    // save must return too, and must not put regular files in place of the nodes.
    LevelData::SaveLevelData();
    for (const std::string& name : {env, enemy})
        EXPECT_TRUE(harness::IsNodeOf(harness::NodeKind::Fifo, dir.PathOf(name))) << name;
}

} // namespace
