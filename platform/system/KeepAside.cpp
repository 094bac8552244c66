#include "platform/system/KeepAside.h"

#include "platform/system/Paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace plat {

namespace {

// Renames unless to exists; errno EEXIST when it does.
bool RenameNoReplace(const std::string& from, const std::string& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the flag: look first, then rename.
    struct stat st{};
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

} // namespace

bool KeepAside(std::string_view path, std::string_view suffix, std::string& keptAs)
{
    std::string from = ResolvePath(path);
    std::string base = from + std::string(suffix);
    for (int n = 0; n < 1000; ++n) {
        std::string to = n == 0 ? base : base + "." + std::to_string(n);
        if (RenameNoReplace(from, to)) {
            keptAs = to;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

} // namespace plat
