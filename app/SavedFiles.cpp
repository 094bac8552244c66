/*
 * Writes whole files, with a set of paths whose old contents must be kept first. A loader adds a
 * path to the set, and SaveWholeFile takes it out again once the old file is moved aside or gone.
 */
#include "app/SavedFiles.h"

#include "app/LogFile.h"
#include "app/PlayerNotice.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/KeepAside.h"
#include "platform/system/Paths.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

namespace {

// Noted by absolute path: tests run many games in one process, each in a folder of its own.
std::set<std::string> g_unreadable;

// Makes one spelling of each path, so "DATA/./options.dat" matches "DATA/options.dat". If no
// absolute path can be had, the given one is normalised instead.
std::string Key(std::string_view path)
{
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(plat::ResolvePath(path), ec);
    return (ec ? std::filesystem::path(path) : p).lexically_normal().string();
}

void TellNotSaved(std::string_view path, const char* why)
{
    TellPlayerOnce("save " + Key(path), "could not save \"" + std::string(path) + "\" (" + why + ")");
}

} // namespace

void NoteUnreadableFile(std::string_view path) { g_unreadable.insert(Key(path)); }

bool IsNotedUnreadable(std::string_view path) { return g_unreadable.count(Key(path)) != 0; }

bool SaveWholeFile(std::string_view path, const void* data, size_t size)
{
    std::string key = Key(path);
    if (g_unreadable.count(key)) {
        std::string keptAs;
        if (!plat::KeepAside(path, ".unreadable", keptAs)) {
            // Copied at once, since the calls below may change errno before it is reported.
            int error = errno;
            // Gone meanwhile: nothing to keep. Otherwise the old file must not be replaced.
            if (plat::FileExists(path)) {
                LogFile::WriteError(std::string(path).c_str(), " could not keep the unreadable file aside, not saved");
                TellNotSaved(path, std::strerror(error));
                return false;
            }
        } else {
            LogFile::Write(std::string(path).c_str(), (" Unreadable file kept as " + keptAs).c_str());
        }
        g_unreadable.erase(key);
    }
    // Cleared so that a failure which sets no errno is told as "write failed", not with an older
    // error.
    errno = 0;
    if (plat::WriteFileAtomic(path, data, size))
        return true;
    TellNotSaved(path, errno ? std::strerror(errno) : "write failed");
    return false;
}
