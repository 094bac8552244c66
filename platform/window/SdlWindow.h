#pragma once
// Behind the seam: the SDL window for the 3D device. Included by platform/ sources only.
#include <SDL.h>

namespace plat::detail {

SDL_Window* MainSdlWindow();
// Initialises SDL's video once for the process (the window, the device and message boxes).
bool EnsureSdlVideo();

} // namespace plat::detail
