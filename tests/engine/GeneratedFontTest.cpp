// The font with the glyph atlas of the generated data set, as the screens draw it: linear
// filtering, alpha blending, colours whose alpha byte is 0. Where the ink of a text lands.
#include "engine/Font.h"
#include "engine/VideoModeGame.h"

#include "platform/gfx/TextureFile.h"
#include "platform/image/PngWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

using fonttest::Frame;

struct Ink {
    int left = 1 << 30, right = -(1 << 30), top = -(1 << 30), bottom = 1 << 30;
    bool Any() const { return left <= right; }
};

// The bounding box of the lit pixels, in pixels from the centre, y up (pixel centres on whole
// coordinates).
Ink InkOf(const Frame& f)
{
    Ink ink;
    for (int r = 0; r < f.height; ++r)
        for (int x = 0; x < f.width; ++x)
            if (f.Lit(x, r)) {
                ink.left = std::min(ink.left, x - f.width / 2);
                ink.right = std::max(ink.right, x - f.width / 2);
                ink.top = std::max(ink.top, f.height / 2 - r);
                ink.bottom = std::min(ink.bottom, f.height / 2 - r);
            }
    return ink;
}

void LinearFiltering()
{
    Device->SetTextureStageState(0, gfx::StageState::MinFilter, gfx::FilterLinear);
    Device->SetTextureStageState(0, gfx::StageState::MagFilter, gfx::FilterLinear);
    Device->SetTextureStageState(0, gfx::StageState::MipFilter, gfx::FilterLinear);
}

TEST(GeneratedFont, TextInkLandsInItsBoxInBothVideoModes)
{
    ASSERT_TRUE(harness::GeneratedDataAvailable()) << "the build generates the data set into " << harness::GeneratedDataDir();
    for (int mode : {fonttest::Mode800x600, fonttest::Mode1024x768}) {
        fonttest::VideoModeGame game(mode, harness::DataSet::Generated);
        ASSERT_TRUE(game.StartInMenu());
        gfx::Texture* atlas = nullptr;
        ASSERT_EQ(gfx::CreateTextureFromFile(Device, "DATA/sistem/FontTop.dds", &atlas), gfx::Ok);
        const int w = game.Width();
        const float s = ScreenScaleX;
        Font big, small;
        big.Init(30);
        small.Init(22);
        auto begin = [&] {
            fonttest::BeginTextFrame();
            Device->SetTexture(0, atlas);
            LinearFiltering();
        };

        // "PLAY" centred on x = 3, box from y = -266 up by 30.
        begin();
        big.DrawText(3, -266, 0x00FFCB05, "PLAY", 0);
        Ink play = InkOf(fonttest::EndAndRead());
        ASSERT_TRUE(play.Any()) << w;
        const float gw = 30 * s;
        EXPECT_NEAR((play.left + play.right) / 2.0f, 3 * s, 0.1f * gw) << w;
        EXPECT_GE(play.bottom, -266 * s - 1);
        EXPECT_LE(play.top, -266 * s + gw + 1);
        EXPECT_GT(play.right - play.left, 3 * 0.6f * gw); // four glyphs 0.6 apart, each with ink

        // Left aligned: the first glyph's centre on x.
        begin();
        small.DrawText(-380, 0, 0x00FFFFFF, "Hello, Orvanel", 1);
        Ink hello = InkOf(fonttest::EndAndRead());
        EXPECT_NEAR(hello.left, -380 * s - 0.3f * 22 * s, 0.15f * 22 * s) << w;

        // Fixed pitch, right aligned: the last of n glyphs centred at x - (0.1 n + 0.35) width.
        begin();
        big.AddFixedText(335, -278, 0x00FF5555, "200", 2);
        big.FlushBatch();
        Ink cartridges = InkOf(fonttest::EndAndRead());
        EXPECT_NEAR(cartridges.right, 335 * s - 0.65f * gw + 0.3f * gw, 0.15f * gw) << w;

        // A frame to look at: the texts of the screens, in their colours.
        begin();
        big.DrawText(3, -266, 0x00FFCB05, "PLAY", 0);
        big.DrawText(-146, -266, 0x00FFCB05, "OPTIONS", 0);
        big.DrawText(146, -266, 0x00FFFFFF, "SCORES", 0);
        Font header;
        header.Init(26);
        header.DrawText(0, 240, 0x005555FF, "SUPPLY DEPOT ", 0);
        small.DrawText(-380, 0, 0x00FFFFFF, "Hello, Orvanel: lm Il \xC9\xE9\xFC \xA9", 1);
        small.DrawText(380, -40, 0x008DC53F, "right aligned", 2);
        Font counter;
        counter.Init(18);
        counter.AddFixedText(315, 278, 0x0055FF55, "LEVEL", 1);
        counter.FlushBatch();
        big.AddFixedText(335, -278, 0x00FF5555, "200", 2);
        big.FlushBatch();
        Frame look = fonttest::EndAndRead();
        EXPECT_TRUE(image::WritePng(game.Dir().PathOf("font.png"), look.rgba.data(), look.width, look.height));
        if (const char* dir = std::getenv("ORVANEL_CAPTURE_DIR"))
            image::WritePng(std::string(dir) + "/font-" + std::to_string(w) + ".png", look.rgba.data(), look.width,
                            look.height);
        header.Release();
        counter.Release();
        big.Release();
        small.Release();
        atlas->Release();
    }
}

} // namespace
