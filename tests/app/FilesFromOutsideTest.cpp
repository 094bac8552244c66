// Files the game did not write itself: FIFOs, sockets, directories and links where its saves
// and reads expect regular files, a log that meets a full disk, addresses from the ".url"
// files. Everything odd is made inside the test's own temporary folder.
#include "app/LogFile.h"
#include "app/Options.h"
#include "app/SavedFiles.h"
#include "engine/Graphics.h"
#include "harness/GameHarness.h"
#include "harness/LogText.h"
#include "harness/OddFiles.h"
#include "harness/TempWorkDir.h"
#include "platform/system/Launcher.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using harness::HeldFifo;
using harness::NodeKind;

namespace {

// Tests hand the game code relative names such as DATA/save1.dat and inspect the result through
// dir.PathOf, so both must mean the same folder. TearDown runs before the members are destroyed,
// so the log is let go and the descriptors are closed while dir still exists.
class FilesFromOutsideTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir.MakeDir("DATA");
        dir.MakeDir("elsewhere");
    }
    void TearDown() override
    {
        LogFile::Forget();
        for (int fd : keepOpen)
            ::close(fd);
    }
    std::string Log() const
    {
        std::string text;
        dir.Read("LogFile.txt", text);
        return text;
    }
    harness::TempWorkDir dir;
    // Filled by MakeNode and closed only in TearDown, so the descriptors it holds stay open
    // through all of a test's checks.
    std::vector<int> keepOpen;
};

} // namespace

TEST_F(FilesFromOutsideTest, ASaveNeverWritesNorReplacesWhatIsNotARegularFile)
{
    ASSERT_EQ(LogFile::Open("LogFile.txt"), 1);
    int n = 0;
    // Eight cases, numbered by n so that none meets an earlier one's node: save1 is the FIFO
    // itself, save2 a link to a FIFO, and so on to save8, a link to a link loop.
    for (NodeKind kind : {NodeKind::Fifo, NodeKind::Directory, NodeKind::Socket, NodeKind::LinkLoop}) {
        for (bool throughLink : {false, true}) {
            std::string name = "DATA/save" + std::to_string(++n) + ".dat";
            // For the linked cases the node lies outside DATA, which then holds just the link.
            std::string node = throughLink ? dir.PathOf("elsewhere/node" + std::to_string(n)) : dir.PathOf(name);
            ASSERT_TRUE(harness::MakeNode(kind, node, keepOpen)) << node;
            if (throughLink)
                fs::create_symlink(node, dir.PathOf(name));
            // Taken anew for each case, after its node and link are made, because the earlier
            // cases' entries are still in DATA. The same listing afterwards shows that no
            // temporary file was left there.
            std::vector<std::string> before = harness::FolderEntries(dir.PathOf("DATA"));

            testing::internal::CaptureStderr();
            bool saved = SaveWholeFile(name, "new bytes", 9);
            SaveWholeFile(name, "new bytes", 9); // told once
            std::string told = testing::internal::GetCapturedStderr();

            std::string what = std::string(harness::NodeKindName(kind)) + (throughLink ? " through a link" : "");
            EXPECT_FALSE(saved) << what;
            // Checks the node and not the name in DATA, so a save that followed the link and
            // replaced its target would fail here.
            EXPECT_TRUE(harness::IsNodeOf(kind, node)) << what;
            EXPECT_EQ(harness::FolderEntries(dir.PathOf("DATA")), before) << what << ": nothing made or left beside it";
            const std::string line = "Orvanel: could not save \"" + name + "\" (not a regular file)\n";
            // The whole captured text is compared, so a second line from the repeated save would
            // fail the case.
            EXPECT_EQ(told, line) << what;
        }
    }
}

