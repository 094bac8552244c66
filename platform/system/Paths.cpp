/*
 * Resolves the game's paths against the real directory tree and opens or reads the result.
 * ReadWholeFile goes through OpenFile, which goes through ResolvePath, and that searches one
 * directory per path component. Refusals met on the way go to one process-wide sink, which is set
 * without locking, while the caller sees only a null or false result.
 */
#include "platform/system/Paths.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace plat {

namespace {

bool Exists(const std::string& path)
{
    // stat follows links, so a link whose target is gone counts as missing.
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0;
}

// The name in directory dir that equals name without regard to case; the exact spelling wins,
// then the first such name in byte order, so a resolution never depends on directory order.
bool FindInDirectory(const std::string& dir, const std::string& name, std::string& found)
{
    if (Exists(dir + "/" + name)) {
        found = name;
        return true;
    }
    DIR* d = ::opendir(dir.c_str());
    if (!d)
        return false;
    bool any = false;
    while (dirent* entry = ::readdir(d)) {
        if (::strcasecmp(entry->d_name, name.c_str()) == 0) {
            // With "SFX" and "sfx" both present, a search for "Sfx" yields "SFX", because capitals
            // sort first in bytes.
            if (!any || found.compare(entry->d_name) > 0)
                found = entry->d_name;
            any = true;
        }
    }
    ::closedir(d);
    return any;
}

} // namespace

std::string ResolvePath(std::string_view path)
{
    std::string given(path);
    if (given.empty() || Exists(given))
        return given;

    std::string result = given[0] == '/' ? "/" : "";
    bool matching = true;
    size_t start = given[0] == '/' ? 1 : 0;
    // The bound is inclusive so that a path ending in "/" gets one last empty part, which keeps
    // its trailing slash.
    while (start <= given.size()) {
        size_t slash = given.find('/', start);
        if (slash == std::string::npos)
            slash = given.size();
        std::string part = given.substr(start, slash - start);
        start = slash + 1;

        // With only "data/SFX" on disk, "DATA/sfx/New.wav" becomes "data/SFX/New.wav". Once a part
        // fails to match, no later directory is searched, since its parent doesn't exist.
        if (matching && !part.empty() && part != "." && part != "..") {
            std::string found;
            if (FindInDirectory(result.empty() ? "." : result, part, found))
                part = found;
            else
                matching = false;
        }
        if (!result.empty() && result.back() != '/')
            result += '/';
        result += part;
    }
    return result;
}

namespace {

FileRefusalSink g_refusalSink;

int OpenFlags(const char* mode)
{
    bool plus = std::strchr(mode, '+') != nullptr;
    switch (mode[0]) {
    case 'w':
    case 'a':
        // O_TRUNC is left out on purpose: OpenFile empties the file itself after checking the
        // descriptor.
        return (plus ? O_RDWR : O_WRONLY) | O_CREAT | (mode[0] == 'a' ? O_APPEND : 0);
    default:
        return plus ? O_RDWR : O_RDONLY;
    }
}

} // namespace

void SetFileRefusalSink(FileRefusalSink sink) { g_refusalSink = std::move(sink); }

void ReportRefusedFile(const std::string& path, const std::string& why)
{
    if (g_refusalSink)
        g_refusalSink(path, why);
}

std::FILE* OpenFile(std::string_view path, const char* mode)
{
    std::string resolved = ResolvePath(path);
    if (!mode || !*mode) {
        errno = EINVAL;
        return nullptr;
    }
    // Looked at before it is opened: opening a device or a FIFO may already do something.
    struct stat before{};
    if (::stat(resolved.c_str(), &before) == 0 && !S_ISREG(before.st_mode)) {
        ReportRefusedFile(std::string(path), "not a regular file");
        // Set after the report, because the sink may do I/O of its own and overwrite errno.
        errno = S_ISDIR(before.st_mode) ? EISDIR : EINVAL;
        return nullptr;
    }
    // Opened without blocking, so that a FIFO put there meanwhile cannot hang us; then looked
    // at again before anything is truncated.
    int fd = ::open(resolved.c_str(), OpenFlags(mode) | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        // A directory opened for writing gives EISDIR, and a FIFO opened write-only with no reader
        // gives ENXIO under O_NONBLOCK.
        if (errno == EISDIR || errno == ENXIO)
            ReportRefusedFile(std::string(path), "not a regular file");
        return nullptr;
    }
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        bool directory = S_ISDIR(st.st_mode);
        ::close(fd);
        ReportRefusedFile(std::string(path), "not a regular file");
        errno = directory ? EISDIR : EINVAL;
        return nullptr;
    }
    int flags = ::fcntl(fd, F_GETFL);
    // The flag served only the open, so it is cleared before the stream is used. Truncation comes
    // last, when the descriptor is known to be a regular file.
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 || (mode[0] == 'w' && ::ftruncate(fd, 0) != 0)) {
        // close may change errno, so the cause is saved across it.
        int error = errno;
        ::close(fd);
        errno = error;
        return nullptr;
    }
    std::FILE* f = ::fdopen(fd, mode);
    if (!f) {
        int error = errno;
        ::close(fd);
        errno = error;
    }
    return f;
}

bool FileExists(std::string_view path) { return Exists(ResolvePath(path)); }

bool IsRegularFile(std::string_view path)
{
    struct stat st{};
    return ::stat(ResolvePath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool ReadWholeFile(std::string_view path, std::string& out, size_t limit)
{
    out.clear();
    std::FILE* f = OpenFile(path, "rb");
    if (!f)
        return false;
    // The size is checked as the bytes come, not from the directory entry alone: a file may
    // grow while it is read.
    struct stat st{};
    bool ok = ::fstat(::fileno(f), &st) == 0;
    bool tooLong = ok && static_cast<unsigned long long>(st.st_size) > limit;
    if (ok && !tooLong)
        out.reserve(static_cast<size_t>(st.st_size));
    char buffer[65536];
    size_t n;
    while (ok && !tooLong && (n = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
        // out never grows past limit, so the subtraction can't wrap. With limit 10 and 8 bytes
        // held, a read of 3 is refused and one of 2 fits.
        if (n > limit - out.size())
            tooLong = true;
        else
            out.append(buffer, n);
    }
    // fread returns 0 at the end and on error alike; ferror tells them apart.
    ok = ok && !tooLong && !std::ferror(f);
    std::fclose(f);
    if (tooLong)
        ReportRefusedFile(std::string(path), "longer than " + std::to_string(limit) + " bytes");
    if (!ok)
        out.clear();
    return ok;
}

} // namespace plat
