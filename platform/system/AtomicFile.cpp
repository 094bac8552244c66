#include "platform/system/AtomicFile.h"

#include "platform/system/Paths.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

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
    return g_failAfter < 0 || static_cast<size_t>(g_failAfter) > size;
}
// A save through a symbolic link goes to the file it names, so the link itself stays (a
// player who keeps the saves elsewhere links them into the game's folder).
// False when the chain does not end (a loop) or a link cannot be read.
bool FollowLinks(std::string& path)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st{};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return true;
        std::string link(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
        if (n <= 0 || static_cast<size_t>(n) >= link.size())
            return false;
        link.resize(static_cast<size_t>(n));
        size_t slash = path.rfind('/');
        path = link[0] == '/' || slash == std::string::npos ? link : path.substr(0, slash + 1) + link;
    }
    return false;
}

// A missing target is made; anything there must be a regular file. Renaming over a device
// or a FIFO would replace the node itself, which is no file of ours.
bool IsReplaceable(const std::string& target)
{
    struct stat st{};
    if (::lstat(target.c_str(), &st) != 0)
        return errno == ENOENT;
    return S_ISREG(st.st_mode);
}

bool Fail(std::string* why, const std::string& text)
{
    if (why)
        *why = text;
    return false;
}

void SplitPath(const std::string& target, std::string& dir, std::string& name)
{
    size_t slash = target.rfind('/');
    dir = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    name = slash == std::string::npos ? target : target.substr(slash + 1);
}

bool IsTemporaryOf(const std::string& entry, const std::string& name)
{
    static const char kTemplateChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    if (entry.size() != name.size() + 8 || entry[0] != '.' || entry.compare(1, name.size(), name) != 0 ||
        entry[name.size() + 1] != '.')
        return false;
    return entry.find_first_not_of(kTemplateChars, name.size() + 2) == std::string::npos;
}

} // namespace

void SetAtomicWriteFailureAfter(long bytes) { g_failAfter = bytes; }

bool WriteFileAtomic(std::string_view path, const void* data, size_t size, std::string* why)
{
    std::string target = ResolvePath(path);
    if (!FollowLinks(target) || !IsReplaceable(target)) {
        g_failAfter = -1;
        errno = EINVAL;
        return Fail(why, "not a regular file");
    }
    std::string dir, name;
    SplitPath(target, dir, name);
    std::string temp = dir + "." + name + ".XXXXXX";

    int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return Fail(why, std::strerror(errno));
    // mkstemp makes the file private; a saved game file is an ordinary one.
    mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);

    bool ok = WriteAll(fd, static_cast<const char*>(data), size);
    g_failAfter = -1;
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    std::string error = ok ? std::string() : errno ? std::strerror(errno) : "write failed";
    // Looked at again just before the rename: the target may have been swapped meanwhile.
    bool replaceable = !ok || IsReplaceable(target);
    if (!replaceable)
        error = "not a regular file";
    ok = ok && replaceable;
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        error = std::strerror(errno);
        ok = false;
    }
    if (!ok) {
        int saved = errno;
        ::unlink(temp.c_str());
        errno = saved;
        return Fail(why, error);
    }
    return true;
}

void RemoveLeftoverTemporaries(std::string_view path)
{
    std::string target = ResolvePath(path);
    if (!FollowLinks(target))
        return;
    std::string dir, name;
    SplitPath(target, dir, name);
    if (name.empty())
        return;
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!d)
        return;
    std::vector<std::string> leftovers;
    while (dirent* entry = ::readdir(d))
        if (IsTemporaryOf(entry->d_name, name))
            leftovers.push_back(dir + entry->d_name);
    ::closedir(d);
    for (const std::string& leftover : leftovers) {
        struct stat st{};
        if (::lstat(leftover.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            ::unlink(leftover.c_str());
    }
}

} // namespace plat
