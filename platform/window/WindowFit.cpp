#include "platform/window/WindowFit.h"

#include <algorithm>

namespace plat {

WindowSize FitWindowToDesktop(WindowSize mode, WindowSize room)
{
    if (room.width <= 0 || room.height <= 0)
        return mode;
    if (mode.width <= room.width && mode.height <= room.height)
        return mode;
    // Whole 4:3 steps, so the picture keeps its shape exactly.
    int step = std::max(1, std::min(room.width / 4, room.height / 3));
    return WindowSize{4 * step, 3 * step};
}

} // namespace plat