TEST_F(FilesFromOutsideTest, ADirectoryInPlaceOfTheOptionsIsAFailedLoad)
{
    ASSERT_EQ(LogFile::Open("LogFile.txt"), 1);
    dir.MakeDir("DATA/options.dat");
    testing::internal::CaptureStderr();
    Graphics::LoadOptions();
    // The save meets the same directory, which must still be there afterwards.
    Graphics::SaveOptions();
    std::string told = testing::internal::GetCapturedStderr();
    // The failed load leaves these values in GameOptions: volumes 20 and 10, video mode 5, light
    // quality 1, full screen 1.
    EXPECT_EQ(GameOptions.soundVolume, 20);
    EXPECT_EQ(GameOptions.musicVolume, 10);
    EXPECT_EQ(GameOptions.videoMode, 5);
    EXPECT_EQ(GameOptions.lightQuality, 1);
    EXPECT_EQ(GameOptions.fullScreen, 1);
    std::string log = Log();
    EXPECT_NE(log.find("! Error ! Load OPTIONS -  options.dat cannot be read\n"), std::string::npos) << log;
    EXPECT_EQ(log.find(" Load Options OK"), std::string::npos) << log;
    EXPECT_TRUE(fs::is_directory(dir.PathOf("DATA/options.dat")));
    // A search, not an equality as for the saves above, because the capture also covers
    // SaveOptions, which may report its own refusal.
    EXPECT_NE(told.find("could not read \"DATA/options.dat\" (not a regular file)"), std::string::npos) << told;
}

TEST_F(FilesFromOutsideTest, AFifoInPlaceOfTheOptionsIsRefusedUnread)
{
    ASSERT_EQ(LogFile::Open("LogFile.txt"), 1);
    HeldFifo fifo(dir.PathOf("DATA/options.dat"));
    ASSERT_TRUE(fifo.Ok());
    Options odd{};
    // Values unlike those a failed load leaves (77 against 20, mode 2 against 5), so options taken
    // from the FIFO would show.
    odd.soundVolume = 77;
    odd.videoMode = 2;
    odd.fullScreen = 0;
    fifo.Put(std::string(reinterpret_cast<const char*>(&odd), sizeof odd));
    Graphics::LoadOptions();
    EXPECT_EQ(GameOptions.soundVolume, 20);
    EXPECT_EQ(GameOptions.videoMode, 5);
    // The full size still waiting in the pipe shows that not even a part was read before the
    // refusal.
    EXPECT_EQ(fifo.Pending().size(), sizeof odd) << "the FIFO was read";
    EXPECT_TRUE(harness::IsNodeOf(NodeKind::Fifo, dir.PathOf("DATA/options.dat")));
}

TEST_F(FilesFromOutsideTest, TheLogIsNeverOpenedThroughAFifoOrOntoADirectory)
{
    HeldFifo fifo(dir.PathOf("elsewhere/pipe"));
    ASSERT_TRUE(fifo.Ok());
    fs::create_symlink(dir.PathOf("elsewhere/pipe"), dir.PathOf("LogFile.txt"));
    testing::internal::CaptureStderr();
    EXPECT_EQ(LogFile::Open("LogFile.txt"), 0);
    // A write after the failed open must not reach the pipe either; Pending below has to be empty.
    LogFile::Write("a line", " ");
    std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(fifo.Pending(), "");
    EXPECT_NE(told.find("could not write the log \"LogFile.txt\" (not a regular file)"), std::string::npos) << told;

    dir.MakeDir("LogDir.txt");
    EXPECT_EQ(LogFile::Open("LogDir.txt"), 0);
    EXPECT_TRUE(fs::is_empty(dir.PathOf("LogDir.txt")));
}

TEST_F(FilesFromOutsideTest, TheLogSaysOnceWhenTheDiskStopsIt)
{
    ASSERT_EQ(LogFile::Open("LogFile.txt"), 1);
    LogFile::Write("before", " ");
    // A file size limit fails the writes as a full disk does.
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default this signal ends the process. Ignored, it lets the write fail with an error
    // instead, whose text is the "File too large" expected below.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = old;
    // Leaves 8 bytes, fewer than either of the next two lines needs. Only the soft limit changes,
    // so the old one can be put back without privileges.
    tight.rlim_cur = static_cast<rlim_t>(fs::file_size(dir.PathOf("LogFile.txt")) + 8);
    // Stderr into a pipe: a capture into a file would meet the limit too.
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    std::fflush(stderr);
    int savedStderr = ::dup(2);
    ::dup2(pipeEnds[1], 2);
    // The limit holds for the whole process, so it is set last and lifted straight after the two
    // writes.
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
    LogFile::Write("a line longer than what is left", " ");
    LogFile::Write("another line that does not fit", " ");
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    std::fflush(stderr);
    ::dup2(savedStderr, 2);
    ::close(savedStderr);
    ::close(pipeEnds[1]);
    std::string told;
    char buffer[4096];
    // The loop ends when read returns 0, which needs every write end closed: descriptor 2 is
    // pointed back at the old stderr and pipeEnds[1] is closed first, or the read would wait
    // forever.
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        told.append(buffer, static_cast<size_t>(n));
    ::close(pipeEnds[0]);
    const std::string line = "Orvanel: the log \"LogFile.txt\" could not be written further (File too large)\n";
    EXPECT_EQ(told, line);
}

