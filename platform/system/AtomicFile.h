#pragma once
// Whole-file writes that never leave a half-written file behind: a temporary file beside the
// target, checked writes, flushed to disk, then renamed over the old one.
#include <cstddef>
#include <string_view>

namespace plat {

// A path that is a symbolic link is written through to the file it names; the link stays.
bool WriteFileAtomic(std::string_view path, const void* data, size_t size);

// Tests simulate a full disk or a crash before the rename: the next write fails after
// writing this many bytes of the temporary file (-1: no failure). The old file stays.
void SetAtomicWriteFailureAfter(long bytes);

} // namespace plat
