// The game's device set-up on the real device: the fallback of a failed reset, the depth
// format by back-buffer format, and the screen scales after a mode change.
#include "app/Options.h"
#include "engine/Graphics.h"
#include "engine/VideoModeGame.h"
#include "harness/GameHarness.h"
#include "platform/gfx/TestHooks.h"
#include "platform/system/MessageBox.h"
#include "platform/window/Window.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Runs the whole game under a harness and drives Graphics::ResizeWindow through the globals it
// reads: a test writes GameOptions, and in one case DesktopMode, calls ResizeWindow, then checks
// PresentParams, the device and the screen scales. The fallback cases also make a set number of
// resets fail through the gfx test hook. Start has to succeed before Device can be used, and
// Finish ends a run that started. This helper reads a rendered frame back, so the size is checked
// on real pixels and not only on the parameters.
void ExpectFrameSize(harness::GameHarness& game, int width, int height)
{
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    // A failed ASSERT returns from this helper alone; the calling test carries on.
    ASSERT_TRUE(game.ReadFrame(rgba, w, h));
    EXPECT_EQ(w, width);
    EXPECT_EQ(h, height);
}

// One row for each depth of the fallback. One failed reset ends in 640 x 480 full screen, even for
// a player who chose a window; two end in a 640 x 480 window; three leave nothing to try and the
// game asks to quit.
struct FallbackCase {
    const char* name;
    int failures;
    int fullScreen; // before and after: a fallback leaves the player's choice as it was
    bool windowed;
    bool quits;
};

// Found by gtest through argument-dependent lookup, so it must stay in the namespace of
// FallbackCase; without it a failure would print the struct's raw bytes.
void PrintTo(const FallbackCase& c, std::ostream* out) { *out << c.name; }

class ResizeFallbackTest : public ::testing::TestWithParam<FallbackCase> {};

TEST_P(ResizeFallbackTest, FailedResetsFallBack)
{
    const FallbackCase& c = GetParam();
    harness::GameHarness game;
    ASSERT_TRUE(game.Start());
    std::vector<std::string> captions;
    plat::SetMessageBoxSink([&](const std::string&, const std::string& caption) { captions.push_back(caption); });
    ASSERT_EQ(game.RunFrames(2), 2);

    GameOptions.videoMode = 3; // 800 x 600
    GameOptions.fullScreen = c.fullScreen;
    // Armed only after the start and the first frames, so that the failures fall on the resets
    // ResizeWindow makes.
    gfx::test::FailNextResets(c.failures);
    Graphics::ResizeWindow();

    // The options move from row 3 to row 1, the 640 x 480 row, while fullScreen keeps the player's
    // value even where the window ended up the other way.
    EXPECT_EQ(GameOptions.videoMode, 1);
    EXPECT_EQ(GameOptions.fullScreen, c.fullScreen);
    EXPECT_EQ(plat::MainWindowFullScreen(), !c.windowed);
    EXPECT_EQ(QuitRequested != 0, c.quits);
    // One message box, however many resets failed.
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(captions[0], "Error DirectX initialise Low Video Setings!");
    EXPECT_NE(game.Log().find("Resize Window"), std::string::npos);
    EXPECT_EQ(PresentParams.windowed, c.windowed);
    EXPECT_EQ(PresentParams.backBufferWidth, 640u);
    EXPECT_EQ(PresentParams.backBufferHeight, 480u);
    // 640 / 800 = 0.8: the scale follows the fallback size, not the 800 x 600 asked for.
    EXPECT_FLOAT_EQ(ScreenScaleX, 0.8f);
    EXPECT_FLOAT_EQ(GameOptions.screenWidth, 640.0f);
    // In the quit case no reset succeeded, so the device has no new size to check and no frames
    // are run.
    if (!c.quits) {
        EXPECT_EQ(Device->Parameters().backBufferWidth, 640u);
        EXPECT_EQ(Device->TestCooperativeLevel(), gfx::Ok);
        EXPECT_EQ(game.RunFrames(2), 2);
        ExpectFrameSize(game, 640, 480);
    }
    EXPECT_EQ(game.Finish(), 0);
    // The options written at exit hold the mode the game fell back to and the player's
    // full-screen choice.
    std::string saved = game.ReadFile("DATA/options.dat");
    // The file is a plain image of Options; the size must match before the copy below reads that
    // many bytes.
    ASSERT_EQ(saved.size(), sizeof(Options));
    Options written;
    std::memcpy(&written, saved.data(), sizeof written);
    EXPECT_EQ(written.videoMode, 1);
    EXPECT_EQ(written.fullScreen, c.fullScreen);
}

// The row names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Failures, ResizeFallbackTest,
                         ::testing::Values(FallbackCase{"FullScreen640FromAWindow", 1, 0, false, false},
                                           FallbackCase{"FullScreen640FromFullScreen", 1, 1, false, false},
                                           FallbackCase{"Window640FromFullScreen", 2, 1, true, false},
                                           FallbackCase{"Window640FromAWindow", 2, 0, true, false},
                                           FallbackCase{"Quit", 3, 1, true, true}),
                         [](const ::testing::TestParamInfo<FallbackCase>& info) { return std::string(info.param.name); });

