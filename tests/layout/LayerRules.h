#pragma once
// The rules of the game's layers, applied to one source file at a time: which headers a file
// may include, and that the application state is named, never a bare number.
#include <string>
#include <vector>

namespace layout {

// Lowest first; a file may include its own layer and those below it.
enum class Layer { Platform, Core, World, Screens, App, None };

const char* LayerName(Layer layer);

// The layer of a path relative to the repository root ("world/CellManager.h"); None for
// anything outside the game and platform/.
Layer LayerOf(const std::string& path);

// One allowed upward crossing: files under `from` (a file, or a folder ending in '/') may
// include the header `to`.
struct Crossing {
    std::string from;
    std::string to;
    std::string reason;
    int line = 0;
};

// Reads the allow-list: one crossing a line, "from to reason...", '#' starts a comment.
// A line without a reason is refused (reported in problems).
std::vector<Crossing> ParseCrossings(const std::string& text, std::vector<std::string>& problems);

struct Violation {
    std::string file;
    int line;
    std::string what;
};

// A header of an SDL, OpenGL, EGL, Vorbis, Ogg, PNG, JPEG or zlib library.
bool IsMachineHeader(const std::string& include);

// The include lines of one game file against the layers. privatePlatformHeaders are the
// headers of platform/ that include a machine header themselves (the game may not include
// them either).
std::vector<Violation> CheckIncludes(const std::string& file, const std::string& text,
                                     const std::vector<Crossing>& allowed,
                                     const std::vector<std::string>& privatePlatformHeaders);

// Bare numbers assigned to, compared with or switched on for the state global named global
// (`AppState`, `MenuPage`, ...): a state machine's numbers are named by its enum.
std::vector<Violation> CheckStateNamed(const std::string& file, const std::string& text, const std::string& global);

} // namespace layout
