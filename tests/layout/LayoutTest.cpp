/*
 * Tests the layer rules first on short snippets with known verdicts, then on the real source tree
 * under kRoot. The tree tests collect file paths, read each text and pass it to the checkers,
 * gathering the violations so that one failure message lists them all. The allow-list and the
 * private platform headers are worked out afresh from disk by the tests that need them. Paths stay
 * relative to the root, since both the layers and the allow-list are matched on that form.
 */
#include "layout/LayerRules.h"
#include "layout/SourceText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using namespace layout;

namespace {

const fs::path kRoot = ORVANEL_SOURCE_DIR;

// A file that cannot be opened gives an empty string, not an error. For the allow-list that means
// no crossings, so upward includes are then refused.
std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool IsSource(const fs::path& p) { return p.extension() == ".h" || p.extension() == ".cpp"; }

// Sources under the given folders, as paths relative to the repository root.
std::vector<std::string> SourcesUnder(std::initializer_list<const char*> folders)
{
    std::vector<std::string> files;
    for (const char* folder : folders) {
        // The directory iterator throws on a folder that does not exist, so absent ones are passed
        // over.
        if (!fs::exists(kRoot / folder))
            continue;
        // The stored paths use generic_string for its forward slashes, which the prefixes in
        // LayerOf need on every platform.
        for (const auto& entry : fs::recursive_directory_iterator(kRoot / folder))
            if (entry.is_regular_file() && IsSource(entry.path()))
                files.push_back(fs::relative(entry.path(), kRoot).generic_string());
    }
    // Directory order is unspecified; sorting keeps the reports in a stable order.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<Crossing> AllowList(std::vector<std::string>& problems)
{
    return ParseCrossings(ReadText(kRoot / "tests/layout/allowed-crossings.txt"), problems);
}

// Headers of platform/ that bring SDL or OpenGL with them, directly or through another one.
std::vector<std::string> PrivatePlatformHeaders()
{
    std::vector<std::string> headers, found;
    for (const std::string& f : SourcesUnder({"platform"}))
        if (fs::path(f).extension() == ".h")
            headers.push_back(f);
    // Repeats until a pass adds nothing. Suppose A.h includes B.h and B.h includes SDL: if A.h is
    // visited first, the first pass finds only B.h, the second adds A.h, and the third changes
    // nothing. A repeat needs a newly found header, so the loop ends even when headers include
    // each other.
    for (bool grew = true; grew;) {
        grew = false;
        for (const std::string& h : headers) {
            if (std::find(found.begin(), found.end(), h) != found.end())
                continue;
            for (const Include& inc : IncludesOf(ReadText(kRoot / h))) {
                // found holds paths relative to the root, so an indirect include matches only when
                // it is written in that form.
                if (IsMachineHeader(inc.path) || std::find(found.begin(), found.end(), inc.path) != found.end()) {
                    found.push_back(h);
                    grew = true;
                    break;
                }
            }
        }
    }
    return found;
}

std::string Describe(const std::vector<Violation>& violations)
{
    std::string text;
    for (const Violation& v : violations)
        text += v.file + ":" + std::to_string(v.line) + ": " + v.what + "\n";
    return text;
}

} // namespace

TEST(LayoutRules, IncludesAreJudgedByLayer)
{
    // Names one exact file, so the cases below can show that world/objects/ShopPoint.cpp, though
    // in the same layer, gains nothing from it. The crossing's line stays at its default of 0.
    const std::vector<Crossing> allowed = {
        {"world/SceneDrawing.cpp", "screens/HutOperations.h", "the play frame draws the display"}};
    const std::vector<std::string> privateHeaders = {"platform/gfx/GlFunctions.h"};
    struct Case {
        const char* file;
        const char* text;
        bool refused;
    } cases[] = {
        {"world/Shots.cpp", "#include <SDL2/SDL.h>\n", true},
        {"world/Shots.cpp", "#include \"SDL.h\"\n", true},
        {"engine/Mesh.cpp", "  #  include <GL/gl.h>\n", true},
        {"sound/OggDecoder.cpp", "#include <vorbis/vorbisfile.h>\n", true},
        {"screens/Intro.cpp", "#include <png.h>\n", true},
        {"app/Timer.cpp", "#include <jpeglib.h>\n", true},
        {"world/Shots.cpp", "// #include <SDL2/SDL.h>\n/* #include <GL/gl.h> */\n", false},
        {"world/Shots.cpp", "#include <vector>\n#include \"engine/Mesh.h\"\n#include \"app/LogFile.h\"\n", false},
        {"world/Shots.cpp", "#include \"platform/mathx/Matrix.h\"\n", false},
        {"world/Shots.cpp", "#include \"platform/gfx/GlFunctions.h\"\n", true},
        {"world/Shots.cpp", "#include \"tests/harness/GameHarness.h\"\n", true},
        {"engine/Camera.cpp", "#include \"world/CellManager.h\"\n", true},
        {"engine/Graphics.cpp", "#include \"app/WinMain.h\"\n", true},
        {"app/LogFile.cpp", "#include \"app/Application.h\"\n", true},
        {"app/Application.cpp", "#include \"screens/Menu.h\"\n#include \"app/LogFile.h\"\n", false},
        {"screens/UiPanel.cpp", "#include \"app/InputLatches.h\"\n#include \"world/PlayerState.h\"\n", false},
        {"screens/UiPanel.cpp", "#include \"app/WndProc.h\"\n", true},
        {"world/SceneDrawing.cpp", "#include \"screens/HutOperations.h\"\n", false},
        {"world/SceneDrawing.cpp", "#include \"screens/Overlay.h\"\n", true},
        {"world/objects/ShopPoint.cpp", "#include \"screens/HutOperations.h\"\n", true},
        {"world/objects/ShopPoint.cpp", "#include \"world/ScreenFlags.h\"\n", false},
        {"engine/Camera.cpp", "#include \"screens/HutOperations.h\"\n", true},
    };
    for (const Case& c : cases) {
        std::vector<Violation> v = CheckIncludes(c.file, c.text, allowed, privateHeaders);
        EXPECT_EQ(!v.empty(), c.refused) << c.file << ": " << c.text << Describe(v);
    }
}

TEST(LayoutRules, TheLayersOfTheFolders)
{
    struct Case {
        const char* path;
        Layer layer;
    } cases[] = {
        {"platform/gfx/Device.h", Layer::Platform}, {"engine/Camera.h", Layer::Core},
        {"sound/Sound.h", Layer::Core},             {"app/LogFile.h", Layer::Core},
        {"app/AppState.h", Layer::Core},            {"app/Application.cpp", Layer::App},
        {"app/WndProc.h", Layer::App},              {"world/effects/Shots.h", Layer::World},
        {"screens/Menu.h", Layer::Screens},         {"tools/datagen/Rng.h", Layer::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LayerOf(c.path), c.layer) << c.path;
}

TEST(LayoutRules, AppStateIsNamedNeverNumbered)
{
    struct Case {
        const char* text;
        // The exact number of violations, not just whether there are some: the first switch below
        // has two labels, but only the numbered one counts, giving 1.
        int flagged;
    } cases[] = {
        {"AppState = 7;", 1},
        {"AppState = AppStateId::PlayLevel;", 0},
        {"if (AppState == 12) return;", 1},
        {"while (4 != AppState) {}", 1},
        {"AppState = -1;", 1},
        {"AppState = (3);", 1},
        {"EXPECT_EQ(AppState, 4);", 1},
        {"ASSERT_EQ(4, AppState);", 1},
        {"EXPECT_EQ(AppState, AppStateId::RunMenu);", 0},
        {"int state = AppState; state = 3;", 0},
        {"other.AppState = 3; p->AppState = 3;", 0},
        {"AppStateCount = 13;", 0},
        {"// AppState = 3\n/* AppState == 4 */", 0},
        {"Log(\"AppState = 3\");", 0},
        {"switch (AppState) { case 3: break; case AppStateId::Quit: break; }", 1},
        {"switch (AppState) { case AppStateId::Quit: switch (x) { case 3: break; } break; }", 0},
        {"switch (x) { case 3: AppState = AppStateId::Quit; }", 0},
        {"#define START AppState = 0\n", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(static_cast<int>(CheckStateNamed("screens/Menu.cpp", c.text, "AppState").size()), c.flagged) << c.text;
    // Any state global: the same rules for another name.
    EXPECT_EQ(CheckStateNamed("world/Player.cpp", "MenuPage = 7; AppState = 7;", "MenuPage").size(), 1u);
}

TEST(LayoutRules, TheAllowListWantsAReasonForEachCrossing)
{
    std::vector<std::string> problems;
    std::vector<Crossing> c = ParseCrossings("# comment\n\nworld/ screens/OverlayState.h the shop opens\n"
                                             "world/Player.cpp screens/MenuPage.h\n",
                                             problems);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].from, "world/");
    EXPECT_EQ(c[0].to, "screens/OverlayState.h");
    EXPECT_EQ(c[0].reason, "the shop opens");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("line 4"), std::string::npos);
}

TEST(Layout, NoGameFileIncludesTheMachineOrReachesUpALayer)
{
    std::vector<std::string> problems;
    std::vector<Crossing> allowed = AllowList(problems);
    std::vector<std::string> privateHeaders = PrivatePlatformHeaders();
    // A known private header shows that the search works; with an empty list, includes of such
    // headers would pass unnoticed.
    EXPECT_NE(std::find(privateHeaders.begin(), privateHeaders.end(), "platform/window/SdlWindow.h"), privateHeaders.end());

    std::vector<std::string> files = SourcesUnder({"app", "engine", "sound", "world", "screens"});
    // No files would mean no violations, so the count guards against a pass that checked nothing,
    // for instance with a wrong root.
    ASSERT_GT(files.size(), 50u);
    std::vector<Violation> all;
    for (const std::string& f : files)
        for (const Violation& v : CheckIncludes(f, ReadText(kRoot / f), allowed, privateHeaders))
            all.push_back(v);
    EXPECT_TRUE(all.empty()) << Describe(all);
}

TEST(Layout, EveryListedCrossingIsRealAndUpward)
{
    std::vector<std::string> problems;
    std::vector<Crossing> allowed = AllowList(problems);
    // front() on an empty vector would be undefined, but gtest evaluates the streamed message only
    // when the check fails, and then there is at least one problem.
    EXPECT_TRUE(problems.empty()) << problems.front();
    for (const Crossing& c : allowed) {
        SCOPED_TRACE("allowed-crossings.txt line " + std::to_string(c.line));
        EXPECT_TRUE(fs::exists(kRoot / c.from)) << c.from << " does not exist";
        EXPECT_TRUE(fs::is_regular_file(kRoot / c.to)) << c.to << " does not exist";
        // A crossing that is not upward needs no listing.
        EXPECT_LT(LayerOf(c.from), LayerOf(c.to)) << c.from << " -> " << c.to;
        // None is the highest value, so an unknown target would pass the upward check above; this
        // line rules it out. An unknown from already fails there, as no layer is greater than
        // None.
        EXPECT_LT(LayerOf(c.to), Layer::None) << c.to;
    }
}

TEST(Layout, EveryNamedStateMachineIsNamedEverywhere)
{
    // Each state global with the header of its enum; a machine joins when its enum lands.
    const struct {
        const char* global;
        const char* names;
    } machines[] = {{"AppState", "app/AppState.h"},
                    {"MenuPage", "world/ScreenFlags.h"},
                    {"PlayerMode", "world/Player.h"},
                    {"OverlayState", "world/ScreenFlags.h"},
                    {"InGameMenuPage", "screens/InGameMenu.h"},
                    {"EditorMode", "world/editor/EditorState.h"}};
    std::vector<Violation> all;
    for (const std::string& f : SourcesUnder({"app", "engine", "sound", "world", "screens", "tests", "bench", "tools"})) {
        if (f.rfind("tests/layout/", 0) == 0)
            continue; // the rules' own cases
        // Read once, then tokenised anew for each global. A header listed in machines is left out
        // only for its own globals: world/ScreenFlags.h is skipped for MenuPage and OverlayState
        // but still checked for AppState.
        std::string text = ReadText(kRoot / f);
        for (const auto& m : machines)
            if (f != m.names)
                for (const Violation& v : CheckStateNamed(f, text, m.global))
                    all.push_back(v);
    }
    EXPECT_TRUE(all.empty()) << Describe(all);
}