// Full screen takes the back-buffer format from the video mode row, a window takes it from the
// desktop. Row 4 thus gives R5G6B5 full screen but X8R8G8B8 in a window on a 32-bit desktop, and
// the depth format follows: D16 with the first, D24S8 with the second.
struct DepthCase {
    int videoMode, fullScreen;
    gfx::Format desktop;
    gfx::Format backBuffer, depth;
};

TEST(GraphicsTest, DepthFormatFollowsTheBackBuffer)
{
    harness::GameHarness game;
    ASSERT_TRUE(game.Start());
    const DepthCase cases[] = {
        {4, 1, gfx::Format::X8R8G8B8, gfx::Format::R5G6B5, gfx::Format::D16},
        {5, 1, gfx::Format::X8R8G8B8, gfx::Format::X8R8G8B8, gfx::Format::D24S8},
        {5, 0, gfx::Format::R5G6B5, gfx::Format::R5G6B5, gfx::Format::D16}, // a 16-bit desktop
        {4, 0, gfx::Format::X8R8G8B8, gfx::Format::X8R8G8B8, gfx::Format::D24S8},
    };
    // The rows overwrite the format of this global, so it is kept here and put back before frames
    // are run.
    gfx::DisplayMode desktop = DesktopMode;
    for (const DepthCase& c : cases) {
        GameOptions.videoMode = c.videoMode;
        GameOptions.fullScreen = c.fullScreen;
        DesktopMode.format = c.desktop;
        Graphics::ResizeWindow();
        EXPECT_EQ(PresentParams.backBufferFormat, c.backBuffer) << "row " << c.videoMode;
        EXPECT_EQ(PresentParams.autoDepthStencilFormat, c.depth) << "row " << c.videoMode;
        EXPECT_TRUE(PresentParams.enableAutoDepthStencil);
        EXPECT_EQ(PresentParams.windowed, c.fullScreen == 0);
        // Read from the device itself, to show that the reset went through and not only that
        // PresentParams was filled in.
        EXPECT_EQ(Device->Parameters().backBufferWidth, VideoModes[c.videoMode].width);
    }
    DesktopMode = desktop;
    EXPECT_EQ(game.RunFrames(1), 1);
    EXPECT_EQ(game.Finish(), 0);
}

TEST(GraphicsTest, ScreenSizeAfterResetToRow2)
{
    harness::GameHarness game;
    ASSERT_TRUE(game.Start());
    GameOptions.videoMode = 2;
    Graphics::ResizeWindow();
    // Row 2 is 800 x 600, the size the scales are measured against, so both come out as exactly 1.
    EXPECT_EQ(ScreenScaleX, 1.0f);
    EXPECT_EQ(ScreenScaleY, 1.0f);
    EXPECT_EQ(GameOptions.screenWidth, 800.0f);
    EXPECT_EQ(GameOptions.screenHeight, 600.0f);
    EXPECT_EQ(game.RunFrames(1), 1);
    ExpectFrameSize(game, 800, 600);
    EXPECT_EQ(game.Finish(), 0);
}

TEST(GraphicsTest, ScreenScaleIsWidthOver800AndHeightOver600InEveryRow)
{
    // Started in 640 x 480: the scale of the device's creation.
    fonttest::VideoModeGame game(0);
    ASSERT_TRUE(game.Start());
    EXPECT_EQ(ScreenScaleX, 640.0f / 800.0f);
    EXPECT_EQ(ScreenScaleY, 480.0f / 600.0f);
    // Row 0 is the mode the game started in, so the first pass resets to the same size. The
    // expected values use the same float division, which is why exact comparison works.
    for (int row = 0; row < VideoModeCount; ++row) {
        GameOptions.videoMode = row;
        Graphics::ResizeWindow();
        const float width = static_cast<float>(VideoModes[row].width);
        const float height = static_cast<float>(VideoModes[row].height);
        EXPECT_EQ(ScreenScaleX, width / 800.0f) << "row " << row;
        EXPECT_EQ(ScreenScaleY, height / 600.0f) << "row " << row;
    }
    EXPECT_EQ(game.Finish(), 0);
}

TEST(GraphicsTest, NoDeviceEndsTheStart)
{
    harness::GameHarness game;
    // Must come before Start, which is where the device is created.
    gfx::test::FailNextDeviceCreation();
    EXPECT_FALSE(game.Start());
    std::string log = game.Log();
    // The log shows that creation was tried and that the success line was never reached.
    EXPECT_NE(log.find("Init HARDWARE_VERTEXPROCESSING"), std::string::npos);
    EXPECT_NE(log.find("D3DCREATE_HARDWARE_VERTEXPROCESSING"), std::string::npos);
    EXPECT_EQ(log.find("Init D3DDevice and window - OK"), std::string::npos);
}

} // namespace
