// One copy of the game per user and display: a second start on the same display is refused,
// one on another display runs, as a second desktop session's would.
#include "harness/ScopedEnv.h"
#include "platform/system/InstanceGuard.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

using harness::ScopedEnv;

namespace {

struct Environment {
    const char* driver;
    const char* x;
    const char* wayland;
};

// Whether a process of its own, started in that environment, gets the guard.
bool OtherProcessGets(const std::string& name, const Environment& env)
{
    ScopedEnv driver("SDL_VIDEODRIVER", env.driver);
    ScopedEnv x("DISPLAY", env.x);
    ScopedEnv wayland("WAYLAND_DISPLAY", env.wayland);
    pid_t pid = ::fork();
    if (pid == 0) {
        plat::ReleaseInstanceGuard(); // the copy of the parent's: the parent still holds it
        ::_exit(plat::AcquireInstanceGuard(name.c_str()) ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

TEST(InstanceGuard, TheDisplayIsTheOneTheWindowWouldOpenOn)
{
    struct Case {
        Environment env;
        const char* display;
    } cases[] = {
        {{"", ":0", ""}, "x11:0"},
        {{"", ":0.1", ""}, "x11:0"},
        {{"", "remote:12.0", "wayland-1"}, "x11remote:12"}, // X is asked for first
        {{"x11", ":15", "wayland-1"}, "x11:15"},
        {{"", "", "wayland-1"}, "wayland:wayland-1"},
        {{"wayland", ":15", "wayland-1"}, "wayland:wayland-1"},
        {{"wayland", "", ""}, "wayland:wayland-0"},
        {{"offscreen", ":15", ""}, "offscreen"},
        {{"offscreen,x11", ":15", ""}, "offscreen"},
        {{"", "", ""}, ""},
    };
    for (const Case& c : cases) {
        ScopedEnv driver("SDL_VIDEODRIVER", c.env.driver);
        ScopedEnv x("DISPLAY", c.env.x);
        ScopedEnv wayland("WAYLAND_DISPLAY", c.env.wayland);
        EXPECT_EQ(plat::GuardedDisplay(), c.display) << c.env.driver << " | " << c.env.x << " | " << c.env.wayland;
    }
}

TEST(InstanceGuard, OneCopyPerDisplay)
{
    const std::string name = "OrvanelGuardTest-" + std::to_string(::getpid());
    {
        ScopedEnv driver("SDL_VIDEODRIVER", "");
        ScopedEnv x("DISPLAY", ":15");
        ScopedEnv wayland("WAYLAND_DISPLAY", "");
        ASSERT_TRUE(plat::AcquireInstanceGuard(name.c_str()));
    }
    EXPECT_FALSE(OtherProcessGets(name, {"", ":15", ""}));
    EXPECT_FALSE(OtherProcessGets(name, {"", ":15.0", ""}));
    EXPECT_FALSE(OtherProcessGets(name, {"x11", ":15", "wayland-0"}));
    EXPECT_TRUE(OtherProcessGets(name, {"", ":16", ""}));
    EXPECT_TRUE(OtherProcessGets(name, {"offscreen", ":15", ""}));
    EXPECT_TRUE(OtherProcessGets(name + "-other", {"", ":15", ""}));
    plat::ReleaseInstanceGuard();
    EXPECT_TRUE(OtherProcessGets(name, {"", ":15", ""})); // gone with its holder
}
