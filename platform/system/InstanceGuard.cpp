#include "platform/system/InstanceGuard.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstring>

namespace plat {

namespace {
int g_guardSocket = -1;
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
    int len = std::snprintf(text, sizeof text, "%s-instance-%u", name, static_cast<unsigned>(::getuid()));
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
