// The font's layout, read back from its vertex buffer: pen positions, alignments, fixed
// pitch, the batch and its split when the buffer fills, and a font without a buffer.
#include "engine/Font.h"
#include "engine/VideoModeGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fonttest::Mode1024x768;
using fonttest::Mode800x600;
using fonttest::VideoModeGame;

struct Glyph {
    float left, right, top, bottom, z;
    float u0, v0, u1, v1;
    uint32_t colour;
    float Centre() const { return (left + right) / 2.0f; }
};

// The glyph quads now in the font's buffer (the first `count`).
std::vector<Glyph> Glyphs(const Font& font, int count)
{
    void* data = nullptr;
    EXPECT_EQ(font.Buffer()->Lock(0, 0, &data, gfx::LockReadOnly), gfx::Ok);
    const auto* v = static_cast<const ColoredVertex*>(data);
    std::vector<Glyph> out;
    for (int g = 0; g < count; ++g) {
        const ColoredVertex* q = v + g * 6;
        out.push_back({q[0].x, q[1].x, q[0].y, q[2].y, q[0].z, q[0].u, q[0].v, q[4].u, q[4].v, q[0].color});
    }
    font.Buffer()->Unlock();
    return out;
}

class FontLayout : public ::testing::Test {
protected:
    void Start(int mode)
    {
        game = std::make_unique<VideoModeGame>(mode);
        ASSERT_TRUE(game->StartInMenu());
        font.Init(16);
    }
    void TearDown() override
    {
        font.Release();
        if (game)
            game->Finish();
    }
    std::unique_ptr<VideoModeGame> game;
    Font font;
};