TEST_F(FilesFromOutsideTest, AWebAddressHoldsOnlyWhatAUrlMayHoldAndARefusalIsLogged)
{
    ASSERT_EQ(LogFile::Open("LogFile.txt"), 1);
    std::vector<std::vector<std::string>> launched;
    // The sink records launches in a local vector by reference, so it has to be taken out again
    // before the test returns.
    plat::SetLaunchSink([&](const std::vector<std::string>& argv) { launched.push_back(argv); });
    struct Case {
        const char* url;
        bool accepted;
    } cases[] = {
        {"https://example.org/a_b-c.d~e/f?g=h&i=j;k#top", true},
        {"http://example.org/%7Euser/(x)*+,!$'@[::1]:80", true},
        {"https://x.org/`id`", false},
        {"https://x.org/a|b", false},
        {"https://x.org/\"q\"", false},
        {"https://x.org/<a>", false},
        {"https://x.org/a\\b", false},
        {"https://x.org/{a}^", false},
        {"https://x.org/%zz", false},
        {"https://x.org/%4", false},
        {"https://x.org/\x80", false},
    };
    // Two addresses pass and nine are refused: shell and markup characters, a backslash, braces,
    // an escape without hex digits (%zz), one cut short (%4) and a byte above ASCII.
    for (const Case& c : cases) {
        launched.clear();
        dir.Write("play.url", std::string("[InternetShortcut]\nURL=") + c.url + "\n");
        EXPECT_EQ(plat::OpenUrlFile("play.url"), c.accepted) << c.url;
        EXPECT_EQ(launched.size(), c.accepted ? 1u : 0u) << c.url;
    }
    plat::SetLaunchSink({});
    std::string log = Log();
    // Every refusal is logged, though all nine come from the same file name; a refused save is
    // told once per name.
    EXPECT_EQ(harness::Occurrences(log, "! Error ! play.url -  Refused: "), 9u) << log;
}

TEST_F(FilesFromOutsideTest, TheStartRemovesItsOwnLeftoverTemporariesOnly)
{
    harness::GameHarness game;
    // The harness has a folder of its own, so the files are planted there and not in the fixture's
    // dir. They must exist before Start, which does the removing.
    harness::TempWorkDir& d = game.Dir();
    d.MakeDir("DATA/LevelData");
    d.MakeDir("DATA/Enemy");
    // A leftover is a dot, the name of a saved file, a dot and six letters or digits, as in
    // .profile.dat.Ab12Cd.
    const std::vector<std::string> leftovers = {
        "DATA/.profile.dat.Ab12Cd", "DATA/.options.dat.XXXXXX", "DATA/LevelData/.EnvLevData_01.dat.q1w2e3",
        "DATA/Enemy/.EneLevData_19.dat.000000"};
    // Each name misses that shape in one point: an ending of eight or ten characters, a hyphen in
    // it, a name that is not a save's (other.dat, EnvLevData_20.dat), or no leading dot.
    const std::vector<std::string> others = {
        "DATA/.profile.dat.toolong1",  "DATA/.profile.dat.ab-12c", "DATA/.other.dat.abcdef",
        "DATA/profile.dat.Ab12Cd",     "DATA/.profile.dat.unreadable",
        "DATA/LevelData/.EnvLevData_20.dat.q1w2e3"};
    for (const std::string& name : leftovers)
        ASSERT_TRUE(d.Write(name, "half"));
    for (const std::string& name : others)
        ASSERT_TRUE(d.Write(name, "keep"));
    // A leftover name that is a folder is nothing a save of ours made.
    d.MakeDir("DATA/.profile.dat.Zz9Zz9");
    ASSERT_TRUE(game.Start());
    for (const std::string& name : leftovers)
        EXPECT_FALSE(d.Exists(name)) << name;
    for (const std::string& name : others)
        EXPECT_TRUE(d.Exists(name)) << name;
    EXPECT_TRUE(d.Exists("DATA/.profile.dat.Zz9Zz9"));
}
