#include "platform/system/InstanceGuard.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace plat {

namespace {

int g_guardSocket = -1;

std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

std::string GuardedDisplay()
{
    // The first driver asked for is the one the window opens with.
    std::string driver = Variable("SDL_VIDEODRIVER");
    driver = driver.substr(0, driver.find(','));
    const bool x11 = driver.empty() || driver == "x11";
    std::string x = Variable("DISPLAY");
    if (x11 && !x.empty()) {
        // ":0" and ":0.1" are one display: its screens are one desktop session's.
        size_t colon = x.rfind(':');
        size_t dot = x.find('.', colon == std::string::npos ? 0 : colon);
        if (colon != std::string::npos && dot != std::string::npos)
            x.erase(dot);
        return "x11" + x;
    }
    if (driver.empty() || driver == "wayland") {
        std::string wayland = Variable("WAYLAND_DISPLAY");
        if (!wayland.empty())
            return "wayland:" + wayland;
        return driver.empty() ? "" : "wayland:wayland-0";
    }
    return driver;
}

// An abstract-namespace socket: no file on disk, and the kernel frees the name with the process.
bool AcquireInstanceGuard(const char* name)
{
    if (g_guardSocket >= 0)
        return true;
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return true; // no way to tell: let the game run rather than refuse it
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    char text[sizeof addr.sun_path - 1];
    int len = std::snprintf(text, sizeof text, "%s-instance-%u-%s", name, static_cast<unsigned>(::getuid()),
                            GuardedDisplay().c_str());
    if (len < 0 || static_cast<size_t>(len) >= sizeof text)
        len = static_cast<int>(sizeof text) - 1;
    std::memcpy(addr.sun_path + 1, text, static_cast<size_t>(len));
    socklen_t size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + static_cast<size_t>(len));
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), size) != 0) {
        ::close(fd);
        return false;
    }
    g_guardSocket = fd;
    return true;
}

void ReleaseInstanceGuard()
{
    if (g_guardSocket >= 0) {
        ::close(g_guardSocket);
        g_guardSocket = -1;
    }
}

} // namespace plat
