/*
 * Reads at most limit bytes from the start of a file, then seeks to its end to measure it; a file
 * shorter than limit still counts as success.
 */
#include "world/RecordFile.h"

#include "platform/system/Paths.h"

#include <sys/types.h>

#include <cstdio>

bool ReadRecordFile(std::string_view path, size_t limit, std::string& bytes, long long& fileSize)
{
    bytes.clear();
    fileSize = 0;
    std::FILE* f = plat::OpenFile(path, "rb");
    if (!f)
        return false;
    bytes.resize(limit);
    size_t got = limit ? std::fread(bytes.data(), 1, limit, f) : 0;
    // Cut to what arrived: 100 bytes read of 3164 asked leave a size of 100.
    bytes.resize(got);
    bool ok = !std::ferror(f);
    if (ok) {
        // What lies beyond the records is only measured.
        ok = ::fseeko(f, 0, SEEK_END) == 0;
        off_t end = ok ? ::ftello(f) : -1;
        ok = ok && end >= 0;
        fileSize = ok ? static_cast<long long>(end) : 0;
    }
    std::fclose(f);
    return ok;
}
