// Every test program runs headless unless told otherwise, and the sanitizers ignore what
// the system's graphics libraries leave behind at exit.
#include <cstdlib>

namespace {

struct HeadlessDrivers {
    HeadlessDrivers()
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("LP_NUM_THREADS", "2", 0);
    }
} g_headlessDrivers;

} // namespace

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libGL\n"
           "leak:libGLX\n"
           "leak:libEGL\n"
           "leak:libgallium\n"
           "leak:libLLVM\n"
           "leak:swrast_dri\n"
           "leak:libSDL2\n"
           "leak:libdbus\n"
           "leak:libX11\n"
           "leak:libfontconfig\n";
}
