#pragma once
// Every file the game opens goes through here: the data names one folder in several letter
// cases ("DATA/SFx/" and "DATA/SFX/"), and the Linux file system tells them apart.
#include <cstdio>
#include <string>
#include <string_view>

namespace plat {

// Matches each component of a "/"-separated relative or absolute path against what exists,
// an exact match first, else one that differs only in letter case. From the first component
// that matches nothing, the rest is kept as given, so a new file keeps the game's spelling.
std::string ResolvePath(std::string_view path);

// fopen through the resolver.
std::FILE* OpenFile(std::string_view path, const char* mode);

bool FileExists(std::string_view path);

// Reads a whole file through the resolver; false when it cannot be opened or read.
bool ReadWholeFile(std::string_view path, std::string& out);

} // namespace plat
