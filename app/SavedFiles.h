#pragma once
// Saving the game's own files (options, profiles, level data). Each is written whole through a
// temporary file. A file that exists but could not be read at start may still hold the
// player's records: the game plays on defaults, and the first save over it first moves it
// aside to "<name>.unreadable" (numbered when that exists) and logs where it went. A save that
// fails is logged by its caller and said once on stderr. A path, or a link, to anything but a
// regular file is never saved over.
#include <cstddef>
#include <string_view>

// Called by a loader that found the file but could not read it; says so once on stderr.
void NoteUnreadableFile(std::string_view path);
bool IsNotedUnreadable(std::string_view path);
// Called by a loader that read the file but had to repair it: the first save keeps the old
// one as "<name>.damaged" (numbered likewise) and says once on stderr where it went.
void NoteDamagedFile(std::string_view path);

// Saves data as the whole file path; false when it was not saved (the old file stays).
bool SaveWholeFile(std::string_view path, const void* data, size_t size);
