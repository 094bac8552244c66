/*
 * Judges one source text at a time and hands back violations without touching the disk: callers
 * supply the path, the text and the lists. A path becomes a layer by its leading folder, and the
 * order of the enum then decides whether an include points upward. Both checks work on text
 * already cleared of comments by the SourceText functions. Paths must be relative to the
 * repository root with forward slashes, or they fall outside the layers.
 */
#include "layout/LayerRules.h"

#include "layout/SourceText.h"

#include <algorithm>
#include <sstream>

namespace layout {

namespace {

bool StartsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

// Cuts at the first dot of the file name, so app/WndProc.h and app/WndProc.cpp both give WndProc
// and land in the same layer.
std::string Stem(const std::string& path)
{
    size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return name.substr(0, name.find('.'));
}

// The files of app/ that make the application layer; the rest of app/ is the core's
// (the same list as ORVANEL_APP_LAYER_FILES of the build).
std::vector<std::string> AppLayerFiles()
{
    std::vector<std::string> names;
    std::istringstream in(ORVANEL_APP_LAYER_FILES);
    for (std::string name; std::getline(in, name, ',');)
        names.push_back(name);
    return names;
}

// A trailing slash makes from a prefix that takes in subfolders too; otherwise the path must match
// exactly. from must not be empty, because back() needs a character; ParseCrossings ensures this
// by skipping lines without a first field.
bool Covers(const Crossing& c, const std::string& file)
{
    return c.from.back() == '/' ? StartsWith(file, c.from) : file == c.from;
}

} // namespace

const char* LayerName(Layer layer)
{
    switch (layer) {
    case Layer::Platform: return "platform";
    case Layer::Core: return "core";
    case Layer::World: return "world";
    case Layer::Screens: return "screens";
    case Layer::App: return "app";
    case Layer::None: break;
    }
    return "none";
}

Layer LayerOf(const std::string& path)
{
    if (StartsWith(path, "platform/"))
        return Layer::Platform;
    if (StartsWith(path, "engine/") || StartsWith(path, "sound/"))
        return Layer::Core;
    if (StartsWith(path, "world/"))
        return Layer::World;
    if (StartsWith(path, "screens/"))
        return Layer::Screens;
    // Position 4 is just past "app/", so only files directly in app/ get a layer here; one in a
    // subfolder of app/ comes out as None.
    if (StartsWith(path, "app/") && path.find('/', 4) == std::string::npos) {
        static const std::vector<std::string> appLayer = AppLayerFiles();
        bool top = std::find(appLayer.begin(), appLayer.end(), Stem(path)) != appLayer.end();
        return top ? Layer::App : Layer::Core;
    }
    return Layer::None;
}

std::vector<Crossing> ParseCrossings(const std::string& text, std::vector<std::string>& problems)
{
    std::vector<Crossing> crossings;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Without a '#', find gives npos and substr keeps the whole line. The cut applies
        // anywhere, so a reason cannot contain '#'.
        line = line.substr(0, line.find('#'));
        std::istringstream fields(line);
        Crossing c;
        c.line = number;
        if (!(fields >> c.from))
            continue;
        fields >> c.to;
        // Skipping blanks first leaves an absent reason empty, while a present one keeps its inner
        // spaces. If to is missing as well, the stream has already failed and both strings stay
        // empty.
        std::getline(fields >> std::ws, c.reason);
        if (c.to.empty() || c.reason.empty()) {
            problems.push_back("line " + std::to_string(number) + ": a crossing needs a file or folder, a header and a reason");
            continue;
        }
        crossings.push_back(c);
    }
    return crossings;
}

bool IsMachineHeader(const std::string& include)
{
    // Lower case lets SDL.h and SDL2/SDL.h both match the prefix "sdl", and GL/gl.h match "gl/".
    std::string lower = include;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    static const char* const prefixes[] = {"sdl", "gl/", "gles", "egl/", "khr/", "glx", "glad", "vorbis/", "ogg/",
                                           "png.h", "pngconf.h", "jpeglib.h", "jerror.h", "jconfig.h", "jmorecfg.h",
                                           "turbojpeg.h", "zlib.h", "zconf.h", "ft2build.h", "freetype", "x11/"};
    for (const char* p : prefixes)
        if (StartsWith(lower, p))
            return true;
    return false;
}

