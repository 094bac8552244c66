#pragma once
// Every file the game opens goes through here: the data names one folder in several letter
// cases ("DATA/SFx/" and "DATA/SFX/"), and the Linux file system tells them apart.
#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace plat {

// Matches each component of a "/"-separated relative or absolute path against what exists,
// an exact match first, else one that differs only in letter case. From the first component
// that matches nothing, the rest is kept as given, so a new file keeps the game's spelling.
std::string ResolvePath(std::string_view path);

// fopen through the resolver, of regular files only, and never blocking: a FIFO, a device, a
// socket or a directory in place of a game file (or named by a link there) is refused with
// errno EINVAL (EISDIR for a directory) and reported to the refusal sink, whatever the mode.
// "w" truncates only once the file is known to be regular.
std::FILE* OpenFile(std::string_view path, const char* mode);

bool FileExists(std::string_view path);

// True when path (through the resolver and its links) names a regular file.
bool IsRegularFile(std::string_view path);

// Reads a whole regular file through the resolver, refusing one longer than limit (the
// caller's kind says how long a file of it can be); false when it is refused, cannot be
// opened or read. A file that is there but refused is reported to the refusal sink.
bool ReadWholeFile(std::string_view path, std::string& out, size_t limit);

// Where the platform says that it refused a file of the game's (the game logs it).
using FileRefusalSink = std::function<void(const std::string& path, const std::string& why)>;
void SetFileRefusalSink(FileRefusalSink sink);
void ReportRefusedFile(const std::string& path, const std::string& why);

} // namespace plat
