// The program itself, started headless the way a player starts it, and ended by a signal.
#include "app/Options.h"
#include "harness/OrdinaryUser.h"
#include "harness/TempWorkDir.h"

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

using harness::TempWorkDir;

namespace {

// The program allows one running copy per user. Other test runs of the same user on this
// machine must not count: as root, these tests get a network namespace of their own, where
// the copy's guard (an abstract socket) is seen only by the programs started here.
[[maybe_unused]] const bool g_ownGuardNamespace = ::geteuid() == 0 && ::unshare(CLONE_NEWNET) == 0;

// How one copy of the program is started; the defaults run the built program as the current user,
// with standard error shared with the tests.
struct Launch {
    bool ordinaryUser = false;  // as "nobody" when the tests run as root
    std::string stderrPath;     // where its standard error goes (empty: inherited)
    std::string exe = ORVANEL_EXE;
};

// Forks and execs the program with dir as its working directory, and returns the child's pid, or
// -1 when the fork fails. The child never comes back into the test code: a set-up step that fails
// ends it with 126 (user change) or 127 (anything else), which WaitForExit then reports. The
// caller has to reap the pid, through WaitForExit or Stop.
pid_t StartProgram(const std::string& dir, const Launch& how = {})
{
    pid_t pid = ::fork();
    if (pid == 0) {
        // Opened before the user and the directory change: the file may lie where the ordinary
        // user cannot write, and a relative path still means the tests' own directory.
        if (!how.stderrPath.empty()) {
            int fd = ::open(how.stderrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd < 0 || ::dup2(fd, 2) < 0)
                ::_exit(127);
        }
        // The user id goes last, since without root the process could no longer change its groups.
        // When the tests don't run as root the flag changes nothing.
        if (how.ordinaryUser && ::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(harness::kNobody) != 0 || ::setuid(harness::kNobody) != 0))
            ::_exit(126);
        // Entered with the rights of the final user, so a folder closed to that user ends the
        // child here with 127.
        if (::chdir(dir.c_str()) != 0)
            ::_exit(127);
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::execl(how.exe.c_str(), how.exe.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return pid;
}

// The exit code, or -1 when it has not ended within the time.
int WaitForExit(pid_t pid, double seconds)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        // Polled without blocking, so that a program that hangs costs only the given time. After
        // -1 the child is still to be reaped, and the callers pass it to Stop.
        pid_t r = ::waitpid(pid, &status, WNOHANG);
        // A death by signal becomes 128 plus its number, as in a shell: SIGTERM (15) gives 143 and
        // cannot be taken for a clean 0.
        if (r == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
}

// Reads the whole file again every 20 ms until the text is somewhere in it. A file that cannot be
// read yet counts as "not yet", so the wait may begin before the program has created it.
bool WaitForText(const TempWorkDir& dir, const std::string& file, const std::string& text, double seconds)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    std::string content;
    while (std::chrono::steady_clock::now() < deadline) {
        if (dir.Read(file, content) && content.find(text) != std::string::npos)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// The text may be just part of a line: "Init D3DDevice and window - OK" also finds the line that
// goes on with " -  ".
bool WaitForLogLine(const TempWorkDir& dir, const std::string& line, double seconds)
{
    return WaitForText(dir, "LogFile.txt", line, seconds);
}

void Stop(pid_t pid)
{
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

// "<head>H.M.S - D.M.Y" with plain decimal numbers, as the log writes its dates.
bool IsDatedLine(const std::string& line, const std::string& head)
{
    if (line.rfind(head, 0) != 0)
        return false;
    int v[6];
    if (std::sscanf(line.c_str() + head.size(), "%d.%d.%d - %d.%d.%d", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]) != 6)
        return false;
    // Printing the numbers again and comparing catches what sscanf lets through: "09.5.7 - ..."
    // reads as 9 but prints "9", so a padded number fails, and so does text after the year.
    char again[64];
    std::snprintf(again, sizeof again, "%d.%d.%d - %d.%d.%d", v[0], v[1], v[2], v[3], v[4], v[5]);
    return line.substr(head.size()) == again && v[0] < 24 && v[3] >= 1 && v[4] >= 1 && v[4] <= 12 && v[5] > 2000;
}

// Splits at newlines and keeps empty lines, but a final newline adds none: "a\n\nb\n" gives "a",
// "" and "b". The last line's own text is therefore always at back().
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
    return lines;
}

} // namespace

TEST(Program, HeadlessRunEndedBySigtermOrSighupShutsDownInOrder)
{
    for (int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGHUP");
        TempWorkDir dir(false);
        dir.MakeDir("DATA");
        pid_t pid = StartProgram(dir.Path());
        ASSERT_GT(pid, 0);
        // The last line of the start-up: the main loop is next.
        if (!WaitForLogLine(dir, "profile.dat -  Load DEFAULT profile.dat OK", 30)) {
            Stop(pid);
            FAIL() << "the program did not come up";
        }
        ::kill(pid, signal);
        int code = WaitForExit(pid, 30);
        if (code < 0)
            Stop(pid);
        // Zero means that the program took the signal and left by itself; killed by it, the code
        // would be 143 for SIGTERM or 129 for SIGHUP.
        EXPECT_EQ(code, 0);

        std::string log;
        ASSERT_TRUE(dir.Read("LogFile.txt", log));
        std::vector<std::string> lines = Lines(log);
        ASSERT_GE(lines.size(), 4u);
        EXPECT_TRUE(IsDatedLine(lines.front(), "Log file opened  ")) << lines.front();
        EXPECT_EQ(lines[1], "");
        EXPECT_TRUE(IsDatedLine(lines.back(), "Log file closed  ")) << lines.back();

        // The start-up lines, in their order (other lines may come between them).
        const char* expected[] = {
            "Load OPTIONS -  Load DEFAULT Options OK",
            "Init  Windows -  ",
            "Init  DirectX8 -  ",
            "Get device type -  ",
            "Init HARDWARE_VERTEXPROCESSING -  ",
            "Init D3DDevice and window - OK -  ",
        };
        // Begins after the heading and the empty line. The position only moves forward, which is
        // what checks the order; once a line is missing it stays at the end and the later ones
        // fail too, so the first failure is the one to read.
        size_t at = 2;
        for (const char* line : expected) {
            while (at < lines.size() && lines[at] != line)
                ++at;
            EXPECT_LT(at, lines.size()) << "missing or out of order: " << line;
        }

        std::string bytes;
        ASSERT_TRUE(dir.Read("DATA/options.dat", bytes));
        // Has to stop the test when it fails, because the copy below reads a whole Options out of
        // these bytes.
        ASSERT_EQ(bytes.size(), 48u);
        Options saved;
        std::memcpy(&saved, bytes.data(), sizeof saved);
        // DATA was empty at the start, so these values are the program's own defaults, written by
        // this run.
        EXPECT_EQ(saved.soundVolume, 20);
        EXPECT_EQ(saved.musicVolume, 10);
        EXPECT_EQ(saved.videoMode, 5);
        EXPECT_EQ(saved.lightQuality, 1);
        EXPECT_EQ(saved.fullScreen, 1);
        EXPECT_EQ(saved.screenWidth, 1024.0f);
        EXPECT_EQ(saved.screenHeight, 768.0f);
        for (uint8_t b : saved.reserved)
            EXPECT_EQ(b, 0);
        EXPECT_TRUE(dir.Exists("DATA/profile.dat"));
    }
}

TEST(Program, SecondStartLeavesAtOnceAndTouchesNothing)
{
    TempWorkDir dir(false);
    dir.MakeDir("DATA");
    pid_t first = StartProgram(dir.Path());
    ASSERT_GT(first, 0);
    if (!WaitForLogLine(dir, "Init D3DDevice and window - OK", 30)) {
        Stop(first);
        FAIL() << "the first copy did not come up";
    }
    // The first copy is still running and may add lines after this snapshot, so later only the
    // beginning is compared.
    std::string before;
    dir.Read("LogFile.txt", before);

    TempWorkDir out(false);
    Launch how;
    how.stderrPath = out.PathOf("stderr.txt");
    pid_t second = StartProgram(dir.Path(), how);
    int code = WaitForExit(second, 60);
    if (code < 0)
        Stop(second);
    EXPECT_EQ(code, 0);
    std::string after;
    dir.Read("LogFile.txt", after);
    EXPECT_EQ(after.substr(0, before.size()), before); // the first copy's log, not started afresh
    // The search starts at 1 to pass over the first copy's own heading at 0; another one would
    // mean that the second copy had opened the log too.
    EXPECT_EQ(after.find("Log file opened", 1), std::string::npos);
    std::string told;
    ASSERT_TRUE(out.Read("stderr.txt", told));
    // A player who started it again sees why no window came.
    EXPECT_NE(told.find("Orvanel: the game is already running"), std::string::npos) << told;

    ::kill(first, SIGTERM);
    EXPECT_EQ(WaitForExit(first, 30), 0);
}

TEST(Program, ProgramsNamedByTheDataAreNeverStarted)
{
    TempWorkDir dir(false);
    dir.MakeDir("DATA");
    // An absolute path, so the script would leave its mark whatever directory it was started in.
    std::string marker = dir.PathOf("started");
    dir.Write("fscommand/plexa.exe", "#!/bin/sh\ntouch '" + marker + "'\n");
    ::chmod(dir.PathOf("fscommand/plexa.exe").c_str(), 0755);
    pid_t pid = StartProgram(dir.Path());
    ASSERT_TRUE(WaitForLogLine(dir, "Init D3DDevice and window - OK", 30));
    ::kill(pid, SIGINT);
    EXPECT_EQ(WaitForExit(pid, 30), 0);
    // A program started late could outlive the game, so it gets a moment to leave its mark before
    // the check.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(dir.Exists("started"));
}

TEST(Program, InAFolderWhereNothingCanBeWrittenItSaysSoOnceOnStandardError)
{
    TempWorkDir dir(false);
    TempWorkDir out(false);
    Launch how;
    how.ordinaryUser = true;
    how.stderrPath = out.PathOf("stderr.txt");
    // The ordinary user runs a copy of its own: the build may lie in a folder that user cannot
    // enter (a root user's home, mode 700).
    TempWorkDir bin(false);
    how.exe = bin.PathOf("orvanel");
    std::error_code copied;
    ASSERT_TRUE(std::filesystem::copy_file(ORVANEL_EXE, how.exe, copied)) << copied.message();
    ASSERT_EQ(::chmod(bin.Path().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(how.exe.c_str(), 0755), 0);
    dir.MakeDir("DATA");
    // Mode 0555 takes away writing, but root is not held by it, which is why the program must run
    // as an ordinary user here.
    ASSERT_EQ(::chmod(dir.PathOf("DATA").c_str(), 0555), 0);
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0555), 0);
    if (::geteuid() == 0) {
        harness::AsOrdinaryUser nobody;
        // Tried beforehand as that user, because in the child a closed folder would show only as
        // an exit code. AT_EACCESS asks with the effective ids; faccessat otherwise goes by the
        // real ones.
        if (!nobody.Active() || ::faccessat(AT_FDCWD, how.exe.c_str(), X_OK, AT_EACCESS) != 0 ||
            ::faccessat(AT_FDCWD, dir.Path().c_str(), X_OK, AT_EACCESS) != 0)
            GTEST_SKIP() << "the user nobody cannot reach " << how.exe << " or " << dir.Path()
                         << ": the temporary folder is closed to it, so the game cannot run as that user";
    }
    pid_t pid = StartProgram(dir.Path(), how);
    ASSERT_GT(pid, 0);
    // The profile is the last of the three files to be complained about, so the signal comes after
    // all the start-up messages.
    bool up = WaitForText(out, "stderr.txt", "profile.dat", 30);
    // The exit saves fail as well, and are not told again.
    ::kill(pid, SIGTERM);
    int code = WaitForExit(pid, 30);
    if (code < 0)
        Stop(pid);
    ::chmod(dir.Path().c_str(), 0755);
    ::chmod(dir.PathOf("DATA").c_str(), 0755);
    // Checked only once the folders are writable again, so that a failed assertion cannot leave
    // them locked.
    EXPECT_TRUE(up) << "nothing was said";
    EXPECT_EQ(code, 0);

    std::string text;
    ASSERT_TRUE(out.Read("stderr.txt", text));
    std::vector<std::string> told;
    // Only the game's own messages count; a library may write to standard error as well.
    for (const std::string& line : Lines(text))
        if (line.rfind("Orvanel: ", 0) == 0)
            told.push_back(line);
    // One message for each file. A failed save told again at the exit would make more than three.
    ASSERT_EQ(told.size(), 3u) << text;
    EXPECT_NE(told[0].find("\"LogFile.txt\""), std::string::npos) << told[0];
    EXPECT_NE(told[1].find("\"DATA/options.dat\""), std::string::npos) << told[1];
    EXPECT_NE(told[2].find("\"DATA/profile.dat\""), std::string::npos) << told[2];
    EXPECT_FALSE(dir.Exists("LogFile.txt"));
}
