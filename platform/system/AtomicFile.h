#pragma once
// Whole-file writes that never leave a half-written file behind: a temporary file beside the
// target, checked writes, flushed to disk, then renamed over the old one.
#include <cstddef>
#include <string>
#include <string_view>

namespace plat {

// A path that is a symbolic link is written through to the regular file it names; the link
// stays. A path, or a link, to anything that is not a regular file (a directory, a device, a
// FIFO, a socket, a loop of links) is never written nor replaced: false, and why says so.
bool WriteFileAtomic(std::string_view path, const void* data, size_t size, std::string* why = nullptr);

// Removes what a write killed before its rename left beside path's file: the hidden
// temporary files ".<name>.XXXXXX" of that one name, regular files only.
void RemoveLeftoverTemporaries(std::string_view path);

// Tests simulate a full disk or a crash before the rename: the next write fails after
// writing this many bytes of the temporary file (-1: no failure). The old file stays.
void SetAtomicWriteFailureAfter(long bytes);

} // namespace plat