TEST_F(FontLayout, GlyphMetricsFollowTheWidthTableAndTheScreenScale)
{
    Start(Mode1024x768);
    EXPECT_FLOAT_EQ(font.GlyphWidth(), 16 * 1.28f);
    EXPECT_FLOAT_EQ(font.GlyphHeight(), 16 * 1.28f);
    const struct {
        unsigned char code;
        float width;
    } cases[] = {{'A', 0.6f}, {' ', 0.5f}, {':', 0.2f}, {'I', 0.2f}, {'a', 0.5f}, {'l', 0.3f}, {'m', 0.8f},
                 {127, 0.5f}, {128, 0.6f}, {255, 0.6f}, {'\n', 0.0f}, {31, 0.0f}, {0, 0.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(font.HalfAdvance(c.code), c.width * 16 * 1.28f * 0.5f) << int(c.code);

    GameOptions.videoMode = Mode800x600;
    ScreenScaleX = ScreenScaleY = 1.0f;
    font.Rescale();
    EXPECT_FLOAT_EQ(font.GlyphWidth(), 16.0f);
    EXPECT_FLOAT_EQ(font.HalfAdvance('A'), 4.8f);
}

TEST_F(FontLayout, ProportionalPenPositionsForEachAlignment)
{
    Start(Mode800x600);
    // "AB": half advances 4.8 each, pen positions 0 and 9.6.
    const struct {
        int align;
        float x, first, second;
    } cases[] = {{0, 0.0f, -4.8f, 4.8f}, {1, 100.0f, 100.0f, 109.6f}, {7, 100.0f, 100.0f, 109.6f},
                 {2, -50.0f, -59.6f, -50.0f}};
    for (const auto& c : cases) {
        ASSERT_EQ(font.DrawText(c.x, 20.0f, 0x00FFCB05, "AB", c.align), 1);
        auto g = Glyphs(font, 2);
        EXPECT_NEAR(g[0].Centre(), c.first, 1e-4) << c.align;
        EXPECT_NEAR(g[1].Centre(), c.second, 1e-4) << c.align;
        EXPECT_FLOAT_EQ(g[0].right - g[0].left, 16.0f);
        // The text's middle at y + size / 2.
        EXPECT_FLOAT_EQ(g[0].top, 36.0f);
        EXPECT_FLOAT_EQ(g[0].bottom, 20.0f);
        EXPECT_FLOAT_EQ(g[0].z, 0.1f);
        EXPECT_EQ(g[0].colour, 0x00FFCB05u);
        EXPECT_FLOAT_EQ(g[0].u0, 1 / 16.0f); // 'A' = 65: column 1, row 4
        EXPECT_FLOAT_EQ(g[0].v0, 4 / 16.0f);
        EXPECT_FLOAT_EQ(g[0].u1, 2 / 16.0f);
        EXPECT_FLOAT_EQ(g[0].v1, 5 / 16.0f);
    }
}

TEST_F(FontLayout, BlankTakesAPenPositionAndHighCodesAreGlyphs)
{
    Start(Mode800x600);
    // 'A' 4.8, ' ' 4.0, code 200 4.8: pen 0, 8.8, 17.6; left aligned at 0.
    ASSERT_EQ(font.DrawText(0.0f, 0.0f, 0x00FFFFFF, "A \xC8", 1), 1);
    auto g = Glyphs(font, 2);
    EXPECT_NEAR(g[0].Centre(), 0.0f, 1e-4);
    EXPECT_NEAR(g[1].Centre(), 17.6f, 1e-4);
    EXPECT_FLOAT_EQ(g[1].u0, 8 / 16.0f); // 200: column 8, row 12
    EXPECT_FLOAT_EQ(g[1].v0, 12 / 16.0f);
}

TEST_F(FontLayout, LongProportionalTextHasAPenPositionForEveryCharacter)
{
    Start(Mode800x600);
    // Far beyond 82 characters: every glyph still gets its own pen position.
    std::string text(200, 'A');
    text[150] = 'm';
    ASSERT_EQ(font.DrawText(-390.0f, 0.0f, 0x00FFFFFF, text.c_str(), 1), 1);
    // The last restart came at the 256th glyph: all 200 are in the buffer.
    auto g = Glyphs(font, 200);
    EXPECT_NEAR(g[149].Centre(), -390.0f + 149 * 9.6f, 1e-2);
    EXPECT_NEAR(g[150].Centre(), -390.0f + 149 * 9.6f + 4.8f + 6.4f, 1e-2);
    EXPECT_NEAR(g[199].Centre(), -390.0f + 197 * 9.6f + 2 * (4.8f + 6.4f), 1e-2);
}

TEST_F(FontLayout, FixedPitchLinesForEachAlignment)
{
    Start(Mode800x600);
    // n = 3, glyph width 16: centred starts at x - 3 * 16 * 0.35 - 4, right at x - 3 * 16 * 0.7 - 4.
    const struct {
        int align;
        float x0;
    } cases[] = {{0, 100.0f - 16.8f - 4.0f}, {1, 100.0f}, {2, 100.0f - 33.6f - 4.0f}};
    for (const auto& c : cases) {
        ASSERT_EQ(font.AddFixedText(100.0f, -50.0f, 0x0055FF55, "1 2", c.align), 1);
        EXPECT_EQ(font.PendingTriangles(), 4);
        auto g = Glyphs(font, 2);
        EXPECT_NEAR(g[0].left, c.x0, 1e-4) << c.align;
        EXPECT_NEAR(g[1].left, c.x0 + 2 * 9.6f, 1e-4) << c.align; // the blank advances too
        EXPECT_FLOAT_EQ(g[0].right - g[0].left, 16.0f);
        EXPECT_FLOAT_EQ(g[0].top, -50.0f + 16.0f);
        EXPECT_FLOAT_EQ(g[0].bottom, -50.0f);
    }
    // A newline starts the next line one glyph height up, back at the line start.
    ASSERT_EQ(font.AddFixedText(0.0f, 0.0f, 0x0055FF55, "AB\nC", 1), 1);
    auto g = Glyphs(font, 3);
    EXPECT_FLOAT_EQ(g[2].left, 0.0f);
    EXPECT_FLOAT_EQ(g[2].bottom, 16.0f);
}

TEST_F(FontLayout, ABatchHoldsOnlyTheLastTextAndTheTailOfALongOne)
{
    Start(Mode800x600);
    ASSERT_EQ(font.AddFixedText(0.0f, 0.0f, 0x00FFFFFF, "ABCDEF", 1), 1);
    ASSERT_EQ(font.AddFixedText(0.0f, 100.0f, 0x00FF0000, "XY", 1), 1);
    EXPECT_EQ(font.PendingTriangles(), 4);
    EXPECT_EQ(Glyphs(font, 1)[0].colour, 0x00FF0000u);

    // 300 glyphs: the first 256 fill the buffer and are drawn as they fill it; 44 wait.
    std::string text;
    for (int i = 0; i < 300; ++i)
        text += static_cast<char>('!' + i % 90);
    ASSERT_EQ(font.AddFixedText(-390.0f, 0.0f, 0x00FFFFFF, text.c_str(), 1), 1);
    EXPECT_EQ(font.PendingTriangles(), 88);
    auto g = Glyphs(font, 44);
    EXPECT_NEAR(g[0].left, -390.0f + 256 * 9.6f, 1e-2);
    const unsigned char code256 = static_cast<unsigned char>(text[256]);
    EXPECT_FLOAT_EQ(g[0].u0, (code256 % 16) / 16.0f);

    ASSERT_EQ(font.AddFixedText(0.0f, 0.0f, 0x00FFFFFF, "", 1), 1);
    EXPECT_EQ(font.PendingTriangles(), 0);
    EXPECT_EQ(font.FlushBatch(), 1);
}

TEST_F(FontLayout, WithoutABufferNothingIsWrittenOrDrawn)
{
    Start(Mode800x600);
    gfx::Device* device = Device;
    Font orphan;
    Device = nullptr;
    orphan.Init(22);
    EXPECT_EQ(orphan.DrawText(0, 0, 0, "AB", 0), gfx::Fail); // no device
    Device = device;
    EXPECT_EQ(orphan.Buffer(), nullptr);
    EXPECT_EQ(orphan.DrawText(0, 0, 0x00FFFFFF, "AB", 0), gfx::Fail);
    EXPECT_EQ(orphan.AddFixedText(0, 0, 0x00FFFFFF, "AB", 0), gfx::Fail);
    EXPECT_EQ(orphan.PendingTriangles(), 0);
    EXPECT_EQ(orphan.FlushBatch(), 1);
    EXPECT_EQ(orphan.Release(), 1);
}

} // namespace
