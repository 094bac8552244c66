#include "app/SavedFiles.h"

#include "app/LogFile.h"
#include "app/PlayerNotice.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/KeepAside.h"
#include "platform/system/Paths.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

namespace {

// Noted by absolute path: tests run many games in one process, each in a folder of its own.
std::set<std::string> g_unreadable;
std::set<std::string> g_damaged;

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

struct AsideKind {
    std::set<std::string>& noted;
    const char* suffix;
    const char* what;  // in "could not keep the <what> file aside"
    const char* label; // in "<label> file kept as"
    bool tell;         // on stderr; the unreadable one was told when it was found
};

// Moves the old file of a noted path aside before the save replaces it; false when it is
// still there and could not be moved (then it must not be replaced).
bool KeepNotedFileAside(std::string_view path, const AsideKind& kind)
{
    std::string key = Key(path);
    if (!kind.noted.count(key))
        return true;
    std::string keptAs;
    if (!plat::KeepAside(path, kind.suffix, keptAs)) {
        int error = errno;
        // Gone meanwhile: nothing to keep.
        if (plat::FileExists(path)) {
            LogFile::WriteError(std::string(path).c_str(),
                                (std::string(" could not keep the ") + kind.what + " file aside, not saved").c_str());
            TellNotSaved(path, std::strerror(error));
            return false;
        }
    } else {
        LogFile::Write(std::string(path).c_str(), (std::string(" ") + kind.label + " file kept as " + keptAs).c_str());
        if (kind.tell)
            TellPlayerOnce("kept " + key, std::string("\"").append(path) + "\" was " + kind.what +
                                              "; the old copy is kept as \"" + keptAs + "\"");
    }
    kind.noted.erase(key);
    return true;
}

// Why a file that is there could not be read, as the player can mend it.
std::string WhyUnreadable(std::string_view path)
{
    if (!plat::IsRegularFile(path))
        return "not a regular file";
    if (::faccessat(AT_FDCWD, plat::ResolvePath(path).c_str(), R_OK, AT_EACCESS) != 0)
        return std::strerror(errno);
    return "read failed";
}

} // namespace

void NoteUnreadableFile(std::string_view path)
{
    g_unreadable.insert(Key(path));
    bool regular = plat::IsRegularFile(path);
    std::string why = WhyUnreadable(path);
    TellPlayerOnce("unreadable " + Key(path),
                   "could not read \"" + std::string(path) + "\" (" + why + "); the defaults are used, and " +
                       (regular ? "the file is kept aside at the next save" : "nothing is saved over it"));
}

bool IsNotedUnreadable(std::string_view path) { return g_unreadable.count(Key(path)) != 0; }

void NoteDamagedFile(std::string_view path) { g_damaged.insert(Key(path)); }

bool SaveWholeFile(std::string_view path, const void* data, size_t size)
{
    // Checked before anything is moved: what is not a regular file is no save of ours.
    if (plat::FileExists(path) && !plat::IsRegularFile(path)) {
        TellNotSaved(path, "not a regular file");
        return false;
    }
    if (!KeepNotedFileAside(path, {g_unreadable, ".unreadable", "unreadable", "Unreadable", false}) ||
        !KeepNotedFileAside(path, {g_damaged, ".damaged", "damaged", "Damaged", true}))
        return false;
    std::string why;
    if (plat::WriteFileAtomic(path, data, size, &why))
        return true;
    TellNotSaved(path, why.c_str());
    return false;
}
