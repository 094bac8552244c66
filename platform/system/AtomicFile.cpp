/*
 * Replaces a file's contents in one step by filling a temporary sibling and renaming it over the
 * target. WriteFileAtomic resolves the path and follows links first, because the rename must hit
 * the real file, and then runs write, fsync, close and rename in that order, deleting the
 * temporary if any of them fails. The simulated failure limit is shared state that a single write
 * uses up.
 */
#include "platform/system/AtomicFile.h"

#include "platform/system/Paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace plat {

namespace {
long g_failAfter = -1;

bool WriteAll(int fd, const char* data, size_t size)
{
    size_t done = 0;
    while (done < size) {
        size_t chunk = size - done;
        if (g_failAfter >= 0) {
            if (static_cast<size_t>(g_failAfter) <= done)
                return false;
            // With a limit of 10 and 100 bytes to write, this pass writes at most 10, and the
            // check above fails the pass that finds 10 done.
            chunk = std::min(chunk, static_cast<size_t>(g_failAfter) - done);
        }
        ssize_t n = ::write(fd, data + done, chunk);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    // A limit equal to size still fails, with every byte written: that is the crash just before
    // the rename.
    return g_failAfter < 0 || static_cast<size_t>(g_failAfter) > size;
}
// A save through a symbolic link goes to the file it names, so the link itself stays (a
// player who keeps the saves elsewhere links them into the game's folder).
std::string FollowLinks(std::string path)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st{};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        // The extra byte makes truncation visible: a completely filled buffer means the link text
        // may be cut off.
        std::string link(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
        if (n <= 0 || static_cast<size_t>(n) >= link.size())
            return path;
        link.resize(static_cast<size_t>(n));
        size_t slash = path.rfind('/');
        // A relative link counts from the directory that holds it: saves/a pointing to b/c becomes
        // saves/b/c.
        path = link[0] == '/' || slash == std::string::npos ? link : path.substr(0, slash + 1) + link;
    }
    return path;
}

} // namespace

void SetAtomicWriteFailureAfter(long bytes) { g_failAfter = bytes; }

bool WriteFileAtomic(std::string_view path, const void* data, size_t size)
{
    std::string target = FollowLinks(ResolvePath(path));
    size_t slash = target.rfind('/');
    std::string dir = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    std::string temp = (slash == std::string::npos ? std::string() : dir) + "." + name + ".XXXXXX";

    int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return false;
    // mkstemp makes the file private; a saved game file is an ordinary one.
    mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);

    bool ok = WriteAll(fd, static_cast<const char*>(data), size);
    g_failAfter = -1;
    ok = ok && ::fsync(fd) == 0;
    // The close comes first in the expression so that the descriptor is released even after an
    // earlier failure.
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok)
        ::unlink(temp.c_str());
    return ok;
}

} // namespace plat
