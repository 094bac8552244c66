// What the file layer refuses before reading or writing: anything but a regular file, and a
// whole-file read longer than its kind allows. Every refusal of a file that is there reaches
// the refusal sink, once where a reader would otherwise ask again and again.
#include "harness/OddFiles.h"
#include "harness/TempWorkDir.h"
#include "platform/system/IniFile.h"
#include "platform/system/Paths.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each test runs in its own TempWorkDir and collects refusals as "path: why" strings in the order
// they arrive. The sink and the profile cache are set through free functions and outlive a single
// fixture, so both are reset before and after each test.
class RefusedFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::SetFileRefusalSink([this](const std::string& path, const std::string& why) {
            refused.push_back(path + ": " + why);
        });
        plat::ClearProfileCache();
    }
    void TearDown() override
    {
        // The sink captured this, so it has to go before the fixture does; a later refusal would
        // otherwise call into a destroyed object.
        plat::SetFileRefusalSink({});
        plat::ClearProfileCache();
    }
    harness::TempWorkDir dir;
    std::vector<std::string> refused;
};

} // namespace

TEST_F(RefusedFilesTest, AWholeReadTakesRegularFilesUpToItsLimit)
{
    // 100 and 101 bytes sit on either side of the limit passed below: a file of exactly the limit
    // is still read whole.
    dir.Write("DATA/exact.bin", std::string(100, 'x'));
    dir.Write("DATA/over.bin", std::string(101, 'x'));
    dir.MakeDir("DATA/folder.bin");
    harness::HeldFifo fifo(dir.PathOf("DATA/pipe.bin"));
    ASSERT_TRUE(fifo.Ok());
    fifo.Put("waiting");

    std::string bytes;
    EXPECT_TRUE(plat::ReadWholeFile("data/EXACT.bin", bytes, 100));
    EXPECT_EQ(bytes, std::string(100, 'x'));
    struct Case {
        const char* path;
        const char* why; // nullptr: not there, nothing to report
    } cases[] = {
        {"DATA/over.bin", "longer than 100 bytes"},
        {"DATA/folder.bin", "not a regular file"},
        {"DATA/pipe.bin", "not a regular file"},
        {"DATA/missing.bin", nullptr},
    };
    for (const Case& c : cases) {
        refused.clear();
        // Filled beforehand so that a refused read must empty the string, not merely leave it
        // alone.
        bytes = "stale";
        EXPECT_FALSE(plat::ReadWholeFile(c.path, bytes, 100)) << c.path;
        EXPECT_EQ(bytes, "") << c.path;
        // One call gives at most one report, with the path as the caller spelled it.
        EXPECT_EQ(refused, c.why ? std::vector<std::string>{std::string(c.path) + ": " + c.why}
                                 : std::vector<std::string>{})
            << c.path;
    }
    EXPECT_EQ(fifo.Pending(), "waiting") << "nothing was read from the FIFO";
}

TEST_F(RefusedFilesTest, NoOpenForWritingGoesIntoAFifo)
{
    harness::HeldFifo fifo(dir.PathOf("pipe"));
    ASSERT_TRUE(fifo.Ok());
    for (const char* mode : {"w", "a", "wb", "r+"}) {
        EXPECT_EQ(plat::OpenFile("pipe", mode), nullptr) << mode;
    }
    EXPECT_EQ(fifo.Pending(), "");
    // A refused open must leave the node itself as it was, neither replaced by a regular file nor
    // removed.
    EXPECT_TRUE(harness::IsNodeOf(harness::NodeKind::Fifo, dir.PathOf("pipe")));
}

TEST_F(RefusedFilesTest, AnIniFileThatIsNoFileOrTooLongGivesTheDefaultsAndIsReportedOnce)
{
    dir.MakeDir("DATA/Enemy");
    harness::HeldFifo fifo(dir.PathOf("DATA/Enemy/Enemy.ini"));
    ASSERT_TRUE(fifo.Ok());
    fifo.Put("[BOSS_01]\nhave=5\n");
    // The wanted key comes first and is well formed, so a reader that merely stopped at the limit
    // would return 3. The 24 bytes ahead of the filler bring the file to 1048600, over the limit
    // of 1048576.
    ASSERT_TRUE(dir.Write("DATA/Player/Shot.ini", "[PL_MAIN_GUN_01]\ngive=3\n" + std::string(1 << 20, ';')));
    char buffer[32];
    for (int round = 0; round < 3; ++round) {
        plat::ReadProfileString("DATA/Enemy/Enemy.ini", "BOSS_01", "have", "1", buffer, sizeof buffer);
        EXPECT_STREQ(buffer, "1");
        plat::ReadProfileString("DATA/Player/Shot.ini", "PL_MAIN_GUN_01", "give", "1", buffer, sizeof buffer);
        EXPECT_STREQ(buffer, "1");
    }
    // Six reads, two reports, in the order the files were first asked for.
    EXPECT_EQ(refused, (std::vector<std::string>{"DATA/Enemy/Enemy.ini: not a regular file",
                                                 "DATA/Player/Shot.ini: longer than 1048576 bytes"}));
    EXPECT_EQ(fifo.Pending(), "[BOSS_01]\nhave=5\n");

    // Mended, each is read again.
    ASSERT_TRUE(dir.Write("DATA/Player/Shot.ini", "[PL_MAIN_GUN_01]\ngive=3\n"));
    // The cache is not cleared here: the reader has to notice by itself that the file has changed
    // since it was refused.
    plat::ReadProfileString("DATA/Player/Shot.ini", "PL_MAIN_GUN_01", "give", "1", buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "3");
}
