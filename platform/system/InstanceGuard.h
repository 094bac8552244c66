#pragma once
// One running copy of the game per user: a name held by the running process that the
// system drops when the process ends, however it ends. Taking it touches no file.

namespace plat {

// True when this process now holds the name; false when another process holds it.
bool AcquireInstanceGuard(const char* name);
void ReleaseInstanceGuard();

} // namespace plat
