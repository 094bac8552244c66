// The font drawn by the game's device and read back as pixels, with an atlas made here:
// every glyph cell inked in a narrow upright bar at its centre, so each glyph shows as one
// run of lit pixels.
#include "engine/Font.h"
#include "engine/VideoModeGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using fonttest::Frame;
using fonttest::Mode1024x768;
using fonttest::Mode800x600;
using fonttest::VideoModeGame;

// 256 x 256, cells of 16: columns 6..9 and rows 2..13 of each cell opaque white.
gfx::Texture* MakeBarAtlas()
{
    return fonttest::MakeTexture(256, 256, [](int x, int y) {
        const int cx = x % 16, cy = y % 16;
        return cx >= 6 && cx <= 9 && cy >= 2 && cy <= 13 ? 0xFFFFFFFFu : 0x00000000u;
    });
}

struct InkRun {
    int first, last;
    // Pixel centres sit on whole coordinates, as the device draws.
    float Centre() const { return (first + last) / 2.0f; }
};

// Runs of lit columns in the rows [top, bottom] taken together.
std::vector<InkRun> Runs(const Frame& f, int top, int bottom)
{
    std::vector<InkRun> runs;
    bool in = false;
    for (int x = 0; x < f.width; ++x) {
        bool lit = false;
        for (int r = top; r <= bottom && !lit; ++r)
            lit = r >= 0 && r < f.height && f.Lit(x, r);
        if (lit && !in)
            runs.push_back({x, x});
        else if (lit)
            runs.back().last = x;
        in = lit;
    }
    return runs;
}

class FontPixels : public ::testing::Test {
protected:
    void Start(int mode)
    {
        game = std::make_unique<VideoModeGame>(mode);
        ASSERT_TRUE(game->StartInMenu());
        atlas = MakeBarAtlas();
    }
    void TearDown() override
    {
        font.Release();
        if (atlas)
            atlas->Release();
        atlas = nullptr;
        game.reset();
    }
    void Begin()
    {
        fonttest::BeginTextFrame();
        Device->SetTexture(0, atlas);
    }
    // The frame row through a glyph's centre at virtual y (baseline = y x scale + height / 2).
    int CentreRow(const Frame& f, float y) const
    {
        return f.height / 2 - static_cast<int>(y * ScreenScaleY + font.GlyphHeight() / 2.0f);
    }

    std::unique_ptr<VideoModeGame> game;
    gfx::Texture* atlas = nullptr;
    Font font;
};

TEST_F(FontPixels, TextLandsWhereItsAlignmentPutsItInBothVideoModes)
{
    for (int mode : {Mode800x600, Mode1024x768}) {
        Start(mode);
        font.Init(16);
        const float s = ScreenScaleX, g = 16 * s; // glyph width in pixels
        // "AB": each half advance 0.3 g, so the two centres lie 0.6 g apart.
        const struct {
            int align;
            float x, y;
            float first, second; // centres in pixels from the screen centre
        } cases[] = {{0, 0, 0, -0.3f * g, 0.3f * g},
                     {1, 100, -50, 100 * s, 100 * s + 0.6f * g},
                     {2, -100, 120, -100 * s - 0.6f * g, -100 * s}};
        for (const auto& c : cases) {
            Begin();
            ASSERT_EQ(font.DrawText(c.x, c.y, 0x00FFCB05, "AB", c.align), 1);
            Frame f = fonttest::EndAndRead();
            ASSERT_EQ(f.width, game->Width());
            const int row = CentreRow(f, c.y);
            auto runs = Runs(f, row, row);
            ASSERT_EQ(runs.size(), 2u) << s << " align " << c.align;
            EXPECT_NEAR(runs[0].Centre() - f.width / 2, c.first, 0.75f) << s << " align " << c.align;
            EXPECT_NEAR(runs[1].Centre() - f.width / 2, c.second, 0.75f) << s << " align " << c.align;
            // The bar is a quarter of the glyph wide and three quarters of it high.
            EXPECT_NEAR(runs[0].last - runs[0].first + 1, g / 4, 1.0f);
            int height = 0;
            for (int r = 0; r < f.height; ++r)
                height += f.Lit(static_cast<int>(runs[0].Centre()), r) ? 1 : 0;
            EXPECT_NEAR(height, 0.75f * g, 1.0f);
            // The colour's alpha byte is 0: the text shows all the same, in its colour.
            const uint8_t* p = f.At(static_cast<int>(runs[0].Centre()), row);
            EXPECT_EQ(p[0], 0xFF);
            EXPECT_EQ(p[1], 0xCB);
            EXPECT_EQ(p[2], 0x05);
        }
        font.Release();
        atlas->Release();
        atlas = nullptr;
        game.reset();
    }
}

