/*
 * Opens and reads files whose given path may differ from the disk in letter case. OpenFile and
 * FileExists both pass through ResolvePath, and ReadWholeFile builds on OpenFile. Nothing is
 * cached, so each call sees the directories as they are at that moment.
 */
#include "platform/system/Paths.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <vector>

namespace plat {

namespace {

bool Exists(const std::string& path)
{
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
            // Keeps the smallest name seen so far, whatever order readdir delivers.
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
    // An exact path skips the directory scans; an empty one comes back empty.
    if (given.empty() || Exists(given))
        return given;

    std::string result = given[0] == '/' ? "/" : "";
    // Cleared at the first component without a match. With only "data/sfx" on disk,
    // "DATA/SFX/New.wav" becomes "data/sfx/New.wav".
    bool matching = true;
    size_t start = given[0] == '/' ? 1 : 0;
    // Using <= admits one last empty part after a trailing slash, so "DATA/" keeps its slash.
    while (start <= given.size()) {
        size_t slash = given.find('/', start);
        if (slash == std::string::npos)
            slash = given.size();
        std::string part = given.substr(start, slash - start);
        start = slash + 1;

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

std::FILE* OpenFile(std::string_view path, const char* mode)
{
    std::string resolved = ResolvePath(path);
    return std::fopen(resolved.c_str(), mode);
}

bool FileExists(std::string_view path) { return Exists(ResolvePath(path)); }

bool ReadWholeFile(std::string_view path, std::string& out)
{
    out.clear();
    std::FILE* f = OpenFile(path, "rb");
    if (!f)
        return false;
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        out.append(buffer, n);
    // fread returns 0 both at the end and on an error, and only ferror tells them apart. After an
    // error out keeps the part already read.
    bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

} // namespace plat
