#pragma once
// How large a window opens on the desktop it opens on.

namespace plat {

struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};

// The client size of a window for a video mode on a desktop whose usable area, less the
// window's own frame, is room: the mode's size when it fits, else the largest 4:3 size that
// does (the mode's picture is then shown scaled into it). A room of unknown size (a side not
// above 0) leaves the mode's size.
WindowSize FitWindowToDesktop(WindowSize mode, WindowSize room);

} // namespace plat
