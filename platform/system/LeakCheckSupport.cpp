// Linked into the programs of the address-sanitizer builds only (the game and the test
// programs), so that the leak check at exit reports our leaks and only ours.
//
// The GL driver and the desktop's libraries (Mesa's, SDL's, libdbus, X11) keep allocations of their
// own until exit. Their reports are kept out by library name, which only works while the
// library is still loaded at exit: an unloaded one leaves frames of "<unknown module>" that
// nothing can match, and whether the driver is unloaded depends on the driver. So nothing is
// unloaded in these programs: dlclose keeps every library until the process ends.
#include <cstddef>

extern "C" {

int dlclose(void*) { return 0; }

// Matched against every frame's function, file and library of a leak's allocation stack.
const char* __lsan_default_suppressions()
{
    return "leak:libGL\n"
           "leak:libEGL\n"
           "leak:libgbm\n"
           "leak:libglapi\n"
           "leak:_dri.so\n"
           "leak:libgallium\n"
           "leak:libLLVM\n"
           "leak:libSDL2\n"
           "leak:libdbus\n"
           "leak:libX11\n"
           "leak:libxcb\n"
           "leak:libfontconfig\n";
}

} // extern "C"
