// A window never opens larger than the desktop it opens on: a mode that does not fit gets the
// largest 4:3 window that does, and its picture scaled into it.
#include "engine/Graphics.h"
#include "harness/GameHarness.h"
#include "harness/WindowedOptions.h"
#include "platform/window/Window.h"
#include "platform/window/WindowFit.h"

#include <gtest/gtest.h>

#include <vector>

using plat::FitWindowToDesktop;
using plat::WindowSize;

TEST(WindowFit, TheSizeComesFromTheDesktopsRoom)
{
    struct Case {
        WindowSize mode, room, expected;
    } cases[] = {
        {{800, 600}, {1024, 768}, {800, 600}},     // fits: the mode's own size
        {{1024, 768}, {1024, 768}, {1024, 768}},   // fits exactly
        {{1280, 960}, {1024, 768}, {1024, 768}},   // a bare desktop of the mode's shape
        {{1280, 960}, {1024, 712}, {948, 711}},    // a panel and a title bar take height
        {{1600, 1200}, {1920, 1040}, {1384, 1038}},// a wide desktop: the height decides
        {{1600, 1200}, {1000, 1600}, {1000, 750}}, // a tall one: the width decides
        {{1280, 960}, {1279, 2000}, {1276, 957}},  // one pixel short of the width
        {{640, 480}, {1280, 400}, {532, 399}},     // one side too small is enough
        {{1280, 960}, {0, 0}, {1280, 960}},        // the desktop unknown: the mode's size
        {{1280, 960}, {-5, 700}, {1280, 960}},
    };
    for (const Case& c : cases) {
        WindowSize got = FitWindowToDesktop(c.mode, c.room);
        EXPECT_EQ(got, c.expected) << c.mode.width << "x" << c.mode.height << " in " << c.room.width << "x"
                                   << c.room.height << ": " << got.width << "x" << got.height;
        if (!(got == c.mode)) {
            EXPECT_EQ(got.width * 3, got.height * 4) << "4:3";
        }
    }
}

// The headless desktop is 1024 x 768.
TEST(WindowFit, AWindowedModeLargerThanTheDesktopOpensAtTheLargestSizeThatFits)
{
    ASSERT_TRUE(plat::CreateMainWindow("Orvanel", 1280, 960, false));
    int w = 0, h = 0;
    ASSERT_TRUE(plat::MainWindowClientSize(w, h));
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 768);
    plat::SetMainWindowMode(800, 600, false);
    ASSERT_TRUE(plat::MainWindowClientSize(w, h));
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
    plat::SetMainWindowMode(1600, 1200, false);
    ASSERT_TRUE(plat::MainWindowClientSize(w, h));
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 768);
    plat::DestroyMainWindow();
}

// The game in a window smaller than its mode keeps the mode's pixels and layout.
TEST(WindowFit, TheGameInAShrunkWindowKeepsItsModesFrame)
{
    harness::GameHarness game;
    harness::UseWindowedOptions(game.Dir(), 11); // 1600 x 1200
    ASSERT_TRUE(game.Start());
    game.RunFrames(2);
    int w = 0, h = 0;
    ASSERT_TRUE(plat::MainWindowClientSize(w, h));
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 768);
    std::vector<uint8_t> rgba;
    ASSERT_TRUE(game.ReadFrame(rgba, w, h));
    EXPECT_EQ(w, 1600);
    EXPECT_EQ(h, 1200);
    EXPECT_FLOAT_EQ(ScreenScaleX, 2.0f);
    game.Finish();
}