std::vector<Violation> CheckIncludes(const std::string& file, const std::string& text,
                                     const std::vector<Crossing>& allowed,
                                     const std::vector<std::string>& privatePlatformHeaders)
{
    std::vector<Violation> found;
    Layer own = LayerOf(file);
    for (const Include& inc : IncludesOf(text)) {
        auto refuse = [&](const std::string& why) { found.push_back({file, inc.line, "includes " + inc.path + ": " + why}); };
        // Must come before the angled test, which would otherwise let <SDL2/SDL.h> through as a
        // standard header.
        if (IsMachineHeader(inc.path)) {
            refuse("the game reaches SDL, OpenGL and the codecs only through platform/");
            continue;
        }
        if (inc.angled)
            continue; // the standard library
        Layer target = LayerOf(inc.path);
        if (target == Layer::Platform) {
            if (std::find(privatePlatformHeaders.begin(), privatePlatformHeaders.end(), inc.path) != privatePlatformHeaders.end())
                refuse("a header private to platform/ (it includes SDL or OpenGL)");
            continue;
        }
        if (target == Layer::None) {
            refuse("not a header of the game or of platform/");
            continue;
        }
        // Relies on the order of Layer: for a file in world/, Core (1) <= World (2) passes, while
        // Screens (3) goes on to the allow-list.
        if (target <= own)
            continue;
        bool listed = std::any_of(allowed.begin(), allowed.end(),
                                  [&](const Crossing& c) { return c.to == inc.path && Covers(c, file); });
        if (!listed)
            refuse(std::string("the ") + LayerName(own) + " layer may not reach up into the " + LayerName(target) +
                   " layer (a crossing the design needs goes on tests/layout/allowed-crossings.txt)");
    }
    return found;
}

std::vector<Violation> CheckStateNamed(const std::string& file, const std::string& text, const std::string& global)
{
    static const char* const comparisons[] = {"=", "==", "!=", "<", ">", "<=", ">=", "+=", "-="};
    auto isComparison = [](const std::string& t) {
        return std::find(std::begin(comparisons), std::end(comparisons), t) != std::end(comparisons);
    };
    auto isCheckMacro = [](const std::string& t) { return StartsWith(t, "EXPECT_") || StartsWith(t, "ASSERT_"); };

    std::vector<Token> t = TokensOf(text);
    // Positions out of range read as an empty string. That includes i - 1 at i = 0, which wraps to
    // a huge size_t, so a pattern can look at neighbours at either end of the text.
    auto at = [&](size_t i) -> const std::string& {
        static const std::string none;
        return i < t.size() ? t[i].text : none;
    };
    // A number, possibly behind a sign or an opening parenthesis.
    auto numberFrom = [&](size_t i) {
        while (at(i) == "(" || at(i) == "-" || at(i) == "+")
            ++i;
        return i < t.size() && t[i].IsNumber();
    };
    auto numberBefore = [&](size_t i) { // i is the token just before the operator
        while (i > 0 && at(i) == ")")
            --i;
        return i < t.size() && t[i].IsNumber();
    };

    std::vector<Violation> found;
    auto flag = [&](size_t i) {
        found.push_back({file, t[i].line, "a bare state number with " + global + ": name it with its enum"});
    };
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i].text != global || (i > 0 && (at(i - 1) == "." || at(i - 1) == "->")))
            continue;
        // In EXPECT_EQ(AppState, 4) the name is token 2, with the macro at 0 and the number at 4;
        // in ASSERT_EQ(4, AppState) it is token 4, hence i >= 4. The else-if chain matches an
        // occurrence with one pattern at most.
        if (isComparison(at(i + 1)) && numberFrom(i + 2))
            flag(i);
        else if (i >= 2 && isComparison(at(i - 1)) && numberBefore(i - 2))
            flag(i);
        else if (at(i - 1) == "(" && i >= 2 && isCheckMacro(at(i - 2)) && at(i + 1) == "," && numberFrom(i + 2))
            flag(i);
        else if (at(i - 1) == "," && i >= 4 && numberBefore(i - 2) && at(i - 3) == "(" && isCheckMacro(at(i - 4)))
            flag(i);
        else if (at(i - 1) == "(" && at(i - 2) == "switch" && at(i + 1) == ")" && at(i + 2) == "{") {
            // The case labels of this switch, not of switches nested in it.
            int depth = 0;
            // Starts on the opening brace, so depth is 1 directly inside this switch and 2 or more
            // in nested blocks. Flagging k rather than i reports the line of the case label, once
            // for each numbered label found.
            for (size_t k = i + 2; k < t.size(); ++k) {
                if (t[k].text == "{")
                    ++depth;
                else if (t[k].text == "}" && --depth == 0)
                    break;
                else if (depth == 1 && t[k].text == "case" && numberFrom(k + 1))
                    flag(k);
            }
        }
    }
    return found;
}

} // namespace layout
