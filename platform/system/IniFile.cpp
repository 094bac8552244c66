/*
 * Looks up string values in INI text, taken from a file or straight from memory, and copies them
 * into the caller's buffer. File lookups go through a cache shared by the whole process and keyed
 * by resolved path: each one checks the file's stamp and parses again only when that has changed.
 * Both ways share the same parser and the same search, so they agree on trimming, quotes,
 * duplicates and defaults. SafeAtoi stands apart and turns such text into a clamped integer.
 */
#include "platform/system/IniFile.h"

#include "platform/system/Paths.h"

#include <strings.h>
#include <sys/stat.h>

#include <climits>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace plat {

namespace {

struct IniSection {
    std::string name;
    // In file order with duplicates kept, so that the search can let the first one win.
    std::vector<std::pair<std::string, std::string>> keys;
};

// The stamp of a file as last seen, with its parsed keys. The defaults describe a missing file, so
// a fresh entry for a path with no file is already up to date.
struct IniCacheEntry {
    time_t mtime = 0;
    long mtimeNs = 0;
    off_t size = -1;
    bool exists = false;
    bool refused = false; // there, but no regular file: reported once
    std::vector<IniSection> sections;
};

std::map<std::string, IniCacheEntry> g_cache;

std::string Trim(std::string_view s)
{
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r' || s[b] == '\n'))
        ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r' || s[e - 1] == '\n'))
        --e;
    return std::string(s.substr(b, e - b));
}

// A value wholly enclosed in a pair of matching quotes loses them, as the Windows reader does.
std::string Unquote(std::string v)
{
    // The length test keeps a lone quote as it is. Blanks inside the quotes survive, because
    // trimming came before, and only one pair is removed.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// Keys before the first section header are dropped. A semicolon starts a comment only at the
// beginning of a line; further on it is part of the value.
void Parse(std::string_view text, std::vector<IniSection>& sections)
{
    sections.clear();
    IniSection* current = nullptr;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string line = Trim(text.substr(pos, end - pos));
        pos = end + 1;
        if (line.empty() || line[0] == ';')
            continue;
        if (line[0] == '[') {
            size_t close = line.find(']');
            // Without a closing bracket the rest of the line is the name, so "[Video" and
            // "[Video]" both give "Video". Text after the bracket is ignored.
            std::string name = Trim(std::string_view(line).substr(1, (close == std::string::npos ? line.size() : close) - 1));
            sections.push_back(IniSection{name, {}});
            // Taken afresh after each push_back, which may move the sections and leave the former
            // pointer dangling.
            current = &sections.back();
            continue;
        }
        if (!current)
            continue;
        // The first equals sign splits the line: "a=b=c" is key "a" with value "b=c". A line
        // without one becomes a key with an empty value.
        size_t eq = line.find('=');
        if (eq == std::string::npos)
            current->keys.emplace_back(line, std::string());
        else
            current->keys.emplace_back(Trim(std::string_view(line).substr(0, eq)),
                                       Unquote(Trim(std::string_view(line).substr(eq + 1))));
    }
}

// The game's INI files hold a few kilobytes of keys; a reader of a bigger one is reading
// something else.
constexpr size_t MaxIniFileBytes = size_t{1} << 20;

// The reference points into the cache. It outlives the loading of other files, but a later call
// for the same file may change its contents and ClearProfileCache ends it.
const IniCacheEntry& Load(std::string_view file)
{
    std::string resolved = ResolvePath(file);
    IniCacheEntry& entry = g_cache[resolved];
    struct stat st{};
    bool present = ::stat(resolved.c_str(), &st) == 0;
    bool exists = present && S_ISREG(st.st_mode);
    if (present && !exists) {
        // A folder or a FIFO of that name holds no keys; said once, not at every key.
        if (!entry.refused)
            ReportRefusedFile(std::string(file), "not a regular file");
        // Drops keys read while a regular file was there, and sets exists to false so that such a
        // file is read afresh when it returns.
        entry = IniCacheEntry{};
        entry.refused = true;
        return entry;
    }
    entry.refused = false;
    // Nanoseconds count too, so a rewrite of equal length within the same second is still noticed
    // where the file system records them.
    if (exists == entry.exists && (!exists || (entry.size == st.st_size && entry.mtime == st.st_mtim.tv_sec &&
                                               entry.mtimeNs == st.st_mtim.tv_nsec)))
        return entry;
    entry.exists = exists;
    entry.sections.clear();
    entry.size = -1;
    if (exists) {
        // Stamped whatever the read gives: a file refused (too long) is not read again, nor
        // reported again, until it changes.
        entry.size = st.st_size;
        entry.mtime = st.st_mtim.tv_sec;
        entry.mtimeNs = st.st_mtim.tv_nsec;
        std::string text;
        if (ReadWholeFile(resolved, text, MaxIniFileBytes))
            Parse(text, entry.sections);
    }
    return entry;
}

bool EqualNoCase(const std::string& a, std::string_view b)
{
    // Lengths are compared first, so a key never matches a longer one it merely begins, and the
    // comparison stays within both texts.
    return a.size() == b.size() && ::strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// Returns the characters copied without the terminator, cutting what does not fit: "hello" into a
// buffer of 4 gives "hel" and 3.
int Copy(const std::string& value, char* buffer, int bufferSize)
{
    if (!buffer || bufferSize <= 0)
        return 0;
    size_t n = std::min(value.size(), static_cast<size_t>(bufferSize - 1));
    std::memcpy(buffer, value.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

int Lookup(const std::vector<IniSection>& sections, std::string_view section, std::string_view key,
           const char* defaultValue, char* buffer, int bufferSize)
{
    std::string wantSection = Trim(section);
    std::string wantKey = Trim(key);
    for (const IniSection& s : sections) {
        if (!EqualNoCase(s.name, wantSection))
            continue;
        // A key present with an empty value counts as found: the result is an empty string, not
        // the default.
        for (const auto& [k, v] : s.keys)
            if (EqualNoCase(k, wantKey))
                return Copy(v, buffer, bufferSize);
        break; // the first section of that name decides, as in the Windows reader
    }
    // The default loses its trailing blanks.
    std::string fallback = defaultValue ? defaultValue : "";
    while (!fallback.empty() && (fallback.back() == ' ' || fallback.back() == '\t'))
        fallback.pop_back();
    return Copy(fallback, buffer, bufferSize);
}

} // namespace

int ReadProfileString(std::string_view file, std::string_view section, std::string_view key,
                      const char* defaultValue, char* buffer, int bufferSize)
{
    return Lookup(Load(file).sections, section, key, defaultValue, buffer, bufferSize);
}

int ReadProfileStringFromText(std::string_view text, std::string_view section, std::string_view key,
                              const char* defaultValue, char* buffer, int bufferSize)
{
    // Nothing is cached here; the text is parsed again at each call.
    std::vector<IniSection> sections;
    Parse(text, sections);
    return Lookup(sections, section, key, defaultValue, buffer, bufferSize);
}

// Reads leading blanks, one optional sign and digits, and stops at the first other character:
// "12abc" gives 12, "abc" gives 0. Values out of range end at INT_MAX or INT_MIN.
int SafeAtoi(const char* text)
{
    if (!text)
        return 0;
    const char* p = text;
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' || *p == '\v')
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    long long value = 0;
    while (*p >= '0' && *p <= '9') {
        value = value * 10 + (*p++ - '0');
        // Held at one above INT_MAX, so that any number of digits cannot overflow the sum and a
        // negated value can still reach INT_MIN exactly.
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

// The next lookup reads its file again, and a path refused earlier is reported once more.
void ClearProfileCache() { g_cache.clear(); }

} // namespace plat
