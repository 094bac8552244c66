#pragma once
// One running copy of the game per user and display: a name held by the running process that
// the system drops when the process ends, however it ends. Taking it touches no file.
#include <string>

namespace plat {

// True when this process now holds the name; false when another process holds it.
bool AcquireInstanceGuard(const char* name);
// The display the game's window would open on, as the environment names it: the video
// driver asked for when it is not a desktop's (e.g. "offscreen"), else the X display without
// its screen number, else the Wayland display; empty when there is none.
std::string GuardedDisplay();
void ReleaseInstanceGuard();

} // namespace plat
