// The program itself, started headless the way a player starts it, and ended by a signal.
#include "app/Options.h"
#include "harness/TempWorkDir.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

using harness::TempWorkDir;

namespace {

pid_t StartProgram(const std::string& dir)
{
    pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(dir.c_str()) != 0)
            ::_exit(127);
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::execl(ORVANEL_EXE, ORVANEL_EXE, static_cast<char*>(nullptr));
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
        pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
}

bool WaitForLogLine(const TempWorkDir& dir, const std::string& line, double seconds)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    std::string log;
    while (std::chrono::steady_clock::now() < deadline) {
        if (dir.Read("LogFile.txt", log) && log.find(line) != std::string::npos)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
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
    char again[64];
    std::snprintf(again, sizeof again, "%d.%d.%d - %d.%d.%d", v[0], v[1], v[2], v[3], v[4], v[5]);
    return line.substr(head.size()) == again && v[0] < 24 && v[3] >= 1 && v[4] >= 1 && v[4] <= 12 && v[5] > 2000;
}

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

TEST(Program, HeadlessRunEndedBySigtermShutsDownInOrder)
{
    TempWorkDir dir(false);
    dir.MakeDir("DATA");
    pid_t pid = StartProgram(dir.Path());
    ASSERT_GT(pid, 0);
    if (!WaitForLogLine(dir, "Init D3DDevice and window - OK", 30)) {
        Stop(pid);
        FAIL() << "the program did not come up";
    }
    std::this_thread::sleep_for(std::chrono::seconds(2));
    ::kill(pid, SIGTERM);
    int code = WaitForExit(pid, 30);
    if (code < 0)
        Stop(pid);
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
    size_t at = 2;
    for (const char* line : expected) {
        while (at < lines.size() && lines[at] != line)
            ++at;
        EXPECT_LT(at, lines.size()) << "missing or out of order: " << line;
    }

    std::string bytes;
    ASSERT_TRUE(dir.Read("DATA/options.dat", bytes));
    ASSERT_EQ(bytes.size(), 48u);
    Options saved;
    std::memcpy(&saved, bytes.data(), sizeof saved);
    EXPECT_EQ(saved.soundVolume, 20);
    EXPECT_EQ(saved.musicVolume, 10);
    EXPECT_EQ(saved.videoMode, 5);
    EXPECT_EQ(saved.lightQuality, 1);
    EXPECT_EQ(saved.fullScreen, 1);
    EXPECT_EQ(saved.screenWidth, 1024.0f);
    EXPECT_EQ(saved.screenHeight, 768.0f);
    for (uint8_t b : saved.reserved)
        EXPECT_EQ(b, 0);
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
    std::string before;
    dir.Read("LogFile.txt", before);

    pid_t second = StartProgram(dir.Path());
    int code = WaitForExit(second, 60);
    if (code < 0)
        Stop(second);
    EXPECT_EQ(code, 0);
    std::string after;
    dir.Read("LogFile.txt", after);
    EXPECT_EQ(after.substr(0, before.size()), before); // the first copy's log, not started afresh
    EXPECT_EQ(after.find("Log file opened", 1), std::string::npos);

    ::kill(first, SIGTERM);
    EXPECT_EQ(WaitForExit(first, 30), 0);
}

TEST(Program, ProgramsNamedByTheDataAreNeverStarted)
{
    TempWorkDir dir(false);
    dir.MakeDir("DATA");
    std::string marker = dir.PathOf("started");
    dir.Write("fscommand/plexa.exe", "#!/bin/sh\ntouch '" + marker + "'\n");
    ::chmod(dir.PathOf("fscommand/plexa.exe").c_str(), 0755);
    pid_t pid = StartProgram(dir.Path());
    ASSERT_TRUE(WaitForLogLine(dir, "Init D3DDevice and window - OK", 30));
    ::kill(pid, SIGINT);
    EXPECT_EQ(WaitForExit(pid, 30), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(dir.Exists("started"));
}
