#pragma once
// Reading the game's raw record files: at most the bytes the records need, however long the
// file is, and the file's real size so that a wrong one can be reported.
#include <cstddef>
#include <string>
#include <string_view>

// False when the file cannot be opened or read (a directory, no permission, an I/O error).
bool ReadRecordFile(std::string_view path, size_t limit, std::string& bytes, long long& fileSize);