// 300 glyphs of size 4 at 1024 x 768: 3.072 pixels apart, bars 1.28 wide, 921.6 in all.
class LongText : public FontPixels {
protected:
    void SetUp() override
    {
        Start(Mode1024x768);
        font.Init(4);
        text.assign(300, 'A');
    }
    std::vector<InkRun> Glyphs(const Frame& f) const
    {
        const int row = CentreRow(f, 0);
        return Runs(f, row - 1, row + 1);
    }
    static constexpr float kLeft = -360.0f; // virtual
    std::string text;
};

TEST_F(LongText, ProportionalTextIsDrawnWhole)
{
    Begin();
    ASSERT_EQ(font.DrawText(kLeft, 0, 0x00FFFFFF, text.c_str(), 1), 1);
    auto runs = Glyphs(fonttest::EndAndRead());
    ASSERT_EQ(runs.size(), 300u);
    const float step = 0.6f * 4 * 1.28f;
    EXPECT_NEAR(runs[0].Centre() - 512, kLeft * 1.28f, 0.75f);
    EXPECT_NEAR(runs[255].Centre() - 512, kLeft * 1.28f + 255 * step, 0.75f);
    EXPECT_NEAR(runs[256].Centre() - 512, kLeft * 1.28f + 256 * step, 0.75f);
    EXPECT_NEAR(runs[299].Centre() - 512, kLeft * 1.28f + 299 * step, 0.75f);
}

TEST_F(LongText, FixedPitchBatchDrawsTheFirst256AtOnceAndLeaves44)
{
    Begin();
    ASSERT_EQ(font.AddFixedText(kLeft, 0, 0x00FFFFFF, text.c_str(), 1), 1);
    Frame added = fonttest::EndAndRead();
    auto first = Glyphs(added);
    ASSERT_EQ(first.size(), 256u);
    EXPECT_NEAR(first[0].first - 512, kLeft * 1.28f + 1.92f, 1.0f); // the bar starts 6/16 into the glyph

    Device->BeginScene();
    font.FlushBatch();
    EXPECT_EQ(Glyphs(fonttest::EndAndRead()).size(), 300u);

    // The count stays: a later flush draws the same 44 again.
    Begin();
    font.FlushBatch();
    auto tail = Glyphs(fonttest::EndAndRead());
    ASSERT_EQ(tail.size(), 44u);
    EXPECT_NEAR(tail[0].Centre(), first[255].Centre() + 3.072f, 0.75f);
}

TEST_F(FontPixels, OnlyTheLastFixedTextOfABatchIsDrawn)
{
    Start(Mode800x600);
    font.Init(16);
    Begin();
    font.AddFixedText(-200, 100, 0x00FFFFFF, "AAAA", 1);
    font.AddFixedText(0, -100, 0x0055FF55, "BB", 0);
    font.FlushBatch();
    Frame f = fonttest::EndAndRead();
    EXPECT_TRUE(Runs(f, CentreRow(f, 100) - 2, CentreRow(f, 100) + 2).empty());
    auto runs = Runs(f, CentreRow(f, -100), CentreRow(f, -100));
    ASSERT_EQ(runs.size(), 2u);
    // Centred: x0 = -2 x 16 x 0.35 - 4 = -15.2, bars at x0 + 8 and x0 + 17.6.
    EXPECT_NEAR(runs[0].Centre() - 400, -7.2f, 0.75f);
    EXPECT_NEAR(runs[1].Centre() - 400, 2.4f, 0.75f);
    const uint8_t* p = f.At(static_cast<int>(runs[0].Centre()), CentreRow(f, -100));
    EXPECT_EQ(p[0], 0x55);
    EXPECT_EQ(p[1], 0xFF);
    EXPECT_EQ(p[2], 0x55);
}

} // namespace
