// Every test program runs headless unless told otherwise. (What the system's graphics
// libraries leave behind at exit is kept out of the leak check by
// platform/system/LeakCheckSupport.cpp, linked into the address-sanitizer builds.)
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
